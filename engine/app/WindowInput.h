// Turns the window's mouse, touch and keyboard events into the engine's input.
#pragma once

#include <cstdint>
#include <vector>

union SDL_Event;

namespace saltmarrow {

class Window;

class WindowInput {
public:
    explicit WindowInput(const Window& window) : window(window) {}

    void Handle(const SDL_Event& event);

private:
    void HandleFinger(const SDL_Event& event);

    const Window& window;
    // The system's ids of the fingers seen since the screen was last free; ours are the places in this list.
    std::vector<std::int64_t> fingers;
    int fingersDown = 0;
};

} // namespace saltmarrow
