/*
 * Runs named blocks of the story's flowchart while the hero is held, and carries out the commands
 * that the blocks call. Show takes a share of the movement lock, raises the main mask and starts
 * the block; once it ends, the share goes back after a delay of a few frames. Commands are
 * registered by name in Awake, and those that take a path look the object up on the current floor.
 * Removing, showing or hiding an object also asks for a new grid, so that path finding follows the
 * change.
 */
#include "tower/board/StoryBridge.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/story/Flowchart.h"
#include "platform/tween/Tween.h"
#include "services/BoardCells.h"
#include "services/FlowVariables.h"
#include "services/SimpleFrameAnimation.h"
#include "services/UIManager.h"
#include "tower/board/BoardHero.h"
#include "tower/board/FloorKeeper.h"
#include "tower/board/HeroAttributes.h"
#include "tower/board/HeroBag.h"
#include "tower/board/TowerGame.h"
#include "tower/widgets/TowerUi.h"

namespace {

constexpr int RELEASE_FRAMES = 5;

} // namespace

Flowchart& StoryBridge::flowChat() const {
    return *GetComponent<Flowchart>();
}

void StoryBridge::Awake() {
    AddSharedCommands(flowChat().Commands());
    AddCommands(flowChat().Commands());
}

void StoryBridge::AddSharedCommands(StoryCommands& commands) {
    commands.Add("OpenShop", this, &StoryBridge::OpenShop);
    commands.Add("AddItem", this, &StoryBridge::AddItem);
    commands.Add("GetItem", this, &StoryBridge::GetItem);
    commands.Add("AddPlayerAttribute", this, &StoryBridge::AddPlayerAttribute);
    commands.Add("GetFlowChatBoolariable", this, &StoryBridge::GetFlowChatBoolariable);
    commands.Add("ShowPopTips", this, &StoryBridge::ShowPopTips);
    commands.Add("ShowConfirmBox", this, &StoryBridge::ShowConfirmBox);
    commands.Add("Remove", this, &StoryBridge::Remove);
    commands.Add("SetActive", this, &StoryBridge::SetActive);
    commands.Add("IsActive", this, &StoryBridge::IsActive);
    commands.Add("FadeIn", this, &StoryBridge::FadeIn);
    commands.Add("FadeOut", this, &StoryBridge::FadeOut);
    commands.Add("PlayAnimation", this, &StoryBridge::PlayAnimation);
    commands.Add("ChangeDirection", this, &StoryBridge::ChangeDirection);
    commands.Add("Shake", this, &StoryBridge::Shake);
}

bool StoryBridge::Show(const std::string& blockId, const Action& callback) {
    // flowChat() dereferences the component, so its presence is checked before the first call.
    if (!GetComponent<Flowchart>()) {
        Log::Error("No Flowchart");
        return false;
    }
    if (!flowChat().HasBlock(blockId)) {
        return false;
    }
    // The lock is taken after both early returns, since a block that does not run has no end to
    // give the share back, and before the start, so that a block ending at once finds its share
    // taken.
    OnBlockBegin();
    flowChat().ExecuteBlock(blockId, {this, [this, callback] {
                                          OnBlockEnd();
                                          // The share is still held here, because OnBlockEnd only
                                          // schedules the release. A block started by the callback
                                          // takes its own share first, and the hero stays held
                                          // between the two.
                                          callback();
                                      }});
    return true;
}

int StoryBridge::GiftCount() const {
    return static_cast<int>(Utils::FlowStringsGetAll(&flowChat(), "Gifts").size());
}

void StoryBridge::OnBlockBegin() {
    // Counted apart from TowerGame's lock, which windows and fights share too, because the mask is
    // lowered by the end of the story blocks alone.
    ++blocksHoldingHero_;
    TowerGame::Instance()->SetPlayerCanMove(false);
    UIManager::Instance()->ShowMainMask(true);
}

void StoryBridge::OnBlockEnd() {
    // Invokes are never merged, so blocks that end together each give back their own share.
    Invoke({this, &StoryBridge::Release}, RELEASE_FRAMES * Time::DELTA);
}

void StoryBridge::Release() {
    --blocksHoldingHero_;
    TowerGame::Instance()->SetPlayerCanMove(true);
    // With two blocks overlapping, the first release leaves the count at 1 and the mask up; the
    // second brings it to 0 and lowers the mask.
    UIManager::Instance()->ShowMainMask(blocksHoldingHero_ > 0);
}

Handle<Node> StoryBridge::FindObject(const std::string& path) {
    const Handle<Node> object = FloorKeeper::Instance()->Find(path);
    if (!object) {
        Log::Info("{} 不存在", path);
    }
    return object;
}

void StoryBridge::AddItem(int itemId, int count) {
    HeroBag::Instance()->Increase(itemId, count);
}

int StoryBridge::GetItem(int itemId) const {
    return HeroBag::Instance()->GetItem(itemId);
}

void StoryBridge::AddPlayerAttribute(const std::string& attribute, int amount) {
    HeroAttributes& hero = *HeroAttributes::Instance();
    // Writes the field directly instead of going through AddHP and its like, so the event fires
    // once, at the end of the method. An unknown attribute changes nothing but still fires it.
    const auto raise = [amount](int& value, const std::string& tip) {
        value += amount;
        TowerUi::Tip(tip + std::to_string(amount));
    };
    if (attribute == "HP") {
        raise(hero.HP, "生命提升 ");
    } else if (attribute == "ATK") {
        raise(hero.ATK, "攻击提升 ");
    } else if (attribute == "DEF") {
        raise(hero.DEF, "防御提升 ");
    }
    HeroAttributes::AnnounceChange();
}

bool StoryBridge::GetFlowChatBoolariable(const std::string& key) const {
    return flowChat().GetBooleanVariable(key);
}

void StoryBridge::ShowPopTips(const std::string& text) {
    TowerUi::Tip(text);
}

void StoryBridge::ShowConfirmBox(const std::string& text, const std::string& callbackBlockId) {
    UIManager::Instance()->Confirm(text,
                                   {this, [this, callbackBlockId] { Show(callbackBlockId); }});
}

void StoryBridge::Remove(const std::string& path) {
    if (const Handle<Node> object = FindObject(path)) {
        object->Destroy();
        FloorKeeper::RefreshGrid();
    }
}

void StoryBridge::SetActive(const std::string& path, bool active) {
    if (const Handle<Node> object = FindObject(path)) {
        object->SetActive(active);
        FloorKeeper::RefreshGrid();
    }
}

bool StoryBridge::IsActive(const std::string& path) const {
    // Asks the floor directly, so a missing object simply counts as inactive, without the log line
    // of FindObject.
    const Handle<Node> object = FloorKeeper::Instance()->Find(path);
    return object && object->IsActiveInHierarchy();
}

void StoryBridge::FadeIn(const std::string& path, float seconds) {
    if (const Handle<Node> object = FindObject(path)) {
        // Activation comes before the fade, so the new grid is requested while the object is still
        // transparent.
        SetActive(path, true);
        object->SetAlpha(0);
        Tween::Fade(*object, 1, seconds);
    }
}

void StoryBridge::FadeOut(const std::string& path, float seconds, bool keep) {
    const Handle<Node> object = FindObject(path);
    if (!object) {
        return;
    }
    object->SetAlpha(1);
    // Until the fade completes the object stays active; hiding or removing it, and the grid
    // request that goes with that, wait for this callback.
    const auto finish = [this, object, path, keep] {
        if (keep) {
            SetActive(path, false);
            // The object is hidden by now and gets its full alpha back, so that a later SetActive
            // shows it opaque.
            object->SetAlpha(1);
        } else {
            Remove(path);
        }
    };
    Tween::Fade(*object, 0, seconds).OnComplete({this, finish});
}

void StoryBridge::PlayAnimation(const std::string& animation, int col, int row) {
    const std::string path = "Prefabs/FrameAnimations/" + animation;
    const Handle<Node> floor = FloorKeeper::Instance()->curMap();
    if (!SimpleFrameAnimation::PlayEffect(path, Utils::GridToXY({col, row}), floor)) {
        Log::Warning("{} LOAD FAILED", path);
    }
}

void StoryBridge::ChangeDirection(int padDirection) {
    BoardHero::Instance()->ChangeDirection(padDirection);
}
