/*
 * Runs the first run as a chain of callbacks. Init registers with MapManager and with the grid's
 * map-loaded event, and OnMapLoaded then dresses whichever of the two maps has come up. In the
 * room, each chat window asks for the next line until the last one calls EndVelk, which leads
 * through a transition to EnterCorridor and the second map. ArriveInCity plays the opening story,
 * and StartGame saves and loads the main scene. The room has to come before the corridor, because
 * the corridor restores the camera lens that the room put aside and destroys the objects placed
 * there.
 */
#include "world/tutorial/TutorialManager.h"

#include "city/OutsideManager.h"
#include "city/windows/UIStory.h"
#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "core/RcrsSetting.h"
#include "core/save/SaveManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Camera.h"
#include "services/BundleManager.h"
#include "services/SimpleFrameAnimation.h"
#include "services/StatSDK.h"
#include "ui/UIManager.h"
#include "world/MapManager.h"
#include "world/scene/GridMapManager.h"
#include "world/scene/Player.h"
#include "world/scene/TilemapManager.h"
#include "world/tutorial/UIChat.h"
#include "world/tutorial/UITutorial.h"
#include "world/windows/UIWorld.h"

#include <utility>

namespace Deepward {
namespace {

/// The walls enclose a square; one more row lies behind the door.
constexpr int ROOM_SIDE = 11;
// The highest grade that can be walked on: CheckMoveValidity refuses anything above it. The
// corridor's cells have grade 0 and pass too.
constexpr int FLOOR_GRADE = 1;
constexpr int WALL_GRADE = 2;
// Lies in the wall's last row, y = ROOM_SIDE - 1 = 10; the stair is one row further, at y = 11.
constexpr Cell doorPos = {5, 10};
constexpr Cell dragonflyPos = {6, 9};
constexpr Cell focusPos = {5, 5};
constexpr Cell stairPos = {5, 11};
/// Wide enough for the whole room.
constexpr float ROOM_LENS = 10;
constexpr int OBJECT_SORTING_ORDER = 1;

constexpr int CORRIDOR_LENGTH = 13;
constexpr Cell CORRIDOR_START = {0, 0};
constexpr Cell RUIN_POS = {3, 0};
constexpr float FINGER_DELAY = 2;
constexpr int OPENING_STORY = 0;

int MapId(TutorialMapEnum map) {
    return CommonSetting::TUTORIAL_MAP_ID.at(map);
}

// Terrain is indexed [x][y]: 11 columns of 12 cells, all floor at first. The loop then walls the
// lines x = 0, x = 10, y = 0 and y = 10, which leaves row 11 as floor for the stair.
MapData Room() {
    MapData::Terrain terrain(ROOM_SIDE, std::vector(ROOM_SIDE + 1, FLOOR_GRADE));
    constexpr int LAST = ROOM_SIDE - 1;
    for (int i = 0; i < ROOM_SIDE; ++i) {
        terrain[i][0] = terrain[i][LAST] = terrain[0][i] = terrain[LAST][i] = WALL_GRADE;
    }
    // Must follow the loop, which has just walled this cell along with the rest of row 10.
    terrain[doorPos.x][doorPos.y] = FLOOR_GRADE;
    return {{ROOM_SIDE, ROOM_SIDE + 1}, terrain, {}, false};
}

MapData Corridor() {
    // A burnt village, the refugee's fire, the first fight, and the city.
    const MapData::Points points = {{RUIN_POS, 425}, {{6, 0}, 423}, {{9, 0}, 424}, {{12, 0}, 100}};
    const int torch = OutsideManager::Instance().GetOpenMax(OutsideType::Torch);
    return {{CORRIDOR_LENGTH, 1},
            MapData::Terrain(CORRIDOR_LENGTH, {0}),
            points,
            true,
            MapData::Sight{CORRIDOR_START, torch}};
}

// Reads the terrain tilemap, so it works only once TilemapManager::SetRoot has found one and until
// Destroy drops it.
Vec2 CentreOf(Cell cell) {
    return TilemapManager::Instance().TerrainTileMap().CellCenterWorld(cell);
}

// May return none when the prefab gives no object, which is why HandleTutorialMap tests each
// handle before destroying it.
Handle<Node> PlaceObject(const std::string& name, Cell cell) {
    const Handle<Node> object =
        BundleManager::InstantiatePrefab("Tutorial/Prefabs/" + name, nullptr, CentreOf(cell));
    if (object) {
        object->SetSortingOrder(OBJECT_SORTING_ORDER);
    }
    return object;
}

} // namespace

void TutorialManager::Init() {
    MapManager::Instance().SetFirstRun(this);
    GridMapManager::Instance().onMapLoaded.Add(this, &TutorialManager::OnMapLoaded);
    // This object is a singleton and outlives a run, so progress is reset here for a new run to
    // start at the first line with the door shut.
    doorTipShowed = false;
    doorPassable = false;
    chatCounter = 0;
    Log::Info("Tutorial Manager Inited!!!");
}

// Undoes Init and also drops the listeners and timers added along the way, so that nothing calls
// back into a finished run.
void TutorialManager::ClearData() {
    MapManager::Instance().SetFirstRun(nullptr);
    GridMapManager::Instance().onMapLoaded.Remove(this, &TutorialManager::OnMapLoaded);
    EventManager::Instance().RemoveEventListeners(this);
    Timers::RemoveAllOf(this);
}

bool TutorialManager::FirstTimeEnter() const {
    return MapManager::Instance().FirstTimeEnter();
}

bool TutorialManager::ChatComplete() const {
    // The counter can pass the number of lines, since TellStory also counts repeats; hence "at
    // least" rather than "equal".
    return chatCounter >= std::ssize(CommonSetting::TUTORIAL_DRAGONFLY_CHATS);
}

// Adds the room as long as it is not unlocked, and the corridor once it is.
void TutorialManager::UnlockMap() {
    const bool hasRoom = MapManager::Instance().HasUnlockMap(MapId(TutorialMapEnum::Velk));
    UnlockMap(hasRoom ? TutorialMapEnum::Tutorial : TutorialMapEnum::Velk);
}

void TutorialManager::UnlockMap(TutorialMapEnum map) {
    MapManager::Instance().AddMap(MapId(map), map == TutorialMapEnum::Velk ? Room() : Corridor());
}

// The cell belongs to the corridor, so the corridor must be the current map when this is called.
void TutorialManager::CaptureRuin() {
    MapManager::Instance().CurMap().pointStatus[RUIN_POS] = PointStatus::Capture;
}

// Decides whether a step may be taken, but also acts: a refused step can show a tip or open a
// chat, and an accepted one can arm the exit. The special cells have y from 9 to 11, so none of
// them can match in the corridor, whose only row is 0.
bool TutorialManager::CheckMoveValidity(Cell dest) {
    if (MapManager::Instance().CurMap().Grade(dest) > FLOOR_GRADE) {
        return false;
    }
    if (dest == doorPos && !doorPassable) {
        // The exchange returns the old flag, so the tip appears at the first refusal and later
        // attempts are refused silently.
        if (!std::exchange(doorTipShowed, true)) {
            MsgManager::Instance().PopupTextTip("道具不足");
        }
        return false;
    }
    if (dest == dragonflyPos) {
        TellStory();
        return false;
    }
    if (dest == stairPos) {
        // Waits for the step to end, so that the party reaches the stair before the transition
        // starts.
        EventManager::Instance().AddEventListener(EventEnum::OnStepEnd, this,
                                                  &TutorialManager::OnStepEnd);
    }
    return true;
}

// The counter is raised after the line is chosen, so at() stays in range, and before the line has
// flowed in, so UIChat already counts it. With three lines, the counters 0, 1 and 2 pick them; it
// then stands at 3, ChatComplete holds, and a further call would give the repeat line.
void TutorialManager::TellStory() {
    const char* line = ChatComplete() ? CommonSetting::TUTORIAL_DRAGONFLY_CHAT_REPEAT
                                      : CommonSetting::TUTORIAL_DRAGONFLY_CHATS.at(chatCounter);
    UIManager::Instance().PopupView<UIChat>().StartFlowChat("公主", line);
    ++chatCounter;
}

// Call it only in the room, after HandleVelkMap has placed the door. The way is free at once, not
// when the animation ends.
void TutorialManager::OpenTheDoor() {
    AudioManager::Instance().PlayOnceShotSound(
        RcrsSetting::TutorialAudioPath(RcrsSetting::AUDIO_VELK_DOOR));
    door->GetComponent<SimpleFrameAnimation>()->PlayOnce();
    doorPassable = true;
}

// Reached from the last chat line or from the stair. Removing the listeners first keeps a pending
// OnStepEnd from starting the transition again.
void TutorialManager::EndVelk() {
    EventManager::Instance().RemoveEventListeners(this);
    UIManager::Instance().StartMapTransition(MapId(TutorialMapEnum::Tutorial),
                                             {this, &TutorialManager::EnterCorridor});
}

void TutorialManager::EnterCorridor() {
    AudioManager::Instance().SwitchBgm(Bgm::World);
    // The map is switched before RefreshMap, so that the world screen refreshes for the corridor
    // and not for the room.
    MapManager::Instance().SetMap(MapId(TutorialMapEnum::Tutorial), true, false, CORRIDOR_START.x,
                                  CORRIDOR_START.y);
    UIManager::Instance().RemoveByType<UITutorial>();
    UIManager::Instance().GetView<UIWorld>().RefreshMap();
}

void TutorialManager::OnMapLoaded() {
    if (MapManager::Instance().CurMapIsVelkMap()) {
        HandleVelkMap();
    } else if (MapManager::Instance().CurMapIsTutorialMap()) {
        HandleTutorialMap();
    }
}

// The camera follows a still node at the room's centre instead of the player, so the whole room
// stays in view.
void TutorialManager::HandleVelkMap() {
    cameraFocus = Stage::World().Add("Tutorial Camera Focus");
    cameraFocus->SetWorldPosition(CentreOf(focusPos));
    CameraManager& cameras = CameraManager::Instance();
    cameras.FollowTo(cameraFocus);
    // Must be read before the next line overwrites it; otherwise the corridor would keep the
    // room's lens.
    usualLens_ = cameras.CMCamera->OrthographicSize();
    cameras.CMCamera->SetOrthographicSize(ROOM_LENS);

    // The furniture hangs under the focus node and has no handle of its own, so it goes when
    // HandleTutorialMap destroys that node.
    BundleManager::InstantiatePrefab("Tutorial/Prefabs/Furniture", cameraFocus);
    dragonfly = PlaceObject("Dragonfly", dragonflyPos);
    door = PlaceObject("Door", doorPos);
    stair = PlaceObject("Stair", stairPos);
    GridMapManager::Instance().GetPlayer()->ChangeSprite("Tutorial/Sprites/PLAYER.png");
    AudioManager::Instance().SwitchBgm(Bgm::Velk);
    StatSDK::Instance().Event("DW_arrive_velk");
}

void TutorialManager::HandleTutorialMap() {
    CameraManager& cameras = CameraManager::Instance();
    // The camera turns to the player before the loop destroys the node it has been following.
    cameras.FollowTo(GridMapManager::Instance().GetPlayer()->node);
    cameras.CMCamera->SetOrthographicSize(usualLens_);
    for (const Handle<Node>& object : {cameraFocus, dragonfly, door, stair}) {
        if (object) {
            object->Destroy();
        }
    }
    BundleManager::InstantiatePrefab("Tutorial/Prefabs/Roadside");
    StatSDK::Instance().Event("DW_arrive_tutorial");
    // The finger is a hint for a player who does not move. The listener added next withdraws it at
    // the first step that clears fog.
    Timers::After(FINGER_DELAY, {this, &TutorialManager::ShowFinger});
    EventManager::Instance().AddEventListener(EventEnum::OnFogClear, this,
                                              &TutorialManager::OnFogClear);
}

// Serves once. The timer is removed as well, because the fog may clear before the delay is over,
// and the finger would then appear after the player has already moved.
void TutorialManager::OnFogClear(const std::vector<Cell>& /*cleared*/,
                                 const std::vector<Cell>& /*edges*/) {
    HideFinger();
    EventManager::Instance().RemoveEventListener(EventEnum::OnFogClear, this,
                                                 &TutorialManager::OnFogClear);
    Timers::Remove({this, &TutorialManager::ShowFinger});
}

void TutorialManager::ShowFinger() {
    UIManager::Instance().GetView<UIWorld>().ShowFinger(true);
}

void TutorialManager::HideFinger() {
    UIManager::Instance().GetView<UIWorld>().ShowFinger(false);
}

void TutorialManager::ArriveInCity() {
    AudioManager::Instance().SetMusicPlaying(false, false);
    UIManager::Instance().PopupView<UIStory>().ShowStory(
        OPENING_STORY, {this, &TutorialManager::StartGame}, CommonSetting::STORY_POPUP_INTERVAL);
}

void TutorialManager::StartGame() {
    // Should the disk refuse it, the scene starts on the new record all the same.
    SaveManager::Instance().SaveWhenTutorialFinished();
    BundleManager::LoadScene("MainScene", "Scenes");
}

} // namespace Deepward
