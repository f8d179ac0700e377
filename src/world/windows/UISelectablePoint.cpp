/*
 * Builds one page of choices for the point the party stands on, picked by the point's type and a
 * depth that starts at 0. Select sets the picture, text and options, then adds the title and a way
 * to leave. Options lead on through NextPage, ResetPoints or Choose, or out through Close. Energy
 * is taken before anything is reset, so a refusal leaves the page as it was. Awake stops the
 * player from moving and Dispose allows it again.
 */
#include "world/windows/UISelectablePoint.h"

#include "battle/RoleManager.h"
#include "city/ProduceManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "config/MapPointDBManager.h"
#include "config/MonsterDBManager.h"
#include "config/PictureUrl.h"
#include "core/CommonSetting.h"
#include "core/MsgManager.h"
#include "core/RcrsSetting.h"
#include "platform/base/Log.h"
#include "ui/UIManager.h"
#include "world/MapManager.h"
#include "world/scene/EntityManager.h"
#include "world/windows/UIPoint.h"

namespace Deepward {
namespace {

// The values double as the depths given to Select. NextPage adds one, so their order is the order
// of the pages: 0, then 1, then 2.
enum TreePage { PRAYER, ANSWER, RESET_DONE };

constexpr int RESET_COST = CommonSetting::ENERGY_COST_TO_RESET_ROLE_ALLOCATABLE_POINT;
constexpr char LACK_OF_ENERGY[] = "体力不足";

std::string Centred(const std::string& text) {
    return "[align=center]" + text + "[/align]";
}

// Puts the boss's name first, then the number and name of the needed item in green. With a need of
// 3, the green part is "3" followed directly by the item's name.
std::string BossCaption(int pointId) {
    const auto& point = DB().MapPointDB->GetRow(pointId);
    return fmt::format("{}[color=#8fd66a]{}{}[/color]",
                       DB().MonsterDB->GetRow(point.boss_id()).name(), point.need_item_num(),
                       DB().ItemDB->GetName(point.need_item()));
}

} // namespace

void UISelectablePoint::Awake(Handle<Node> go) {
    FUISelectablePointUI::Awake(go);
    pointCom->closeBtn->OnClick().Add(this, &UISelectablePoint::Close);
    EntityManager::Instance().SetPlayerCanMove(false);
}

void UISelectablePoint::Dispose() {
    EntityManager::Instance().SetPlayerCanMove(true);
    FUISelectablePointUI::Dispose();
}

// A depth that the point's type has no page for returns before the title and the leave option are
// added. A series has depth 0 alone, a tree has 0 to 2.
void UISelectablePoint::Select(int page) {
    depth = page;
    const MapManager& maps = MapManager::Instance();
    const std::string& name = DB().MapPointDB->GetRow(maps.CurPoint()).name();
    if (maps.CurPointType() == PointType::Tree && depth >= PRAYER && depth <= RESET_DONE) {
        ShowTree(name);
    } else if (maps.CurPointType() == PointType::Selectable && depth == 0) {
        ShowSeries();
    } else {
        return;
    }
    pointCom->titleText->SetText(name);
    AddOption("离开", {this, &UISelectablePoint::Close});
}

void UISelectablePoint::ShowTree(const std::string& name) {
    pointCom->sceneLoader->SetUrl(IconUrl(RcrsSetting::SHOP_BANNER));
    Label& intro = *pointCom->introText;
    if (depth == PRAYER) {
        intro.SetText(Centred("你来到" + name + "下，虔诚祈祷吧"));
        AddOption("祈祷", {this, &UISelectablePoint::NextPage});
    } else if (depth == ANSWER) {
        intro.SetText(Centred(name + "回应了你的声音"));
        AddOption(
            fmt::format("重置加点属性（{}{}）", RESET_COST, DB().ItemDB->GetName(ItemIds::ENERGY)),
            {this, &UISelectablePoint::ResetPoints});
    } else {
        intro.SetText(Centred("你的加点已经重置了"));
    }
}

void UISelectablePoint::ShowSeries() {
    const MapManager& maps = MapManager::Instance();
    const int root = maps.CurPoint();
    pointCom->sceneLoader->SetUrl(IconUrl(RcrsSetting::DANGER_BANNER));
    pointCom->introText->SetText(DB().MapPointDB->GetRow(root).enter_desc());
    const int cleared = maps.CurMap().GetSelectablePointProgress(root);
    int index = 0;
    for (const int pointId : DB().MapPointDB->GetSelectablePointSeries(root)) {
        Node& option =
            AddOption(BossCaption(pointId), {this, [this, pointId] { Choose(pointId); }});
        option.SetName(std::to_string(pointId));
        // Bosses open up one at a time, and those beyond reach are added but hidden. With 0
        // cleared only index 0 shows; with 2 cleared, indexes 0 to 2 do.
        option.SetVisible(index++ <= cleared);
    }
}

Node& UISelectablePoint::AddOption(const std::string& caption, const Action& action) {
    auto& option = pointCom->optionList->AddItemFromPool().To<Button>();
    option.SetTitle(caption);
    // The item comes from a pool and may have served before, so its click action is set, not added
    // to.
    option.OnClick().Set(action);
    return option;
}

void UISelectablePoint::NextPage() {
    UIManager::Instance().PopupView<UISelectablePoint>().Select(depth + 1);
    RemoveSelf();
}

void UISelectablePoint::ResetPoints() {
    if (!ProduceManager::Instance().TrySubEnergy(RESET_COST)) {
        MsgManager::Instance().PopupTextTip(LACK_OF_ENERGY);
        return;
    }
    RoleManager::Instance().ResetAllocatablePoints();
    NextPage();
}

// Unlike Close, a successful choice doesn't call ExitPoint: the party goes on to the stairs window
// from here. The choice must succeed first, and on refusal the window stays open for another try.
void UISelectablePoint::Choose(int pointId) {
    MapManager& maps = MapManager::Instance();
    if (!maps.TryChooseInSeries(pointId)) {
        MsgManager::Instance().PopupTextTip(LACK_OF_ENERGY);
        return;
    }
    maps.TryStairUp();
    UIPoint::Open(PointInfoType::StairUp);
    RemoveSelf();
}

void UISelectablePoint::Close() {
    MapManager::Instance().ExitPoint();
    RemoveSelf();
}

} // namespace Deepward
