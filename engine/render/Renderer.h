// Draws the scene: the active camera's world, the debug lines, then every canvas.
#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <memory>

struct SDL_Renderer;

namespace saltmarrow {

class Painter;
class RenderTarget;

// Nothing is rasterised unless one of these is asked to draw.
class Renderer {
public:
    // Must be destroyed before the window's renderer.
    explicit Renderer(SDL_Renderer* windowRenderer);
    // Draws its frames into memory, and shows them nowhere.
    Renderer();
    ~Renderer();

    // At the size of `Screen`. Presenting is up to the caller.
    void DrawFrame();
    // Something else drew over the last frame in the window, which so no longer holds only what this drew.
    void DrawnOver();

    // The scene as it stands, at the size of `Screen`. Needs no window.
    static Texture Screenshot();
    // Whatever `draw` paints on a plain background. Needs no window.
    static Texture Picture(int width, int height, Color background, const std::function<void(Painter&)>& draw);

private:
    class WindowTarget;

    std::unique_ptr<RenderTarget> target;
    WindowTarget* windowTarget = nullptr; // of `target`, when it paints without a GPU
};

} // namespace saltmarrow
