#pragma once

/// Makes the components of the 50-floor game known to the templates.
void RegisterAshgroveComponents();
