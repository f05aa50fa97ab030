// Draws into memory. SDL's own software renderer is several times too slow for turned or scaled sprites.
#pragma once

#include "engine/render/RenderTarget.h"

#include <vector>

namespace saltmarrow {

class SoftwareTarget : public RenderTarget {
public:
    void Begin(int width, int height, Color background) override;
    void SetClip(const Box<int>& box) override;
    void Draw(const Raster& raster, const Box<float>& part, const Affine& toTarget, const Paint& paint) override;
    void FillBox(const Box<int>& box, Color color) override;
    void FillTriangle(const std::array<Vertex, 3>& corners) override;
    void End() override {}

    int Width() const { return whole.right; }
    int Height() const { return whole.bottom; }
    // Opaque ARGB, top row first.
    const std::vector<std::uint32_t>& Pixels() const { return pixels; }

private:
    std::uint32_t* At(int x, int y) { return pixels.data() + y * whole.right + x; }
    void Copy(const Raster& raster, const Box<float>& part, Vec2 offset, const Paint& paint);
    void Resample(const Raster& raster, const Box<float>& part, const Affine& toTarget, const Paint& paint);

    Box<int> whole;
    Box<int> clip;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> scratchRow;
};

} // namespace saltmarrow
