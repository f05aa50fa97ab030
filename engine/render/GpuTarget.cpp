/*
 * Draws a raster as a textured quad, uploading it first when it has no slot yet. `Draw` asks
 * `Upload` for the slot, `Upload` has `Allocate` find room on a page, and `DrawQuad` turns the
 * slot into page coordinates. `Begin` must come first in a frame, since it sets the blend mode
 * that boxes and triangles rely on, and `End` counts the frames by which unused slots are dropped.
 * Textures blend as premultiplied colours, boxes and triangles as straight ones.
 */
#include "engine/render/GpuTarget.h"

#include "engine/base/Error.h"

#include <algorithm>

namespace saltmarrow {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestSharedSide = 400;
constexpr int kFramesKeptUnused = 120;

SDL_BlendMode PremultipliedBlend()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Takes alpha from the top byte: 0x80FF4020 gives r 0xFF, g 0x40, b 0x20, a 0x80.
SDL_Color ToSdl(std::uint32_t argb)
{
    return {Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24)};
}

SDL_Rect ToSdl(const Box<int>& box)
{
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

void SetDrawColor(SDL_Renderer* renderer, Color color)
{
    const SDL_Color bytes = ToSdl(PackColor(color));
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
}

} // namespace

bool GpuTarget::CanUse(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    // Setting the blend mode is itself the test for whether the renderer supports it. The mode
    // stays set until `Begin` replaces it.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) &&
           info.max_texture_width >= Raster::kMaxSide + 2 * Raster::kMargin + 1 &&
           SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0;
}

void GpuTarget::Begin(int, int, Color background)
{
    // `Painter` starts with the whole area as its clip and does not send that, so the target has
    // to start unclipped.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SetDrawColor(renderer, background.WithAlpha(1));
    SDL_RenderClear(renderer);
}

void GpuTarget::SetClip(const Box<int>& box)
{
    const SDL_Rect rect = ToSdl(box);
    SDL_RenderSetClipRect(renderer, &rect);
}

void GpuTarget::Draw(const Raster& raster, const Box<float>& part, const Affine& toTarget, const Paint& paint)
{
    DrawQuad(Upload(raster, false), part, toTarget, paint.color);
    // The silhouette goes over the tinted raster: with alpha 0.8 and overlay 0.5 it is drawn at
    // 0.4.
    if (paint.overlay > 0)
        DrawQuad(Upload(raster, true), part, toTarget, Color{}.WithAlpha(paint.color.a * paint.overlay));
}

void GpuTarget::DrawQuad(const Slot& slot, const Box<float>& part, const Affine& toTarget, Color color)
{
    const SDL_Color tint = ToSdl(Premultiply(PackColor(color)));
    const auto vertex = [&](float x, float y) {
        const Vec2 position = toTarget({x, y});
        // Raster pixel (0, 0) lies a margin in from the slot's corner, so a part that starts at
        // -0.5 still reads the raster's own margin and not a neighbour on the page.
        const Vec2 uv = (slot.corner + Vec2(x, y) + float(Raster::kMargin)) / slot.pageSize;
        return SDL_Vertex{{position.x, position.y}, tint, {uv.x, uv.y}};
    };
    const SDL_Vertex vertices[] = {vertex(part.left, part.top), vertex(part.right, part.top),
                                   vertex(part.right, part.bottom), vertex(part.left, part.bottom)};
    constexpr int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, slot.page.get(), vertices, 4, indices, 6);
}

void GpuTarget::FillBox(const Box<int>& box, Color color)
{
    const SDL_Rect rect = ToSdl(box);
    SetDrawColor(renderer, color);
    SDL_RenderFillRect(renderer, &rect);
}

void GpuTarget::FillTriangle(const std::array<Vertex, 3>& corners)
{
    SDL_Vertex vertices[3];
    std::ranges::transform(corners, vertices, [](const Vertex& corner) {
        // Not premultiplied, because without a texture the renderer's own blend mode applies,
        // which multiplies by alpha itself.
        return SDL_Vertex{{corner.position.x, corner.position.y}, ToSdl(PackColor(corner.color)), {}};
    });
    SDL_RenderGeometry(renderer, nullptr, vertices, 3, nullptr, 0);
}

void GpuTarget::End()
{
    SDL_RenderSetClipRect(renderer, nullptr);
    // Checked on every 30th frame, so a slot goes 121 to 150 frames after its last use. Its room
    // on the page is not handed out again; the texture is freed once neither a slot nor `openPage`
    // holds it.
    if (++frame % 30 == 0)
        std::erase_if(slots, [&](const auto& entry) { return frame - entry.second.lastUsed > kFramesKeptUnused; });
}

const GpuTarget::Slot& GpuTarget::Upload(const Raster& raster, bool asSilhouette)
{
    // Two keys to a raster: id 7 has its colours under 14 and its silhouette under 15. Pixels are
    // copied when the slot is filled, so later changes under the same id would not show.
    Slot& slot = slots[raster.Id() * 2 + asSilhouette];
    if (!slot.page) {
        const int width = raster.Stride();
        const int height = raster.Height() + 2 * Raster::kMargin;
        // Starts at the top left of the margin. Whole strides are uploaded, so the rows can be
        // read as one block.
        const std::uint32_t* pixels = raster.Row(-Raster::kMargin) - Raster::kMargin;
        std::vector<std::uint32_t> white;
        // Alpha is copied into all four bytes, which is premultiplied white: 0x80402010 becomes
        // 0x80808080.
        if (asSilhouette) {
            white.resize(std::size_t(width) * height);
            std::transform(pixels, pixels + white.size(), white.begin(),
                           [](std::uint32_t pixel) { return (pixel >> 24) * 0x01010101; });
            pixels = white.data();
        }
        slot = Allocate(width, height);
        const SDL_Rect area{int(slot.corner.x), int(slot.corner.y), width, height};
        SDL_UpdateTexture(slot.page.get(), &area, pixels, width * sizeof *pixels);
    }
    // Must follow the upload, as assigning the new slot resets `lastUsed` to 0.
    slot.lastUsed = frame;
    return slot;
}

GpuTarget::Slot GpuTarget::Allocate(int width, int height)
{
    if (std::max(width, height) > kLargestSharedSide)
        return {NewPage(width, height), {width, height}};
    // With widths of 400, the third would end at 1200, past 1024, so it opens a new shelf below
    // the tallest raster of this one. This comes before the height test, which needs the new
    // `shelfY`.
    if (shelfX + width > kPageSide) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    if (!openPage || shelfY + height > kPageSide) {
        // The full page lives on through the slots that share it.
        openPage = NewPage(kPageSide, kPageSide);
        shelfX = shelfY = shelfHeight = 0;
    }
    const Slot slot{openPage, Vec2(kPageSide), {shelfX, shelfY}};
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return slot;
}

std::shared_ptr<SDL_Texture> GpuTarget::NewPage(int width, int height) const
{
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture)
        Fail("Cannot make a texture of {} x {}: {}", width, height, SDL_GetError());
    SDL_SetTextureBlendMode(texture, PremultipliedBlend());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, SDL_DestroyTexture};
}

} // namespace saltmarrow
