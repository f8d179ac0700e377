/*
 * Translates SDL events into calls on Input, for the window and the offscreen host alike. Pointer
 * positions go through the inverse of `screen`, from window coordinates back to design pixels.
 * Keys go through a table, and keys or events without an entry are dropped.
 */
#include "platform/host/SdlInput.h"

#include "platform/engine/Input.h"

#include <utility>

namespace {

// Codes follow the keyboard layout, not the key's place. Two codes may lead to one Key, as both
// Enter keys do.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_w, Key::W},
    {SDLK_a, Key::A},
    {SDLK_s, Key::S},
    {SDLK_d, Key::D},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_b, Key::B},
    {SDLK_f, Key::F},
    {SDLK_g, Key::G},
    {SDLK_m, Key::M},
    {SDLK_x, Key::X},
    {SDLK_F1, Key::F1},
    {SDLK_F5, Key::F5},
    {SDLK_F9, Key::F9},
    {SDLK_PASTE, Key::Paste},
};

void PostKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // Ctrl+V posts a whole press and release at once. V has no entry in the table, so letting it
    // go posts nothing, and Paste would otherwise stay down.
    if (event.keysym.sym == SDLK_v && down && (event.keysym.mod & KMOD_CTRL) != 0) {
        Input::PostKey(Key::Paste, true);
        Input::PostKey(Key::Paste, false);
    }
    for (const auto& [code, key] : KEYS) {
        if (code == event.keysym.sym) {
            Input::PostKey(key, down);
        }
    }
}

} // namespace

void PostSdlEvent(const SDL_Event& event, const Transform& screen) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        PostKey(event.key);
        break;
    case SDL_MOUSEMOTION:
        Input::PostPointerMove(screen.Unapply(Cell{event.motion.x, event.motion.y}.ToVec2()));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            // The move goes first so that the press or release happens at the event's own
            // position, even if no motion event came before it.
            Input::PostPointerMove(screen.Unapply(Cell{event.button.x, event.button.y}.ToVec2()));
            Input::PostPointerButton(event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_MOUSEWHEEL:
        // Keeps the fractions of a notch that smooth wheels and touchpads report.
        Input::PostWheel(event.wheel.preciseY);
        break;
    case SDL_TEXTINPUT:
        Input::PostText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        Input::PostComposition(event.edit.text);
        break;
    default:
        break;
    }
}
