/*
 * Keeps debug lines in one shared list: Line adds to it, BeginFrame ages it, and Draw paints what
 * is left through the camera given.
 */
#include "engine/render/DebugDraw.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace saltmarrow {
namespace {

std::vector<DebugDraw::Segment> segments;

} // namespace

void DebugDraw::Line(Vec3 from, Vec3 to, Color color, float seconds)
{
    segments.push_back({from, to, color, seconds});
}

const std::vector<DebugDraw::Segment>& DebugDraw::Lines()
{
    return segments;
}

void DebugDraw::BeginFrame(float seconds)
{
    for (Segment& segment : segments)
        segment.secondsLeft -= seconds;
    // A line added with 0 seconds stays until the next BeginFrame, so it shows if Draw comes
    // before that.
    std::erase_if(segments, [](const Segment& segment) { return segment.secondsLeft <= 0; });
}

void DebugDraw::Draw(Painter& painter, const Camera& camera)
{
    for (const Segment& segment : segments)
        painter.DrawLine(camera.WorldToDrawPoint(segment.from), camera.WorldToDrawPoint(segment.to), segment.color, 2);
}

void DebugDraw::Reset()
{
    segments.clear();
}

} // namespace saltmarrow
