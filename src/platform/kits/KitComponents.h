#pragma once

/// Makes the screens of the stand-in kits known to their templates.
void RegisterKitComponents();
