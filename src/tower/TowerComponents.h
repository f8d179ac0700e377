#pragma once

/// Makes the components of the 24-floor game, and those that both towers share, known to the
/// templates.
void RegisterTowerComponents();
