/*
 * Opens the game's window with an SDL renderer, on a GPU if there is one and in software
 * otherwise. The constructor starts video, tries an accelerated renderer where a graphics device
 * is present, and opens the window anew in software if that fails or OpenGL turns out to be
 * emulated. The window stays hidden until the choice is made, so a rejected one is not seen. Sizes
 * and density are asked of SDL at each call, and so follow a resize or a move to another screen.
 */
#include "engine/app/Window.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/Surface.h"
#include "engine/resources/Resources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

namespace saltmarrow {
namespace {

constexpr int kMinWidth = 640;
constexpr int kMinHeight = 360;

bool IsVideoDriver(std::string_view name)
{
    return SDL_GetCurrentVideoDriver() == name;
}

void StartVideo()
{
    // Keeps SDL from reporting a touch as a mouse event too, which would make one tap count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL holds the screensaver off unless told otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on: {}", SDL_GetError());
    // Left to itself, SDL would rather play unseen than fail.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (IsVideoDriver("offscreen") || IsVideoDriver("dummy")))
        Fail("There is no display to open a window on.");
}

// Asked before OpenGL is, because merely loading its emulation costs some 90 MiB.
bool MayHaveGpu()
{
    // A device file only shows that a GPU is likely. Whether OpenGL really runs on it is settled
    // by IsEmulated, once a renderer is open.
    return Files::Exists("/dev/dri") || Files::Exists("/dev/nvidiactl") || Files::Exists("/dev/dxg");
}

// 16:9, as large as fits comfortably on the screen.
SDL_Point StartingSize()
{
    // The size to go by if SDL cannot tell the screen's bounds.
    SDL_Rect screen{0, 0, 1600, 900};
    SDL_GetDisplayUsableBounds(0, &screen);
    // On a usable 1920 x 1080, min(120, 120) * 5 / 6 is 100, which gives 1600 x 900. On a very
    // small screen the unit stops at 40, for 640 x 360.
    const int unit = std::max(kMinWidth / 16, std::min(screen.w / 16, screen.h / 9) * 5 / 6);
    return {16 * unit, 9 * unit};
}

GraphicsInfo Describe(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    GraphicsInfo graphics{.name = info.name, .api = info.name};
    // Other renderers have no OpenGL strings to ask for, and keep SDL's name for them.
    if (!graphics.api.starts_with("opengl"))
        return graphics;
    // Looked up at run time, so the program need not link to OpenGL. The strings describe the
    // current context, so the renderer has to exist by now.
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto read = [getString](GLenum name) {
        const GLubyte* text = getString ? getString(name) : nullptr;
        return text ? reinterpret_cast<const char*>(text) : "Unknown";
    };
    graphics.name = read(GL_RENDERER);
    graphics.vendor = read(GL_VENDOR);
    graphics.version = read(GL_VERSION);
    return graphics;
}

bool IsEmulated(const GraphicsInfo& graphics)
{
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software Rasterizer"},
                               [&](const char* mark) { return graphics.name.find(mark) != std::string::npos; });
}

void SetIcon(SDL_Window* window)
{
    const std::string picture = Resources::ReadText("icon.svg");
    // The 1 has SDL_image close the stream. SDL makes its own copy of the icon, so the surface may
    // go at the end of this statement.
    SDL_SetWindowIcon(window, AdoptSurface(IMG_Load_RW(OpenBytes(picture), 1), "The icon").get());
}

} // namespace

Window::Window(const std::string& title)
{
    StartVideo();
    // The order matters: Describe needs the renderer that a successful Open leaves behind.
    const bool hasGpu = MayHaveGpu() && Open(title, true) && !IsEmulated(Describe(renderer));
    if (!hasGpu && !Open(title, false))
        Fail("The window cannot be opened: {}", SDL_GetError());
    Device::SetGraphics(Describe(renderer));
    Log::Info("Drawing with " + Device::Graphics().name);
    SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
    SetIcon(window);
    SDL_ShowWindow(window);
}

Window::~Window()
{
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const std::string& title, bool accelerated)
{
    // Drops what an earlier attempt left, be it an emulated renderer or a window that got none.
    Close();
    // Only X11 can show plain pixels without going through OpenGL after all.
    if (!accelerated && IsVideoDriver("x11"))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Point size = StartingSize();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    const Uint32 kind = accelerated ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE;
    renderer = window ? SDL_CreateRenderer(window, -1, kind) : nullptr;
    return renderer != nullptr;
}

void Window::Close()
{
    // The renderer goes before the window it draws into. Both pointers become null, so closing
    // twice does no harm.
    if (renderer)
        SDL_DestroyRenderer(std::exchange(renderer, nullptr));
    if (window)
        SDL_DestroyWindow(std::exchange(window, nullptr));
}

// Differs from the size in points on a dense display, where 1280 x 720 points may be 2560 x 1440
// pixels.
Vec2 Window::SizeInPixels() const
{
    SDL_Point size{1, 1};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return {size.x, size.y};
}

Vec2 Window::SizeInPoints() const
{
    SDL_Point size{1, 1};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return {size.x, size.y};
}

float Window::Dpi() const
{
    // Only the vertical density is asked for, and 0 means that it is not known.
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, nullptr, &dpi);
    // Projectors and virtual screens report sizes that no screen has.
    return dpi >= 50 && dpi <= 800 ? dpi : 0;
}

} // namespace saltmarrow
