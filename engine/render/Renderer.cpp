#include "engine/render/Renderer.h"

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

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

namespace saltmarrow {
namespace {

// Paints straight into the window's frame texture, so that the picture is not copied once more on its way.
class WindowSoftwareTarget final : public SoftwareTarget {
public:
    explicit WindowSoftwareTarget(SDL_Renderer* renderer)
        : SoftwareTarget(false), renderer(renderer), keepsTexturePixels(LocksInPlace(renderer))
    {
    }

    void End() override
    {
        bool holdsLastPicture = keepsTexturePixels;
        if (const Vec2 size(Width(), Height()); size != textureSize || !texture) {
            texture.reset(
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, Width(), Height()));
            textureSize = size;
            holdsLastPicture = false;
        }
        void* rows = nullptr;
        int pitch = 0;
        if (!texture || SDL_LockTexture(texture.get(), nullptr, &rows, &pitch) != 0)
            Fail("Cannot make the frame's texture: {}", SDL_GetError());
        PaintInto(static_cast<std::uint32_t*>(rows), pitch / int(sizeof(std::uint32_t)), holdsLastPicture);
        SDL_UnlockTexture(texture.get());
        SDL_RenderCopy(renderer, texture.get(), nullptr, nullptr);
    }

private:
    // Other renderers may hand out a fresh buffer to lock, but SDL's own software renderer keeps each streaming
    // texture as a picture in memory and locks the pixels where they are, so that they hold what was painted last.
    static bool LocksInPlace(SDL_Renderer* renderer)
    {
        SDL_RendererInfo info;
        return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::string_view(info.name) == "software";
    }

    SDL_Renderer* renderer;
    bool keepsTexturePixels;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture{nullptr, SDL_DestroyTexture};
    Vec2 textureSize{0};
};

struct Queued {
    const Drawable* drawable;
    int layer;
    int order;
    float depth;

    bool operator<(const Queued& other) const
    {
        return layer != other.layer   ? layer < other.layer
               : order != other.order ? order < other.order
                                      : depth < other.depth;
    }
};

// Sprites are the many, and most of a large level's need not even be sorted.
bool IsOutOfSight(const Drawable* drawable, const Camera& camera)
{
    const auto* sprite = CachedCast<const SpriteRenderer>(drawable);
    return sprite && !sprite->fillsView &&
           !sprite->ScreenBounds(camera).Overlaps(Rect::FromCorners({0, 0}, Screen::Size()));
}

// Only a live behaviour can be drawn, and none is live on an inactive object.
void FindLive(const std::vector<SceneObject*>& objects, std::vector<const Drawable*>& live)
{
    for (const SceneObject* object : objects) {
        if (!object->ActiveSelf())
            continue;
        for (const Behaviour* behaviour : object->BehaviourList()) {
            const auto* drawable = CachedCast<const Drawable>(behaviour);
            if (drawable && drawable->IsActiveAndEnabled())
                live.push_back(drawable);
        }
        FindLive(object->ChildList(), live);
    }
}

// Most frames rearrange nothing, and then the tree need not be walked again: the list holds no drawable that has
// been destroyed since, for that would have stopped it being live.
const std::vector<const Drawable*>& LiveDrawables()
{
    static std::vector<const Drawable*> live;
    static std::optional<std::uint64_t> version;
    if (version != Scene::ArrangementVersion()) {
        version.reset();
        live.clear();
        FindLive(Scene::Roots(), live);
        version = Scene::ArrangementVersion();
    }
    return live;
}

// The drawables and their objects lie all over memory, and the walk would mostly wait for them: each is asked for a
// few ahead, the drawable first and then, once it is likely at hand, its object.
constexpr std::size_t kDrawablesAhead = 8;
constexpr std::size_t kObjectsAhead = 4;

void Collect(const Camera& camera, std::vector<Queued>& queue)
{
    const std::vector<const Drawable*>& live = LiveDrawables();
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (i + kDrawablesAhead < live.size())
            __builtin_prefetch(live[i + kDrawablesAhead]);
        if (i + kObjectsAhead < live.size())
            __builtin_prefetch(&live[i + kObjectsAhead]->ObjectUnchecked());
        const Drawable* drawable = live[i];
        if (IsOutOfSight(drawable, camera))
            continue;
        const float depth = drawable->sortByDepth ? -camera.WorldToDrawPoint(drawable->ObjectUnchecked().Position()).y
                                                  : std::numeric_limits<float>::max();
        queue.push_back({drawable, drawable->sortingLayer.Index(), drawable->sortingOrder, depth});
    }
}

void DrawScene(Painter& painter)
{
    if (const Handle<Camera> camera = Camera::Active()) {
        std::vector<Queued> queue;
        Guard("Drawing the world", [&] { Collect(*camera, queue); });
        std::stable_sort(queue.begin(), queue.end());
        for (const Queued& queued : queue)
            Guard("Drawing the world", [&] { queued.drawable->Draw(painter, *camera); });
        DebugDraw::Draw(painter, *camera);
    }
    Canvas::DrawAll(painter);
}

Color Background()
{
    const Handle<Camera> camera = Camera::Active();
    return camera ? camera->background : Color{0.09f, 0.25f, 0.35f, 1};
}

std::unique_ptr<RenderTarget> TargetFor(SDL_Renderer* renderer)
{
    if (GpuTarget::CanUse(renderer))
        return std::make_unique<GpuTarget>(renderer);
    return std::make_unique<WindowSoftwareTarget>(renderer);
}

} // namespace

Renderer::Renderer(SDL_Renderer* windowRenderer) : target(TargetFor(windowRenderer)) {}

Renderer::Renderer() : target(std::make_unique<SoftwareTarget>()) {}

Renderer::~Renderer() = default;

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
