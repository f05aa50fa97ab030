// The game's window, with the cheapest renderer that the machine has.
#pragma once

#include "engine/base/Math.h"

#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace saltmarrow {

class Window {
public:
    // Throws when there is no display.
    explicit Window(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* Renderer() const { return renderer; }
    // On a dense screen there are more pixels than the points in which the system places the mouse.
    Vec2 SizeInPixels() const;
    Vec2 SizeInPoints() const;
    // 0 when the system does not know.
    float Dpi() const;

private:
    bool Open(const std::string& title, bool accelerated);
    void Close();

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

} // namespace saltmarrow
