// A picture whose pixels are read and written one by one.
#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace saltmarrow {

class Raster;

// Pixel (0, 0) is the lower left one, and coordinates outside the picture wrap around.
class Texture {
public:
    Texture(int width, int height, Color fill = {0, 0, 0, 0});

    // A PNG or SVG resource; the extension may be left out. Throws when it is missing or unreadable.
    static Texture Load(const std::string& path);
    // Throws when the bytes are not a PNG.
    static Texture DecodePng(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> EncodePng() const;
    void SavePng(const std::string& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Color GetPixel(int x, int y) const;
    // Shows at the next drawn frame.
    void SetPixel(int x, int y, Color color);

    const Raster& Rasterized() const;

private:
    friend class Renderer;

    std::size_t IndexOf(int x, int y) const;

    int width;
    int height;
    // ARGB, not premultiplied, top row first.
    std::vector<std::uint32_t> pixels;
    mutable std::shared_ptr<const Raster> raster;
};

} // namespace saltmarrow
