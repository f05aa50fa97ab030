// Ownership of SDL's pictures in memory.
#pragma once

#include <SDL.h>
#include <memory>
#include <string_view>

namespace saltmarrow {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Takes over what SDL has just made, as ARGB. Null throws SDL's reason, after `what`.
Surface AdoptSurface(SDL_Surface* made, std::string_view what);
// The stream reads the bytes where they are.
SDL_RWops* OpenBytes(std::string_view bytes);

inline const Uint32* RowOf(const Surface& surface, int y)
{
    return static_cast<const Uint32*>(surface->pixels) + y * (surface->pitch / 4);
}

} // namespace saltmarrow
