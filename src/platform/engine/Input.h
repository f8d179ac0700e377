#pragma once

#include "platform/base/Geometry.h"

#include <string_view>

/// The keys that the games know. The keypad's Enter counts as Return.
enum class Key {
    Up,
    Down,
    Left,
    Right,
    W,
    A,
    S,
    D,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    Delete,
    Home,
    End,
    B,
    F,
    G,
    M,
    X,
    F1,
    F5,
    F9,
    /// Ctrl+V.
    Paste,
    Count
};

/// The keyboard and the pointer as they are in this frame, whatever the widgets make of them.
namespace Input {

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
/// Pressed, or repeated by being held.
bool WasKeyTyped(Key key);
bool WasKeyReleased(Key key);
/// Hides this frame's press of a key, and its release, from whoever asks later.
void ConsumeKey(Key key);
/// "Horizontal" or "Vertical", from the arrows or WASD: -1, 0 or 1, with up and right positive.
float GetAxis(std::string_view axis);
/// The key with a name such as "Escape"; throws on an unknown one.
Key KeyNamed(std::string_view name);

bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
/// In design pixels from the top left.
Vec2 PointerPosition();
/// Notches away from the player.
float Wheel();

/// The text entered in this frame, and what the input method is still composing.
const std::string& TypedText();
const std::string& Composition();
/// While a text field has the keyboard, letters and arrows do not move the axes.
void BeginTextEntry(const Rect& field);
void EndTextEntry();
/// Empty when no text is being entered.
Rect TextEntryField();

// For the host. What is posted shows in the next frames, one change of a button a frame.
void PostKey(Key key, bool down);
void PostPointerMove(Vec2 position);
void PostPointerButton(bool down);
void PostWheel(float notches);
void PostText(std::string_view text);
void PostComposition(std::string_view text);
void BeginFrame();
void Reset();

} // namespace Input
