#pragma once

namespace Deepward {

/// Makes the components of the trial's map and panels known to the templates.
void RegisterTrialComponents();

} // namespace Deepward
