/*
 * Writes the energy count and the time until the next unit on a button. Nothing here runs a timer,
 * so the caller has to call Show again to move the countdown on.
 */
#include "city/windows/EnergyGauge.h"

#include "city/ProduceManager.h"
#include "core/CommonSetting.h"
#include "core/TimeTexts.h"
#include "services/GlobalData.h"
#include "ui/bindings/City/FUIEnergyCom.h"

#include <algorithm>
#include <fmt/format.h>

namespace Deepward::EnergyGauge {
namespace {

std::string RecoveryText() {
    const ProduceManager& production = ProduceManager::Instance();
    if (production.EnergyNum() >= CommonSetting::ENERGY_LIMIT) {
        return "自动恢复已达到上限";
    }
    // Server time is used, so the device clock does not affect the wait.
    const DateTime now =
        DateTime::FromUnix(static_cast<double>(GlobalData::Instance().GetServerTimeStamp()));
    // With an interval of 300 seconds and 120 gone since the last recovery, 180 are left. Once the
    // interval has passed the result is negative, and the max below shows 0 instead.
    const double left = CommonSetting::ENERGY_RECOVER_INTERVAL_SEC -
                        now.SecondsSince(production.LastEnergyRecoverDateTime());
    return "将在" + Utils::MinuteTimeToStr(static_cast<int>(std::max(left, 0.0))) + "后恢复1体力";
}

} // namespace

void Show(const Node& energyBtn) {
    const auto& gauge = FUI::Of<FGUI::City::FUIEnergyCom>(energyBtn.Get("energyCom"));
    gauge.countText->SetText(fmt::format("{0}/[size=30]{1}[/size]",
                                         ProduceManager::Instance().EnergyNum(),
                                         CommonSetting::ENERGY_LIMIT));
    gauge.infoText->SetText(RecoveryText());
}

} // namespace Deepward::EnergyGauge
