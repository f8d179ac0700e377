/*
 * Turns a press into a sound, a click event and an optional message to the nodes above, and draws
 * the pressed, hovered and focused looks. Layout attributes go through the same setters as code
 * where such a setter exists. Press runs the whole sequence, while ShowPressed and ShowHovered
 * change only the look. The default sound and the volume are shared by the buttons.
 */
#include "platform/ui/Button.h"

#include "platform/audio/Audio.h"
#include "platform/base/Error.h"
#include "platform/engine/Element.h"
#include "platform/engine/Stage.h"
#include "platform/render/Painter.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Loader.h"

namespace {

constexpr float PRESS_DEPTH = 3;
constexpr Color HOVER_SHINE = Color::Hex(0xFFFFFF, 20);
constexpr Color PRESS_SHADE = Color::Hex(0x000000, 50);
constexpr Color FOCUS_RING = Color::Hex(0xFFF1C2);
constexpr float FOCUS_GAP = 5;

std::string defaultSound;
float soundVolume = 1;

} // namespace

Label& Button::TitleLabel() const {
    return Get<Label>("title");
}

std::string Button::Title() const {
    // Looks the label up without demanding it, so a button with no caption gives an empty string
    // where TitleLabel throws.
    const Handle<Label> title = FindDeep("title").As<Label>();
    return title ? title->Text() : "";
}

void Button::SetTitle(std::string title) {
    TitleLabel().SetText(std::move(title));
}

void Button::SetIcon(std::string_view address) {
    auto& icon = Get<Image>("icon");
    // An empty address hides the icon, but is still passed on below.
    icon.SetVisible(!address.empty());
    // A Loader is an Image too, so it has to be tested for first; it takes the address as a URL.
    if (auto* loader = dynamic_cast<Loader*>(&icon)) {
        loader->SetUrl(std::string(address));
    } else {
        icon.SetPicture(address);
    }
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    SetGrayed(!interactable);
}

void Button::SetSound(std::string address) {
    sound_ = std::move(address);
    Audio::PrepareSound(*sound_);
}

void Button::SetDefaultSound(std::string address) {
    defaultSound = std::move(address);
    Audio::PrepareSound(defaultSound);
}

std::string Button::Sound() const {
    // Unset and empty differ: a button with no sound of its own takes the default, while one set
    // to "" stays silent.
    return sound_.value_or(defaultSound);
}

float Button::SoundVolume() {
    return soundVolume;
}

void Button::SetSoundVolume(float volume) {
    soundVolume = volume;
}

// The order is sound, listeners, message. A button that is not interactable does none of these.
void Button::Press() {
    if (!interactable_) {
        return;
    }
    if (const std::string sound = Sound(); !sound.empty()) {
        Audio::PlaySound(sound, soundVolume);
    }
    OnClick()();
    // A listener may have ended this button, and then its message is not sent.
    if (!message_.empty() && IsAlive()) {
        SendClickMessage();
    }
}

void Button::SendClickMessage() {
    // Starts at the button itself and climbs until a node answers, so the nearest one wins. An
    // unanswered message throws.
    for (Handle<Node> node = this; node; node = node->Parent()) {
        if (node->SendMessage(message_, argument_)) {
            return;
        }
    }
    Fail("nothing answers \"{}\" for {}", message_, Path());
}

void Button::ShowPressed(bool pressed) {
    // Redraws only on a real change, so repeating the same state costs nothing.
    if (std::exchange(pressed_, pressed) != pressed) {
        Stage::Invalidate();
    }
}

void Button::ShowHovered(bool hovered) {
    if (std::exchange(hovered_, hovered) != hovered) {
        Stage::Invalidate();
    }
}

Transform Button::LocalTransform() const {
    // The dip exists only in the transform, so the position kept by the node is unchanged.
    Transform transform = Node::LocalTransform();
    // A button as large as a page is only a place to tap.
    if (pressed_ && interactable_ && LocalBounds().h < Stage::DESIGN_SIZE.y / 4) {
        transform.origin.y += PRESS_DEPTH;
    }
    return transform;
}

void Button::Draw(Painter& painter) const {
    Node::Draw(painter);
    const float radius = Box().radius;
    // The veil needs a filled box with rounded corners; other buttons show a press by the dip
    // alone.
    if (interactable_ && (pressed_ || hovered_) && Box().HasFill() && radius > 0) {
        const Color veil = pressed_ ? PRESS_SHADE : HOVER_SHINE;
        painter.DrawBox(LocalBounds(), {.top = veil, .bottom = veil, .radius = radius});
    }
    if (Focus::ShowsRingOn(*this)) {
        // The radius grows by the same gap as the box, so the ring's corners run parallel to the
        // button's.
        painter.DrawBox(LocalBounds().Grown(FOCUS_GAP),
                        {.border = FOCUS_RING, .borderWidth = 3, .radius = radius + FOCUS_GAP});
    }
}

void Button::OnBuilt() {
    // Its sound is ready before the first press, so that the press does not wait for a decode.
    Audio::PrepareSound(Sound());
}

void Button::SetAttribute(const Attribute& attribute) {
    const std::string& name = attribute.name;
    if (name == "title") {
        SetTitle(attribute.value);
    } else if (name == "icon") {
        SetIcon(attribute.value);
    } else if (name == "sound") {
        SetSound(attribute.value);
    } else if (name == "key") {
        // An empty value removes the hotkey.
        hotkey_ = attribute.value.empty() ? std::nullopt
                                          : std::optional(Input::KeyNamed(attribute.value));
    } else if (name == "onClick") {
        message_ = attribute.value;
    } else if (name == "argument") {
        argument_ = attribute.value;
    } else if (name == "interactable") {
        SetInteractable(attribute.AsBool());
    } else {
        Node::SetAttribute(attribute);
    }
}
