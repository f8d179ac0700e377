/*
 * Shows an icon for each buff passed to Add that has a picture, and keeps it until the buff is
 * disposed of. The map from buff to icon links the buff's events to the right cell.
 */
#include "battle/windows/BuffIcons.h"

#include "battle/Buff.h"
#include "config/DBManager.h"
#include "config/ExtraSkillDBManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/Loader.h"
#include "platform/ui/ProgressBar.h"

#include <fmt/format.h>

namespace Deepward {
namespace {

/// "2.9s" or "2s": cut to tenths, never rounded.
std::string LifetimeText(float seconds) {
    // 2.96 becomes 29 tenths and shows as "2.9s"; 2.04 becomes 20 and shows as "2s".
    const int tenths = static_cast<int>(seconds * 10);
    return tenths % 10 > 0 ? fmt::format("{}.{}s", tenths / 10, tenths % 10)
                           : fmt::format("{}s", tenths / 10);
}

} // namespace

BuffIcons::BuffIcons(List& list) : list_(list) {}

void BuffIcons::Add(Buff& buff) {
    const std::string url = DB().ExtraSkillDB->GetUrl(buff.id);
    // Leaves before any listener is added, because the handlers expect an entry in the map.
    if (url.empty()) {
        return;
    }
    Node& icon = list_->AddItemFromPool();
    buffIcons[&buff] = icon;
    icon.Get<Loader>("buffLoader").SetUrl(url);
    icon.Get("buffLifetimeText").SetVisible(!buff.longStanding);
    buff.ExecuteOnDipose.Add(this, &BuffIcons::OnBuffDipose);

    auto& bar = icon.Get<ProgressBar>("buffProgressBar");
    // A lasting buff has no countdown: its bar stays full and its lifetime is not followed.
    if (buff.longStanding) {
        bar.SetMax(1);
        bar.SetValue(1);
        return;
    }
    bar.SetMax(buff.lifeTime);
    OnBuffLifeTimeUpdate(buff);
    buff.ExecuteOnLifeTimeUpdate.Add(this, &BuffIcons::OnBuffLifeTimeUpdate);
}

void BuffIcons::OnBuffLifeTimeUpdate(Buff& buff) {
    const Node& icon = *buffIcons.at(&buff);
    icon.Get<ProgressBar>("buffProgressBar").SetValue(buff.lifeTime);
    icon.Get<Label>("buffLifetimeText").SetText(LifetimeText(buff.lifeTime));
}

void BuffIcons::OnBuffDipose(Buff& buff) {
    list_->RemoveChildToPool(*buffIcons.at(&buff));
    // The entry goes with the icon, so no key is left pointing to a dead buff.
    buffIcons.erase(&buff);
}

} // namespace Deepward
