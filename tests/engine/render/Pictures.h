// Looking at pixels in tests.
#pragma once

#include "engine/render/Raster.h"
#include "engine/render/Texture.h"

#include <fmt/core.h>

#include <cstdlib>

namespace saltmarrow {

// The mask drops alpha, so colours that differ only in their opacity give the same text.
inline std::string HexAt(const Texture& picture, int x, int y)
{
    return fmt::format("#{:06x}", PackColor(picture.GetPixel(x, y)) & 0xffffff);
}

// Compares the packed colours whole, alpha included, so unlike HexAt it does not count a
// translucent pixel as its opaque colour. Only exact matches count: blended edge pixels are left
// out.
inline int CountPixels(const Texture& picture, std::string_view hex)
{
    const std::uint32_t wanted = PackColor(Color::FromHex(hex));
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x)
            count += PackColor(picture.GetPixel(x, y)) == wanted;
    }
    return count;
}

// Saves the picture when SALTMARROW_SHOTS names a folder.
inline void KeepForViewing(const Texture& picture, std::string_view name)
{
    if (const char* folder = std::getenv("SALTMARROW_SHOTS"))
        picture.SavePng(fmt::format("{}/{}.png", folder, name));
}

} // namespace saltmarrow
