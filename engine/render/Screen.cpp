/*
 * Keeps one picture size for the whole program, which the getters hand out and `SetSize` replaces.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace saltmarrow {
namespace {

int screenWidth = 1280;
int screenHeight = 720;

} // namespace

int Screen::Width()
{
    return screenWidth;
}

int Screen::Height()
{
    return screenHeight;
}

Vec2 Screen::Size()
{
    return {screenWidth, screenHeight};
}

void Screen::SetSize(int width, int height)
{
    // A side below 1 becomes 1.
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

} // namespace saltmarrow
