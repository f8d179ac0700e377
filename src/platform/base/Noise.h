#pragma once

/// Smooth two-dimensional gradient noise between 0 and 1; 0.5 at whole coordinates.
float PerlinNoise(float x, float y);
