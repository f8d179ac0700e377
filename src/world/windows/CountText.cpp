/*
 * Writes a count and its limit into a label and colours it by whether the limit is exceeded.
 */
#include "world/windows/CountText.h"

#include "core/RcrsSetting.h"
#include "platform/ui/Label.h"

namespace Deepward::CountText {

Color ColorOf(bool amiss) {
    return amiss ? RcrsSetting::COLOR_LACK_RED : RcrsSetting::COLOR_WHITE;
}

void Show(Label& text, CountInfo info) {
    text.SetVar("num", info.count).SetVar("limit", info.limit).FlushVars();
    // Set on every call, so a red text turns white again once the count is back within the limit.
    text.SetColor(ColorOf(info.IsOverLimit()));
}

} // namespace Deepward::CountText
