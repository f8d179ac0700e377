#pragma once

#include "core/CountInfo.h"
#include "platform/base/Color.h"

class Label;

/// Texts that set a count against a limit.
namespace Deepward::CountText {

Color ColorOf(bool amiss);
/// Fills the variables "num" and "limit", and turns red above the limit.
void Show(Label& text, CountInfo info);

} // namespace Deepward::CountText
