#include "engine/render/Renderer.h"

#include "engine/app/Engine.h"
#include "engine/base/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Drawable.h"
#include "engine/render/GpuTarget.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>

namespace saltmarrow {
namespace {

struct Queued {
    const Drawable* drawable;
    int layer;
    int order;
    float depth; // never NaN, so that the order is whole
    // In the tree's order, among the live drawables, so that equals keep it; and of the sprite's placement.
    std::uint32_t index;

    bool operator<(const Queued& other) const
    {
        return layer != other.layer   ? layer < other.layer
               : order != other.order ? order < other.order
               : depth != other.depth ? depth < other.depth
                                      : index < other.index;
    }
};

// What a frame draws, kept from one to the next so that its room is not asked for again.
struct Queue {
    std::vector<Queued> queued;
    // Of the sprites, which are the many, worked out once both to tell whether they are in sight and to draw them.
    // Where the drawable is not a sprite, its place is left unused.
    std::vector<SpritePlacement> placements;
    // Of the live drawables, as the last frame drew them and then those it did not; taken in that order, a frame's
    // drawables are mostly sorted already.
    std::vector<std::uint32_t> lastOrder;
    std::vector<std::uint32_t> unseen;
    std::optional<std::uint64_t> lastOrderOf; // the arrangement of the scene
};

// The live drawables in the tree's order, and of each the sprite it is, if it is one: the many sprites are placed
// and drawn without asking each frame what they are.
struct Live {
    std::vector<const Drawable*> drawables;
    std::vector<const SpriteRenderer*> sprites;
};

// Only a live behaviour can be drawn, and none is live on an inactive object.
void FindLive(const std::vector<SceneObject*>& objects, Live& live)
{
    for (const SceneObject* object : objects) {
        if (!object->ActiveSelf())
            continue;
        for (const Behaviour* behaviour : object->BehaviourList()) {
            const auto* drawable = CachedCast<const Drawable>(behaviour);
            if (drawable && drawable->IsActiveAndEnabled()) {
                live.drawables.push_back(drawable);
                live.sprites.push_back(CachedCast<const SpriteRenderer>(drawable));
            }
        }
        FindLive(object->ChildList(), live);
    }
}

Live liveNow;
std::optional<std::uint64_t> liveVersion; // the scene's arrangement that `liveNow` lists
Queue drawQueue;
// The lists point into the engine's scene, and go with it.
[[maybe_unused]] const bool forgets = (Engine::ForgetAtEnd([] {
                                           liveNow = {};
                                           liveVersion.reset();
                                           drawQueue = {};
                                       }),
                                       true);

// Most frames rearrange nothing, and then the tree need not be walked again: the list holds no drawable that has
// been destroyed since, for that would have stopped it being live.
const Live& LiveDrawables()
{
    if (liveVersion != Scene::ArrangementVersion()) {
        liveVersion.reset();
        liveNow.drawables.clear();
        liveNow.sprites.clear();
        FindLive(Scene::Roots(), liveNow);
        liveVersion = Scene::ArrangementVersion();
    }
    return liveNow;
}

// The drawables and their objects lie all over memory, and the walk would mostly wait for them: each is asked for a
// few ahead, the drawable first and then, once it is likely at hand, its object.
constexpr std::size_t kDrawablesAhead = 8;
constexpr std::size_t kObjectsAhead = 4;

// Most of a large level's sprites are out of sight, and need not even be sorted.
void Collect(const Camera& camera, Queue& queue)
{
    const Live& all = LiveDrawables();
    const std::vector<const Drawable*>& live = all.drawables;
    if (queue.lastOrderOf != Scene::ArrangementVersion() || queue.lastOrder.size() != live.size()) {
        queue.lastOrder.resize(live.size());
        std::iota(queue.lastOrder.begin(), queue.lastOrder.end(), 0);
        queue.lastOrderOf = Scene::ArrangementVersion();
    }
    const std::vector<std::uint32_t>& order = queue.lastOrder;
    const Camera::View view = camera.CurrentView();
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    queue.placements.resize(live.size());
    queue.unseen.clear();
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k + kDrawablesAhead < order.size()) {
            const std::uint32_t ahead = order[k + kDrawablesAhead];
            if (all.sprites[ahead])
                all.sprites[ahead]->PrefetchPlaced();
            else
                __builtin_prefetch(live[ahead]);
        }
        if (k + kObjectsAhead < order.size())
            live[order[k + kObjectsAhead]]->ObjectUnchecked().PrefetchPlacement();
        const std::uint32_t i = order[k];
        const Drawable* drawable = live[i];
        // One without a sprite shows nothing.
        const SpriteRenderer* sprite = all.sprites[i];
        if (sprite) {
            queue.placements[i] = sprite->Place(view);
            if (!sprite->sprite || (!sprite->fillsView && !sprite->PlacedBounds().Overlaps(screen))) {
                queue.unseen.push_back(i);
                continue;
            }
        }
        float depth = std::numeric_limits<float>::max();
        if (drawable->sortByDepth)
            depth = -(sprite ? sprite->PlacedPoint() : view.mapping(drawable->ObjectUnchecked().Position())).y;
        queue.queued.push_back({drawable, drawable->sortingLayer.Index(), drawable->sortingOrder,
                                std::isnan(depth) ? std::numeric_limits<float>::max() : depth, i});
    }
}

// Every two differ in the order, so that this comes out as a stable sort of the tree's order would. What is taken in
// the last frame's order is mostly sorted, and little is moved; a frame that rearranged much is sorted afresh.
void Sort(Queue& queue)
{
    std::vector<Queued>& queued = queue.queued;
    std::size_t moves = 0;
    const std::size_t mostMoves = 4 * queued.size() + 64;
    for (std::size_t i = 1; i < queued.size() && moves <= mostMoves; ++i) {
        const Queued next = queued[i];
        std::size_t at = i;
        for (; at > 0 && next < queued[at - 1] && moves <= mostMoves; --at, ++moves)
            queued[at] = queued[at - 1];
        queued[at] = next;
    }
    if (moves > mostMoves)
        std::sort(queued.begin(), queued.end());
    queue.lastOrder.clear();
    for (const Queued& each : queued)
        queue.lastOrder.push_back(each.index);
    queue.lastOrder.insert(queue.lastOrder.end(), queue.unseen.begin(), queue.unseen.end());
}

void Draw(const Queue& queue, Painter& painter, const Camera& camera)
{
    // Drawing changes nothing of the scene, so the list is the one the queue was taken from; were it not, a sprite
    // would be placed again as it is drawn.
    const std::vector<const SpriteRenderer*>& sprites = LiveDrawables().sprites;
    for (std::size_t k = 0; k < queue.queued.size(); ++k) {
        if (k + kDrawablesAhead < queue.queued.size()) {
            const std::uint32_t ahead = queue.queued[k + kDrawablesAhead].index;
            if (ahead < sprites.size() && sprites[ahead])
                sprites[ahead]->PrefetchDrawn();
        }
        if (k + kObjectsAhead < queue.queued.size()) {
            const std::uint32_t ahead = queue.queued[k + kObjectsAhead].index;
            if (ahead < sprites.size() && sprites[ahead])
                sprites[ahead]->PrefetchArt();
        }
        const Queued& queued = queue.queued[k];
        Guard("Drawing the world", [&] {
            const SpriteRenderer* sprite = queued.index < sprites.size() ? sprites[queued.index] : nullptr;
            if (sprite && sprite == queued.drawable)
                sprite->Draw(painter, queue.placements[queued.index]);
            else
                queued.drawable->Draw(painter, camera);
        });
    }
}

void DrawScene(Painter& painter)
{
    if (const Handle<Camera> camera = Camera::Active()) {
        drawQueue.queued.clear();
        Guard("Drawing the world", [&] { Collect(*camera, drawQueue); });
        Sort(drawQueue);
        Draw(drawQueue, painter, *camera);
        DebugDraw::Draw(painter, *camera);
    }
    Canvas::DrawAll(painter);
}

Color Background()
{
    const Handle<Camera> camera = Camera::Active();
    return camera ? camera->background : Color{0.09f, 0.25f, 0.35f, 1};
}

// SDL's own software renderer draws on the window's surface, and keeps each streaming texture as a picture in memory
// that it locks where it is, so that it holds what was painted last. Other renderers may hand out a fresh buffer to
// lock, and cover the window's surface with their own picture.
bool IsSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::string_view(info.name) == "software";
}

} // namespace

// Without a GPU, paints straight into the window's surface, which the renderer's present puts on the screen whole.
// Where the surface is in a form that the target does not paint, or not yet of the picture's size, it paints into a
// texture that the renderer copies onto the window, stretched if need be.
class Renderer::WindowTarget final : public SoftwareTarget {
public:
    explicit WindowTarget(SDL_Renderer* renderer)
        : SoftwareTarget(false), renderer(renderer), window(SDL_RenderGetWindow(renderer)),
          isSoftware(IsSoftware(renderer))
    {
        SDL_AddEventWatch(WatchWindow, this);
    }
    ~WindowTarget() override { SDL_DelEventWatch(WatchWindow, this); }
    WindowTarget(const WindowTarget&) = delete;
    WindowTarget& operator=(const WindowTarget&) = delete;

    void DrawnOver() { painted = nullptr; }

    void End() override
    {
        if (SDL_Surface* surface = PaintableSurface())
            PaintIntoSurface(*surface);
        else
            PaintIntoTexture();
    }

private:
    // A surface made anew, for a window resized, starts out blank, and an uncovered window may have been drawn over.
    static int WatchWindow(void* self, SDL_Event* event)
    {
        auto& target = *static_cast<WindowTarget*>(self);
        if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(target.window) &&
            (event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event->window.event == SDL_WINDOWEVENT_RESIZED ||
             event->window.event == SDL_WINDOWEVENT_EXPOSED || event->window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED))
            target.isRenewed = true;
        return 1;
    }

    // The target paints opaque ARGB; the alpha that blending leaves a step short of opaque goes unread.
    SDL_Surface* PaintableSurface() const
    {
        if (!isSoftware || !window)
            return nullptr;
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        const bool fits = surface && surface->format->format == SDL_PIXELFORMAT_RGB888 && surface->w == Width() &&
                          surface->h == Height() && surface->pitch % int(sizeof(std::uint32_t)) == 0;
        return fits ? surface : nullptr;
    }

    void PaintIntoSurface(SDL_Surface& surface)
    {
        if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0)
            Fail("Cannot paint into the window: {}", SDL_GetError());
        PaintInto(static_cast<std::uint32_t*>(surface.pixels), surface.pitch / int(sizeof(std::uint32_t)),
                  HoldsLastPicture(surface.pixels));
        if (SDL_MUSTLOCK(&surface))
            SDL_UnlockSurface(&surface);
    }

    void PaintIntoTexture()
    {
        if (const Vec2 size(Width(), Height()); size != textureSize || !texture) {
            texture.reset(
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, Width(), Height()));
            textureSize = size;
            painted = nullptr;
        }
        void* rows = nullptr;
        int pitch = 0;
        if (!texture || SDL_LockTexture(texture.get(), nullptr, &rows, &pitch) != 0)
            Fail("Cannot make the frame's texture: {}", SDL_GetError());
        PaintInto(static_cast<std::uint32_t*>(rows), pitch / int(sizeof(std::uint32_t)),
                  HoldsLastPicture(texture.get()) && isSoftware);
        SDL_UnlockTexture(texture.get());
        SDL_RenderCopy(renderer, texture.get(), nullptr, nullptr);
    }

    // Whether what is about to be painted into still holds the last picture painted, which it is about to.
    bool HoldsLastPicture(const void* into)
    {
        const bool isRenewedSince = std::exchange(isRenewed, false);
        return std::exchange(painted, into) == into && !isRenewedSince;
    }

    SDL_Renderer* renderer;
    SDL_Window* window;
    bool isSoftware;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture{nullptr, SDL_DestroyTexture};
    Vec2 textureSize{0};
    // The surface's pixels or the texture that the last picture was painted into, while they still hold it.
    const void* painted = nullptr;
    bool isRenewed = false;
};

Renderer::Renderer(SDL_Renderer* windowRenderer)
{
    if (GpuTarget::CanUse(windowRenderer)) {
        target = std::make_unique<GpuTarget>(windowRenderer);
    } else {
        auto software = std::make_unique<WindowTarget>(windowRenderer);
        windowTarget = software.get();
        target = std::move(software);
    }
}

Renderer::Renderer() : target(std::make_unique<SoftwareTarget>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawnOver()
{
    if (windowTarget)
        windowTarget->DrawnOver();
}

void Renderer::DrawFrame()
{
    SpriteArt::BeginFrame();
    target->Begin(Screen::Width(), Screen::Height(), Background());
    Painter painter(*target, Screen::Size(), false);
    DrawScene(painter);
    target->End();
}

Texture Renderer::Screenshot()
{
    return Picture(Screen::Width(), Screen::Height(), Background(), DrawScene);
}

Texture Renderer::Picture(int width, int height, Color background, const std::function<void(Painter&)>& draw)
{
    Texture picture(width, height);
    SpriteArt::BeginFrame();
    SoftwareTarget memory;
    memory.Begin(width, height, background);
    Painter painter(memory, {width, height}, true);
    draw(painter);
    memory.End();
    // Blending rounds down, which can leave alpha a step short of opaque.
    std::ranges::transform(memory.Pixels(), picture.pixels.begin(),
                           [](std::uint32_t pixel) { return pixel | 0xff000000; });
    return picture;
}

} // namespace saltmarrow
