#pragma once

/// Makes the components of the services and the kits known to scenes and templates.
void RegisterServiceComponents();
