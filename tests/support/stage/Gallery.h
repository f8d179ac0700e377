#pragma once

/// Loads the scene that shows every kind of widget, and fills it. Needs the test content.
void OpenGallery();
