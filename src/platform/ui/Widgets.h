#pragma once

/// Makes the widgets known to the templates and connects them to the frame's input.
void InstallWidgets();
