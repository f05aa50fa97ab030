/*
 * Translates SDL events into InputFeed calls. Mouse positions arrive in window points and touch
 * positions as fractions of the window; both pass through ToScreen, which gives pixels counted
 * from the bottom left. The left mouse button is finger 0 and touches are numbered from 1, so the
 * two never share an id. HandleFinger carries its list of fingers and their count from one event
 * to the next, so events have to come in the order in which they happened.
 */
#include "engine/app/WindowInput.h"

#include "engine/app/Window.h"
#include "engine/base/Lists.h"
#include "engine/input/InputFeed.h"

#include <SDL.h>

namespace saltmarrow {
namespace {

constexpr int kMouseFinger = 0;

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_BACKQUOTE, Key::Backquote},
    {SDLK_F1, Key::F1},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
};

std::optional<Key> ToKey(SDL_Keycode code)
{
    // SDL's letter codes are the lowercase ASCII letters, so the distance from SDLK_a is added to
    // Key::A: SDLK_c gives Key::A + 2. This needs A to Z to stand in a row in Key.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    const auto* named = std::ranges::find(kNamedKeys, code, &std::pair<SDL_Keycode, Key>::first);
    return named == std::end(kNamedKeys) ? std::nullopt : std::optional(named->second);
}

void HandleKey(const SDL_KeyboardEvent& event)
{
    const std::optional<Key> key = ToKey(event.keysym.sym);
    if (!key)
        return;
    // A release passes whatever modifiers are held, so a key pressed before Alt is still let go.
    if (event.type == SDL_KEYUP)
        InputFeed::KeyUp(*key);
    else if (!(event.keysym.mod & (KMOD_LALT | KMOD_GUI))) // those belong to the desktop
        InputFeed::KeyDown(*key);
}

// From fractions of the window, counted from its top left.
Vec2 ToScreen(const Window& window, Vec2 fraction)
{
    // SDL counts y downwards: in a window of 800 by 600 pixels the fraction (0.25, 0.25) becomes
    // (200, 450).
    return Vec2(fraction.x, 1 - fraction.y) * window.SizeInPixels();
}

template <class MouseEvent>
Vec2 MousePosition(const Window& window, const MouseEvent& event)
{
    // Half a point is added to aim at the middle of the point: x = 0 in a window 100 points and
    // 200 pixels wide gives pixel 1.
    return ToScreen(window, (Vec2(event.x, event.y) + 0.5f) / window.SizeInPoints());
}

} // namespace

void WindowInput::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            InputFeed::FingerDown(kMouseFinger, MousePosition(window, event.button));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            InputFeed::FingerUp(kMouseFinger, MousePosition(window, event.button));
        return;
    case SDL_MOUSEMOTION:
        return InputFeed::FingerMove(kMouseFinger, MousePosition(window, event.motion));
    case SDL_MOUSEWHEEL:
        return InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // Other touch devices, such as trackpads, do not report places in the window.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            HandleFinger(event);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return HandleKey(event.key);
    case SDL_TEXTINPUT:
        return InputFeed::Text(event.text.text);
    }
}

void WindowInput::HandleFinger(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (!Contains(fingers, finger.fingerId))
        fingers.push_back(finger.fingerId);
    // Places are kept until all fingers are up, so a lifted finger does not renumber the rest:
    // system ids 7 and 9 become 1 and 2, and 9 stays 2 after 7 has gone.
    const int id = kMouseFinger + 1 + IndexOf(fingers, finger.fingerId);
    const Vec2 position = ToScreen(window, {finger.x, finger.y});
    if (event.type == SDL_FINGERDOWN)
        InputFeed::FingerDown(id, position);
    else if (event.type == SDL_FINGERMOTION)
        InputFeed::FingerMove(id, position);
    else
        InputFeed::FingerUp(id, position);

    // A release whose press was not seen must not take the count below zero. The list is emptied
    // only after the id was looked up above.
    fingersDown = std::max(0, fingersDown + (event.type == SDL_FINGERDOWN) - (event.type == SDL_FINGERUP));
    if (fingersDown == 0)
        fingers.clear();
}

} // namespace saltmarrow
