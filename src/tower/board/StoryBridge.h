#pragma once

#include "platform/engine/Singleton.h"

class Flowchart;
class StoryCommands;

/// What the dialog managers of both towers share: running a block under the movement lock, and
/// the commands that mean the same in both stories. It sits beside the scene's Flowchart.
class StoryBridge : public Singleton<StoryBridge> {
public:
    Flowchart& flowChat() const;

    /// Starts a block; false when the story has none of that name.
    bool Show(const std::string& blockId, const Action& callback = {});

    /// How many gifts the player has taken in this game.
    int GiftCount() const;

    // Commands. A path names an object of the current floor; a missing one is only logged.
    virtual void OpenShop(int shopId) = 0;
    void AddItem(int itemId, int count);
    int GetItem(int itemId) const;
    void AddPlayerAttribute(const std::string& attribute, int amount);
    bool GetFlowChatBoolariable(const std::string& key) const;
    void ShowPopTips(const std::string& text);
    void ShowConfirmBox(const std::string& text, const std::string& callbackBlockId);
    void Remove(const std::string& path);
    void SetActive(const std::string& path, bool active);
    bool IsActive(const std::string& path) const;
    void FadeIn(const std::string& path, float seconds);
    void FadeOut(const std::string& path, float seconds, bool keep);
    void PlayAnimation(const std::string& animation, int col, int row);
    void ChangeDirection(int padDirection);
    void Shake() {}

protected:
    void Awake() override;
    /// A tower's own commands; they replace shared ones of the same name.
    virtual void AddCommands(StoryCommands& commands) = 0;

    static Handle<Node> FindObject(const std::string& path);

private:
    void AddSharedCommands(StoryCommands& commands);
    void OnBlockBegin();
    void OnBlockEnd();
    void Release();

    int blocksHoldingHero_ = 0;
};
