// The developer's console of debug builds: buttons and editable values by category. F1 opens and closes it.
#pragma once

#include "engine/base/Delegate.h"

#include <string>
#include <variant>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace saltmarrow {

struct DebugOption {
    std::string category;
    std::string name;
    // What the button does, or the value to edit, which must outlive the console.
    std::variant<Action, std::string*, int*> subject;
};

class DebugConsole {
public:
    // Until this is called the console is empty.
    static void SetOptions(std::vector<DebugOption> options);
    static const std::vector<DebugOption>& Options();

    explicit DebugConsole(SDL_Renderer* renderer);
    ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    // True when the event was meant for the console and not for the game.
    bool Handle(const SDL_Event& event);
    // Draws over the frame, and then runs the button that was pressed. True when it drew.
    bool Draw();

private:
    void Render() const;
    bool IsOverWindow(int x, int y) const;

    SDL_Renderer* renderer;
    SDL_Texture* font;
    bool isOpen = false;
    // Where the window was last drawn, in window pixels.
    float left = 0, top = 0, right = 0, bottom = 0;
};

} // namespace saltmarrow
