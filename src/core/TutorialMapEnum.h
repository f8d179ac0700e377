#pragma once

namespace Deepward {

/// The two maps of the first run.
enum class TutorialMapEnum { Velk = 1, Tutorial = 2 };

} // namespace Deepward
