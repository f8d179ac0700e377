#include "platform/engine/Input.h"

#include "platform/base/Error.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>

namespace Input {
namespace {

constexpr auto KEY_COUNT = static_cast<std::size_t>(Key::Count);
constexpr std::array<std::string_view, KEY_COUNT> KEY_NAMES = {
    "Up",     "Down",   "Left", "Right",     "W",      "A",    "S",    "D", "Space",
    "Return", "Escape", "Tab",  "Backspace", "Delete", "Home", "End",  "B", "F",
    "G",      "M",      "X",    "F1",        "F5",     "F9",   "Paste"};

struct Switch {
    bool held = false;
    bool pressed = false;
    bool typed = false;
    bool released = false;
    bool consumed = false;

    /// False when it has already changed in this frame.
    bool Set(bool down) {
        if (typed || released) {
            return false;
        }
        pressed = down && !held;
        typed = down;
        released = !down && held;
        consumed = consumed && !pressed;
        held = down;
        return true;
    }
    void BeginFrame() { pressed = typed = released = false; }
};

struct State {
    std::array<Switch, KEY_COUNT> keys;
    Switch button;
    Vec2 pointer{-1, -1};
    float wheel = 0;
    std::string typed;
    std::string composition;
    Rect field;
    /// Each applies one event, or answers false when it must wait for the next frame.
    std::deque<std::function<bool()>> posted;
} state;

Switch& Of(Key key) {
    return state.keys[static_cast<std::size_t>(key)];
}

float Axis(Key less, Key alsoLess, Key more, Key alsoMore) {
    const auto held = [](Key key) { return IsKeyHeld(key) && !Of(key).consumed; };
    return static_cast<float>((held(more) || held(alsoMore)) - (held(less) || held(alsoLess)));
}

} // namespace

bool IsKeyHeld(Key key) {
    return Of(key).held;
}

bool WasKeyPressed(Key key) {
    return Of(key).pressed && !Of(key).consumed;
}

bool WasKeyTyped(Key key) {
    return Of(key).typed;
}

bool WasKeyReleased(Key key) {
    return Of(key).released && !Of(key).consumed;
}

void ConsumeKey(Key key) {
    Of(key).consumed = true;
}

float GetAxis(std::string_view axis) {
    if (!state.field.IsEmpty()) {
        return 0;
    }
    return axis == "Horizontal" ? Axis(Key::Left, Key::A, Key::Right, Key::D)
                                : Axis(Key::Down, Key::S, Key::Up, Key::W);
}

Key KeyNamed(std::string_view name) {
    const auto found = std::ranges::find(KEY_NAMES, name);
    if (found == KEY_NAMES.end()) {
        Fail("there is no key \"{}\"", name);
    }
    return static_cast<Key>(found - KEY_NAMES.begin());
}

bool IsPointerHeld() {
    return state.button.held;
}

bool WasPointerPressed() {
    return state.button.pressed;
}

bool WasPointerReleased() {
    return state.button.released;
}

Vec2 PointerPosition() {
    return state.pointer;
}

float Wheel() {
    return state.wheel;
}

const std::string& TypedText() {
    return state.typed;
}

const std::string& Composition() {
    return state.composition;
}

void BeginTextEntry(const Rect& field) {
    state.field = field;
}

void EndTextEntry() {
    state.field = {};
    state.composition.clear();
}

Rect TextEntryField() {
    return state.field;
}

void PostKey(Key key, bool down) {
    state.posted.emplace_back([=] { return Of(key).Set(down); });
}

void PostPointerMove(Vec2 position) {
    state.posted.emplace_back([=] {
        // A press or release is seen where it happened.
        if (state.button.pressed || state.button.released) {
            return false;
        }
        state.pointer = position;
        return true;
    });
}

void PostPointerButton(bool down) {
    state.posted.emplace_back([=] { return state.button.Set(down); });
}

void PostWheel(float notches) {
    state.posted.emplace_back([=] {
        state.wheel += notches;
        return true;
    });
}

void PostText(std::string_view text) {
    state.posted.emplace_back([text = std::string(text)] {
        state.typed += text;
        state.composition.clear();
        return true;
    });
}

void PostComposition(std::string_view text) {
    state.posted.emplace_back([text = std::string(text)] {
        state.composition = text;
        return true;
    });
}

void BeginFrame() {
    for (Switch& key : state.keys) {
        key.BeginFrame();
    }
    state.button.BeginFrame();
    state.wheel = 0;
    state.typed.clear();
    while (!state.posted.empty() && state.posted.front()()) {
        state.posted.pop_front();
    }
}

void Reset() {
    state = {};
}

} // namespace Input
