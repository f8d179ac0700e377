#pragma once

#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"

/// Something to press. Its caption is the child "title" and its picture the child "icon". It
/// dips when pressed and shines under the pointer. Listen with `OnClick().Add(...)`.
class Button : public Node {
public:
    /// Where the arrow keys lead from this button while it has the focus.
    struct Neighbours {
        Handle<Button> up, down, left, right;
    };
    Neighbours neighbours;

    std::string Title() const;
    void SetTitle(std::string title);
    /// Throws when it has none.
    Label& TitleLabel() const;
    void SetIcon(std::string_view address);

    /// A button that is not interactable is grayed and takes no click, but still stops the pointer.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

    /// The empty address is silence.
    void SetSound(std::string address);
    static constexpr char THEME_SOUND[] = "theme/click";
    static void SetDefaultSound(std::string address);
    /// The volume of all click and transition sounds.
    static float SoundVolume();
    static void SetSoundVolume(float volume);

    /// The key that presses it while the pointer could.
    std::optional<Key> Hotkey() const { return hotkey_; }
    /// Does all that a click does.
    void Press();

    // For the pointer and the focus.
    void ShowPressed(bool pressed);
    void ShowHovered(bool hovered);

    Transform LocalTransform() const override;
    void SetAttribute(const Attribute& attribute) override;
    void OnBuilt() override;
    void Draw(Painter& painter) const override;
    bool BlocksPointer() const override { return true; }
    bool IsPressable() const override { return interactable_; }

private:
    void SendClickMessage();
    std::string Sound() const;

    std::optional<std::string> sound_;
    std::optional<Key> hotkey_;
    std::string message_;
    std::string argument_;
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};
