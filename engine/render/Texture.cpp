/*
 * Keeps a picture as packed ARGB and moves it between resources, PNG bytes and single pixels. Both
 * ways in end in AdoptSurface, which settles the format, and FromSurface, which copies the pixels.
 * Single pixels are reached through IndexOf, which wraps coordinates and turns the y axis over.
 * The raster is built on demand, and SetPixel drops it.
 */
#include "engine/render/Texture.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/render/Raster.h"
#include "engine/render/Surface.h"
#include "engine/resources/Resources.h"

#include <SDL_image.h>
#include <algorithm>

namespace saltmarrow {
namespace {

Texture FromSurface(const Surface& surface)
{
    Texture texture(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // SDL's rows run downward and y runs upward: in a picture 4 high, y = 0 reads row 3.
        const Uint32* row = RowOf(surface, surface->h - 1 - y);
        for (int x = 0; x < surface->w; ++x)
            texture.SetPixel(x, y, UnpackColor(row[x]));
    }
    return texture;
}

int Wrap(int value, int length)
{
    // The remainder takes the sign of the value: for -1 and 4 it is -1, and adding 4 makes it 3.
    return (value % length + length) % length;
}

} // namespace

Texture::Texture(int width, int height, Color fill) : width(width), height(height)
{
    // Sides of at least 1 also keep Wrap from dividing by zero.
    if (width < 1 || height < 1 || width > 16384 || height > 16384)
        Fail("A texture cannot be {} x {}", width, height);
    pixels.assign(std::size_t(width) * height, PackColor(fill));
}

Texture Texture::Load(const std::string& path)
{
    // The empty one serves a path that has its extension. The first file found decides: if it
    // cannot be decoded, the next is not tried.
    for (const char* extension : {".png", ".svg", ""}) {
        if (const auto bytes = Resources::TryReadText(path + extension))
            return FromSurface(AdoptSurface(IMG_Load_RW(OpenBytes(*bytes), 1), path));
    }
    Fail("There is no texture '{}'", path);
}

Texture Texture::DecodePng(std::span<const std::uint8_t> bytes)
{
    SDL_RWops* stream = OpenBytes({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    SDL_Surface* decoded = IMG_LoadPNG_RW(stream);
    if (stream)
        SDL_RWclose(stream);
    return FromSurface(AdoptSurface(decoded, "Cannot decode a PNG"));
}

std::vector<std::uint8_t> Texture::EncodePng() const
{
    // The surface borrows `pixels`, so freeing it leaves them alone.
    const Surface surface =
        AdoptSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_ARGB8888),
                     "Cannot encode a PNG");
    // Room for pixels that do not compress at all.
    std::vector<std::uint8_t> bytes(pixels.size() * 5 + 4096);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool isWritten = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    // The position after writing is the PNG's length, and must be read before the stream is
    // closed.
    const Sint64 length = SDL_RWtell(stream);
    SDL_RWclose(stream);
    if (!isWritten)
        Fail("Cannot encode a PNG: {}", SDL_GetError());
    return {bytes.begin(), bytes.begin() + length};
}

void Texture::SavePng(const std::string& file) const
{
    const std::vector<std::uint8_t> bytes = EncodePng();
    Files::WriteAtomically(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::size_t Texture::IndexOf(int x, int y) const
{
    return std::size_t(height - 1 - Wrap(y, height)) * width + Wrap(x, width);
}

Color Texture::GetPixel(int x, int y) const
{
    return UnpackColor(pixels[IndexOf(x, y)]);
}

void Texture::SetPixel(int x, int y, Color color)
{
    pixels[IndexOf(x, y)] = PackColor(color);
    // A copy of this texture that shares the raster keeps it.
    raster.reset();
}

const Raster& Texture::Rasterized() const
{
    if (!raster)
        raster = std::make_shared<Raster>(width, height, pixels.data(), width);
    return *raster;
}

} // namespace saltmarrow
