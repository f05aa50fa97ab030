/*
 * Turns SDL's raw pictures into owned ARGB ones, and bytes in memory into streams that SDL can
 * read.
 */
#include "engine/render/Surface.h"

#include "engine/base/Error.h"

namespace saltmarrow {

Surface AdoptSurface(SDL_Surface* made, std::string_view what)
{
    Surface surface(made);
    // The conversion reads `made` before `reset` frees it.
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        surface.reset(SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface)
        Fail("{}: {}", what, SDL_GetError());
    return surface;
}

SDL_RWops* OpenBytes(std::string_view bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace saltmarrow
