#include "engine/render/Camera.h"
#include "engine/render/Raster.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

#include <SDL.h>

#include <memory>

namespace saltmarrow {
namespace {

// A window on SDL's display that shows nothing, drawn without a GPU, as on a machine that has none.
class WindowPictureTest : public EngineTest {
protected:
    WindowPictureTest()
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            ADD_FAILURE() << SDL_GetError();
        window = SDL_CreateWindow("Test", 0, 0, 200, 120, SDL_WINDOW_HIDDEN);
        sdlRenderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (!sdlRenderer)
            ADD_FAILURE() << SDL_GetError();
        Screen::SetSize(200, 120);
        renderer = std::make_unique<Renderer>(sdlRenderer);

        WriteResource("Sprites/Test/halves.svg",
                      R"(<svg width="96" height="48"><rect width="48" height="48" fill="#ff0000"/>)"
                      R"(<rect x="48" width="48" height="48" fill="#0000ff"/></svg>)");
        const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->background = {0.2f, 0.6f, 0.4f, 1};
        camera->orthographicSize = 2;
        sprite = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        sprite->sprite = Sprite::Get("halves");
    }

    ~WindowPictureTest() override
    {
        renderer.reset();
        SDL_DestroyRenderer(sdlRenderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Screen::SetSize(RoundToInt(screenBefore.x), RoundToInt(screenBefore.y));
    }

    // How many pixels of the window differ from a picture of the scene painted afresh.
    int WrongPixels() const
    {
        const SDL_Surface* surface = SDL_GetWindowSurface(window);
        const Texture expected = Renderer::Screenshot();
        if (!surface || surface->w != expected.Width() || surface->h != expected.Height())
            return -1;
        int wrong = 0;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface->pixels) +
                                                                     std::ptrdiff_t(y) * surface->pitch);
            for (int x = 0; x < surface->w; ++x)
                wrong += ((row[x] ^ PackColor(expected.GetPixel(x, surface->h - 1 - y))) & 0xffffff) != 0;
        }
        return wrong;
    }

    // As the game does when the window tells it of its new size.
    void Resize(int width, int height)
    {
        SDL_SetWindowSize(window, width, height);
        SDL_GetWindowSurface(window);
        Screen::SetSize(width, height);
    }

    void Frame(Vec3 spritePosition)
    {
        sprite->Object()->SetPosition(spritePosition);
        renderer->DrawFrame();
        SDL_RenderPresent(sdlRenderer);
    }

    // The other tests of the program draw at the screen's usual size.
    const Vec2 screenBefore = Screen::Size();
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<Renderer> renderer;
    Handle<SpriteRenderer> sprite;
};

// Only what changed is painted again, and so whatever else has been in the window's surface since must be noticed.
TEST_F(WindowPictureTest, TheWindowShowsTheWholePictureAfterMovesResizesAndDrawingOver)
{
    Frame({0, 0, 0});
    EXPECT_EQ(WrongPixels(), 0);
    Frame({0.5f, 0, 0.25f});
    EXPECT_EQ(WrongPixels(), 0) << "after a move";

    // As the debug console does, over the frame before the next is painted.
    SDL_SetRenderDrawColor(sdlRenderer, 255, 255, 0, 255);
    SDL_RenderFillRect(sdlRenderer, nullptr);
    SDL_RenderPresent(sdlRenderer);
    renderer->DrawnOver();
    Frame({0.5f, 0, 0.25f});
    EXPECT_EQ(WrongPixels(), 0) << "after something else drew over it";

    // The surface of a resized window is made anew, and may be where the last one was. As tall as before, the sprite
    // keeps its size, and needs no raster of another.
    Resize(160, 120);
    Frame({-0.25f, 0, 0});
    EXPECT_EQ(WrongPixels(), 0) << "after a resize";
    Resize(200, 120);
    Resize(160, 120);
    Frame({-0.25f, 0, 0});
    EXPECT_EQ(WrongPixels(), 0) << "after a resize and back";

    // Until the screen is told, the picture is stretched over the window as before.
    SDL_SetWindowSize(window, 200, 120);
    Frame({0, 0, 0.5f});
    EXPECT_EQ(WrongPixels(), -1);
    Resize(200, 120);
    Frame({0, 0, 0.5f});
    EXPECT_EQ(WrongPixels(), 0) << "once the screen was told of the resize";
    Frame({0, 0, 0.25f});
    EXPECT_EQ(WrongPixels(), 0) << "after a move";
}

} // namespace
} // namespace saltmarrow
