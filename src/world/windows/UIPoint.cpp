/*
 * Shows one page about the point that the party stands on and carries out the choice made there.
 * Open pops up the window, and SetPointInfoType then fills in banner, texts and buttons from
 * MapManager's current point. On the entry page the main button leads to TryEnter, which opens the
 * window for the point's type or, where there is a fight, unlocks the point and opens the page for
 * the floor. From that page StartBattle fades into the battle. Awake stops the player from moving,
 * and Dispose allows it again.
 */
#include "world/windows/UIPoint.h"

#include "battle/windows/UIBattle.h"
#include "city/HeroManager.h"
#include "city/ShopManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/MapPointDBManager.h"
#include "config/MonsterDBManager.h"
#include "config/PictureUrl.h"
#include "core/AudioManager.h"
#include "core/MsgManager.h"
#include "core/NumberTexts.h"
#include "core/RcrsSetting.h"
#include "platform/base/Log.h"
#include "ui/UIManager.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"
#include "world/scene/EntityManager.h"
#include "world/windows/UICemeteryPoint.h"
#include "world/windows/UICollectPoint.h"
#include "world/windows/UIPortalPoint.h"
#include "world/windows/UIShopPoint.h"
#include "world/windows/UITrainPoint.h"
#include "world/windows/UIWorld.h"

namespace Deepward {
namespace {

MapManager& Maps() {
    return MapManager::Instance();
}

const ConfigRecords::MapPointDB& CurRow() {
    return DB().MapPointDB->GetRow(Maps().CurPoint());
}

bool IsCaptured(PointType type) {
    return Maps().CurPointType() == type && Maps().CurPointStatus() == PointStatus::Capture;
}

/// 0 at any other point.
float ArenaCooldown() {
    return Maps().CurPointType() == PointType::Arena
               ? Maps().CurMap().GetArenaEnterCooldown(Maps().CurPoint())
               : 0;
}

const char* Banner(PointInfoType page) {
    // The page before a fight has its own banner whatever the point is. The captured cases must
    // also come before the switch, which looks at the type alone and would give them the danger
    // banner.
    if (page == PointInfoType::StairUp) {
        return RcrsSetting::BATTLE_BANNER;
    }
    if (IsCaptured(PointType::Seal)) {
        return RcrsSetting::PORTAL_BANNER;
    }
    if (IsCaptured(PointType::Battle)) {
        return RcrsSetting::CAPTURE_BANNER;
    }
    switch (Maps().CurPointType()) {
    case PointType::Cemetery:
        return RcrsSetting::CEMETERY_BANNER;
    case PointType::Bar:
    case PointType::Shop:
        return RcrsSetting::SHOP_BANNER;
    case PointType::Portal:
        return RcrsSetting::PORTAL_BANNER;
    case PointType::Arena:
        return RcrsSetting::ARENA_BANNER;
    default:
        return RcrsSetting::DANGER_BANNER;
    }
}

std::string WaitText(int seconds) {
    // Splits the time into hours, minutes and seconds and leaves out the parts that are zero. 3725
    // gives 1 hour, 2 minutes and 5 seconds, 3600 gives only 1 hour, and 0 gives an empty text.
    const std::pair<int, const char*> amounts[] = {
        {seconds / 3600, "小时"}, {seconds / 60 % 60, "分钟"}, {seconds % 60, "秒"}};
    std::string text;
    for (const auto& [amount, unit] : amounts) {
        if (amount > 0) {
            text += fmt::format("{}{}", amount, unit);
        }
    }
    return text;
}

/// Empty unless the point is locked.
std::string KeyNote() {
    return Maps().CurPointStatus() == PointStatus::Locked
               ? "(需要" + DB().ItemDB->GetName(CurRow().need_item()) + ")"
               : "";
}

std::string EntryIntro() {
    const PointStatus status = Maps().CurPointStatus();
    if (status == PointStatus::Capture) {
        return CurRow().after_desc();
    }
    // A locked arena keeps its entry text, so that the key it needs is named even while a cooldown
    // runs.
    if (status != PointStatus::Locked && ArenaCooldown() > 0) {
        return "下次攻打竞技场还需等待" + WaitText(static_cast<int>(ArenaCooldown()));
    }
    return CurRow().enter_desc() + KeyNote();
}

/// False when the key is missing.
bool TryClimb() {
    // Unlocking comes first: without the key nothing is climbed, and the false result keeps the
    // entry page open.
    if (!Maps().TryUnlockPoint()) {
        MsgManager::Instance().PopupTextTip("所需道具不足");
        return false;
    }
    // The climb comes before the new page, whose title reads the current floor as it is filled in.
    Maps().TryStairUp();
    UIPoint::Open(PointInfoType::StairUp);
    return true;
}

/// Opens whatever lies inside the point; false when the party is turned away.
bool TryEnter() {
    UIManager& windows = UIManager::Instance();
    ExploreManager& party = ExploreManager::Instance();
    // Tested before the switch, where a captured battle point would otherwise be treated as a
    // fight again.
    if (IsCaptured(PointType::Battle)) {
        // The reward is updated before the window opens, because UICollectPoint reads the party's
        // loot in its Awake.
        Maps().UpdateCaptureReward();
        windows.PopupView<UICollectPoint>();
        return true;
    }
    switch (Maps().CurPointType()) {
    case PointType::Battle:
    case PointType::Seal:
    case PointType::Arena:
        return TryClimb();
    case PointType::Shop:
        // The goods are handed to ExploreManager before the shop window opens, as the heroes are
        // for a bar below.
        party.SetData(ExploreDataType::Good,
                      ShopManager::Instance().GetGoodsInShopPoint(Maps().CurPoint()));
        windows.PopupView<UIShopPoint>();
        break;
    case PointType::Bar:
        party.SetData(ExploreDataType::Hero,
                      HeroManager::Instance().GetHeroesInBarPoint(Maps().CurPoint()));
        windows.PopupView<UITrainPoint>();
        break;
    case PointType::Cemetery:
        windows.PopupView<UICemeteryPoint>();
        break;
    case PointType::Portal:
        windows.PopupView<UIPortalPoint>();
        break;
    default:
        // A type without a case still counts as entered, so EntryPoint closes the page and nothing
        // else opens.
        break;
    }
    return true;
}

} // namespace

void UIPoint::Open(PointInfoType page) {
    UIManager::Instance().PopupView<UIPoint>().SetPointInfoType(page);
}

void UIPoint::Awake(Handle<Node> go) {
    FUIPointUI::Awake(go);
    EntityManager::Instance().SetPlayerCanMove(false);
    pointCom->closeBtn->OnClick().Set(this, &UIPoint::ExitPoint);
    // Both extra buttons belong to the trial. They stay hidden here until ShowCamp gives them an
    // action.
    pointCom->rogueBtn->SetVisible(false);
    pointCom->rogue_2Btn->SetVisible(false);
}

void UIPoint::Dispose() {
    EntityManager::Instance().SetPlayerCanMove(true);
    FUIPointUI::Dispose();
}

void UIPoint::SetPointInfoType(PointInfoType page) {
    type = page;
    pointCom->sceneLoader->SetUrl(IconUrl(Banner(type)));
    ShowTexts();
    BindButtons();
    if (type == PointInfoType::Entry && Maps().CurPointType() == PointType::Portal) {
        // Going in shows every other map's banner at once: decoded while this page is read, they
        // keep that window's first picture from waiting for a dozen decodes.
        UIPortalPoint::PrepareBanners();
    }
}

void UIPoint::ShowTexts() {
    const auto& row = CurRow();
    // The detail label is used only before a fight, where it describes the enemy, so enemyId must
    // be set before that page is opened.
    pointCom->detailText->SetVisible(type == PointInfoType::StairUp);
    if (type == PointInfoType::StairUp) {
        pointCom->titleText->SetText(row.name() + "(第" + Utils::IntToCn(Maps().CurFloor()) +
                                     "层)");
        pointCom->introText->SetText(row.enter_stroy());
        pointCom->detailText->SetText(
            DB().MonsterDB->GetRow(ExploreManager::Instance().enemyId).desc());
    } else {
        pointCom->titleText->SetText(row.name());
        pointCom->introText->SetText(type == PointInfoType::Exit ? row.win_desc() : EntryIntro());
    }
}

void UIPoint::BindButtons() {
    const bool openSeal = IsCaptured(PointType::Seal);
    // In these cases the main button itself leaves or teleports, which is why negBtn is hidden
    // further down.
    const bool nothingToEnter = openSeal || type == PointInfoType::Exit || ArenaCooldown() > 0;
    // The cases go from special to general. A captured seal on map 3 offers map 4 if that is
    // unlocked, and otherwise only leaving. An arena still cooling down also offers only leaving,
    // whichever page is shown.
    if (openSeal && Maps().HasUnlockMap(Maps().CurMapId() + 1)) {
        SetMainAction("传送至下一张地图", &UIPoint::TeleportToNextMap);
    } else if (nothingToEnter) {
        SetMainAction("离开", &UIPoint::ExitPoint);
    } else if (type == PointInfoType::Entry) {
        SetMainAction("进入" + KeyNote(), &UIPoint::EntryPoint);
    } else {
        SetMainAction("战斗", &UIPoint::StartBattle);
    }
    // The tutorial's points must be gone through.
    const bool leavable = !Maps().FirstTimeEnter();
    pointCom->negBtn->OnClick().Set(this, &UIPoint::ExitPoint);
    pointCom->negBtn->SetVisible(leavable && !nothingToEnter);
    pointCom->closeBtn->SetVisible(leavable);
}

void UIPoint::SetMainAction(const std::string& caption, void (UIPoint::*action)()) {
    pointCom->posBtn->SetTitle(caption);
    // Set replaces the previous action, so filling the page again does not leave two actions on
    // one button.
    pointCom->posBtn->OnClick().Set(this, action);
}

void UIPoint::EntryPoint() {
    // When the key is missing the page stays open, and the player can still read what is needed or
    // leave.
    if (TryEnter()) {
        RemoveSelf();
    }
}

void UIPoint::StartBattle() {
    const auto showBattle = [this] {
        UIManager::Instance().ShowView<UIBattle>();
        RemoveSelf();
    };
    // The page stays until the fade calls back; only then is the battle shown and this window
    // removed.
    UIBattle::FadeIn(Bgm::Battle, {this, showBattle});
}

void UIPoint::TeleportToNextMap() {
    // BindButtons offers this only after checking that the next map is unlocked. ExitPoint is
    // passed along as the callback, so it also closes this page.
    UIWorld::TravelTo(Maps().CurMapId() + 1, {this, &UIPoint::ExitPoint});
}

void UIPoint::ExitPoint() {
    // MapManager leaves the point first, then the window goes. The close button, negBtn and the
    // teleport all end here.
    Maps().ExitPoint();
    RemoveSelf();
}

} // namespace Deepward
