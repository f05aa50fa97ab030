// Draws through an accelerated SDL renderer, which batches what comes from the same atlas page.
#pragma once

#include "engine/render/RenderTarget.h"

#include <SDL.h>
#include <memory>
#include <unordered_map>

namespace saltmarrow {

class GpuTarget final : public RenderTarget {
public:
    explicit GpuTarget(SDL_Renderer* renderer) : renderer(renderer) {}

    static bool CanUse(SDL_Renderer* renderer);

    void Begin(int width, int height, Color background) override;
    void SetClip(const Box<int>& box) override;
    void Draw(const Raster& raster, const Box<float>& part, const Affine& toTarget, const Paint& paint) override;
    void FillBox(const Box<int>& box, Color color) override;
    void FillTriangle(const std::array<Vertex, 3>& corners) override;
    void End() override;

private:
    // A page is freed with the last slot on it.
    struct Slot {
        std::shared_ptr<SDL_Texture> page;
        Vec2 pageSize{0};
        Vec2 corner{0};
        std::int64_t lastUsed = 0;
    };

    const Slot& Upload(const Raster& raster, bool asSilhouette);
    Slot Allocate(int width, int height);
    std::shared_ptr<SDL_Texture> NewPage(int width, int height) const;
    void DrawQuad(const Slot& slot, const Box<float>& part, const Affine& toTarget, Color color);

    SDL_Renderer* renderer;
    std::unordered_map<std::uint64_t, Slot> slots;
    std::int64_t frame = 0;
    // The page being filled, shelf by shelf.
    std::shared_ptr<SDL_Texture> openPage;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

} // namespace saltmarrow
