#pragma once

namespace Deepward {

/// How far the current task of the chain has come. The numbers are saved.
enum class TaskStatus { Unstarted = 0, Executing = 1, Complete = 2, Rewarded = 3 };

} // namespace Deepward
