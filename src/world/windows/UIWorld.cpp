/*
 * Keeps the figures over the world map up to date and turns input and game events into windows or
 * travel. Awake binds the buttons, draws everything once and then subscribes to the events, whose
 * handlers redraw just the part concerned. Entering a point opens a window chosen by its type.
 * TravelTo switches maps behind a transition, and OnAccessCity ends the screen by way of ShowCity.
 * The figures are read afresh from the managers at each refresh, so nothing is cached here.
 */
#include "world/windows/UIWorld.h"

#include "battle/windows/UIBoss.h"
#include "battle/windows/UIRole.h"
#include "city/BuildManager.h"
#include "city/windows/EnergyGauge.h"
#include "city/windows/Open.h"
#include "city/windows/UICity.h"
#include "config/BuildingDBManager.h"
#include "config/BuildingIds.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "config/MapDBManager.h"
#include "core/AudioManager.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "core/RcrsSetting.h"
#include "platform/base/Log.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Pointer.h"
#include "ui/UIAlert.h"
#include "ui/UIDark.h"
#include "ui/UIManager.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"
#include "world/scene/GridMapManager.h"
#include "world/scene/Player.h"
#include "world/windows/CountText.h"
#include "world/windows/ReturnScroll.h"
#include "world/windows/UIBagWorld.h"
#include "world/windows/UIDragon.h"
#include "world/windows/UIMap.h"
#include "world/windows/UIPoint.h"
#include "world/windows/UISelectablePoint.h"

namespace Deepward {
namespace {

constexpr int CITY = 0;
constexpr float DEATH_FADE = 4;
constexpr float DEATH_FADE_RAMP = 1.8F;

Label& InfoText(const Handle<Button>& button) {
    return button->Get<Label>("infoCom/infoText");
}

std::string Fraction(CountInfo info) {
    return fmt::format("{}/{}", info.count, info.limit);
}

bool OnSpecialMap() {
    return MapManager::Instance().CurMapId() == CommonSetting::SPECIAL_MAP_ID;
}

// Until the role building has been constructed, the button gives a tip that names it, and no
// window opens.
void OpenRole() {
    if (!BuildManager::Instance().HasConstructed(BuildingIds::ROLE)) {
        MsgManager::Instance().PopupTextTip(
            "第二张图建造「" + DB().BuildingDB->GetName(BuildingIds::ROLE) + "」解锁该功能");
        return;
    }
    UIManager::Instance().PopupView<UIRole>().SetCitin(false);
}

void OfferReturn() {
    UIManager::Instance().PopupView<UIAlert>().ShowAlert(
        {.content = ReturnScroll::Question(),
         .title = "回城",
         .maskClickable = true,
         .autoClose = false,
         .onPosBtnClick = {Unowned, [](const Handle<FUI>& alert) { ReturnScroll::Use(*alert); }},
         .iconUrl = DB().ItemDB->GetUrl(ItemIds::RETURN_SCROLL),
         .countStr = std::to_string(ReturnScroll::Count())});
}

} // namespace

void UIWorld::Awake(Handle<Node> go) {
    FUIWorldUI::Awake(go);
    viewNode->foodText->SetVisible(!MapManager::Instance().FirstTimeEnter());
    BindButtons();
    RefreshBagCom();
    RefreshTeamCom();
    RefreshMap();
    if (OnSpecialMap()) {
        // Has to follow RefreshMap, which writes the exploration percentage into this same label.
        InfoText(viewNode->bottomCom->explorationBtn).SetText("开始探索");
    }
    RefreshReturnCom();
    RefreshFood();
    ShowFinger(false);
    Listen();
    // The full map is a press away, and its parchment the one picture it would wait for.
    UIMap::PrepareParchment();
}

void UIWorld::BindButtons() {
    const auto& bar = *viewNode->bottomCom;
    bar.bagBtn->OnClick().Add(this, Open<UIBagWorld>);
    bar.teamBtn->OnClick().Add(this, OpenRole);
    bar.explorationBtn->OnClick().Add(this, Open<UIMap>);
    bar.returnBtn->OnClick().Add(this, OfferReturn);
    viewNode->inputMask->OnClick().Add(this, &UIWorld::OnMapTap);
}

void UIWorld::Listen() {
    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnCarryChange, this, &UIWorld::OnCarryChange);
    bus.AddEventListener(EventEnum::OnPointCapture, this, &UIWorld::OnPointCapture);
    bus.AddEventListener(EventEnum::OnItemChange, this, &UIWorld::OnItemChange);
    bus.AddEventListener(EventEnum::OnPointEntry, this, &UIWorld::OnPointEntry);
    bus.AddEventListener(EventEnum::OnStarveToDeath, this, &UIWorld::OnStarveToDeath);
    bus.AddEventListener(EventEnum::OnAccessCity, this, &UIWorld::OnAccessCity);
    bus.AddEventListener(EventEnum::OnRecuitToTeam, this, &UIWorld::RefreshTeamCom);
    bus.AddEventListener(EventEnum::OnEnergyChange, this, &UIWorld::RefreshEnergy);
    // The countdown redraws the gauge as well as a change of energy does, because the time left
    // moves on while the amount stays the same.
    bus.AddEventListener(EventEnum::OnEnergyRecoverCountdownUpdate, this, &UIWorld::RefreshEnergy);
    bus.AddEventListener(EventEnum::OnRoleAttributeUpdate, this, &UIWorld::RefreshBagCom);
}

void UIWorld::TravelTo(int mapId, const Action& onArrival) {
    // The action runs later, from the transition, so it holds copies of the map id and of
    // onArrival. The map is set first because RefreshMap reads the current map from MapManager;
    // onArrival comes last and finds the screen already showing the new map.
    const Action arrive{Unowned, [mapId, onArrival] {
                            MapManager::Instance().SetMap(mapId, false, true);
                            UIManager::Instance().GetView<UIWorld>().RefreshMap();
                            onArrival();
                        }};
    UIManager::Instance().StartMapTransition(mapId, arrive);
}

void UIWorld::RefreshMap() {
    RefreshExplorationCom();
    RefreshBanner();
    // Visibility is settled before RefreshEnergy, which does nothing while the button is hidden.
    // In the other order, a button that had just appeared would keep its old figures.
    viewNode->energyBtn->SetVisible(OnSpecialMap());
    RefreshEnergy();
}

void UIWorld::RefreshExplorationCom() {
    InfoText(viewNode->bottomCom->explorationBtn)
        .SetText(fmt::format("{}%", MapManager::Instance().CurExplorationDegree()));
}

void UIWorld::RefreshBanner() {
    const int mapId = MapManager::Instance().CurMapId();
    viewNode->bannerLoader->SetUrl(DB().MapDB->GetBannerUrl(mapId));
    viewNode->self->Get<Label>("_mapName").SetText(DB().MapDB->GetName(mapId));
}

void UIWorld::ShowFinger(bool shown) {
    viewNode->finger->SetVisible(shown);
    if (shown) {
        // The animation repeats until the finger is hidden, and hiding it stops the animation too.
        viewNode->clickAnim->Play(Transition::ENDLESS);
    } else {
        viewNode->clickAnim->Stop();
    }
}

void UIWorld::RefreshBagCom() {
    const CountInfo carry = ExploreManager::Instance().CarryInfo();
    Label& text = InfoText(viewNode->bottomCom->bagBtn);
    text.SetText(Fraction(carry));
    // The colour is set at each refresh, not just when the load is over the limit, so the text
    // also returns to normal once the load drops.
    text.SetColor(CountText::ColorOf(carry.IsOverLimit()));
}

void UIWorld::RefreshTeamCom() {
    InfoText(viewNode->bottomCom->teamBtn).SetText(Fraction(ExploreManager::Instance().TeamInfo()));
}

void UIWorld::RefreshReturnCom() {
    InfoText(viewNode->bottomCom->returnBtn).SetText(fmt::format("卷轴×{}", ReturnScroll::Count()));
}

void UIWorld::RefreshFood() {
    viewNode->foodText->SetText(fmt::format("{}：{}", DB().ItemDB->GetName(ItemIds::FOOD),
                                            ExploreManager::Instance().Food()));
}

void UIWorld::RefreshEnergy() {
    // Energy events arrive on other maps too, where the button is hidden and needs no drawing.
    if (viewNode->energyBtn->IsVisible()) {
        EnergyGauge::Show(*viewNode->energyBtn);
    }
}

void UIWorld::OnMapTap() {
    Player& player = *GridMapManager::Instance().GetPlayer();
    // Both are in design pixels, whatever the size of the window.
    const Vec2 offset = Pointer::Position() - Camera::Main()->WorldToScreen(player.Position());
    // The player gets the tap relative to where it stands on the screen, not a place on the map. A
    // tap at (500, 300) with the player drawn at (400, 300) gives (100, 0).
    player.SetClickInput(offset.x, offset.y);
}

// Any carried item changes the load, but the food line is redrawn for food alone.
void UIWorld::OnCarryChange(int itemId) {
    RefreshBagCom();
    if (itemId == ItemIds::FOOD) {
        RefreshFood();
    }
}

void UIWorld::OnItemChange(int itemId) {
    if (itemId == ItemIds::RETURN_SCROLL) {
        RefreshReturnCom();
    }
}

// Trees and bosses in series share one window, which starts at depth 0 and tells them apart by the
// point's type. A type without a case of its own gets the general point window.
void UIWorld::OnPointEntry() {
    switch (MapManager::Instance().CurPointType()) {
    case PointType::Selectable:
    case PointType::Tree:
        UIManager::Instance().PopupView<UISelectablePoint>().Select(0);
        break;
    case PointType::Boss:
        UIBoss::OpenWhenNamed();
        break;
    default:
        UIPoint::Open(PointInfoType::Entry);
    }
}

void UIWorld::OnStarveToDeath() {
    AudioManager::Instance().PlayOnceShotSound(
        RcrsSetting::AudioPath(RcrsSetting::AUDIO_BATTLE_DEAD_PLAYER));
}

// The event also fires with citin false, and nothing happens then. A living party travels home
// behind the map transition, with CITY as its destination; a dead one gets the dark fade. Both end
// in ShowCity, which is told which of the two it was.
void UIWorld::OnAccessCity(bool citin, bool alive) {
    if (!citin) {
        return;
    }
    const Action arrive{this, [this, alive] { ShowCity(alive); }};
    if (alive) {
        UIManager::Instance().StartMapTransition(CITY, arrive);
    } else {
        UIManager::Instance().PopupView<UIDark>().StartDarkTransition(
            DarkType::InOut, DEATH_FADE, DEATH_FADE_RAMP, arrive, nullptr);
    }
}

// The city view is shown before this screen removes itself. After a death the dragon view follows
// the city's, so it must come second.
void UIWorld::ShowCity(bool alive) {
    AudioManager::Instance().SwitchBgm(Bgm::City);
    UIManager::Instance().ShowView<UICity>();
    if (!alive) {
        UIManager::Instance().ShowView<UIDragon>();
    }
    RemoveSelf();
}

} // namespace Deepward
