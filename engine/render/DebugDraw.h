// Lines in the world for developers, drawn over it.
#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace saltmarrow {

class Camera;
class Painter;

class DebugDraw {
public:
    struct Segment {
        Vec3 from{0};
        Vec3 to{0};
        Color color;
        float secondsLeft = 0;
    };

    // With no duration the line lasts this frame.
    static void Line(Vec3 from, Vec3 to, Color color = {}, float seconds = 0);
    static const std::vector<Segment>& Lines();

    // For the frame loop.
    static void BeginFrame(float seconds);
    static void Draw(Painter& painter, const Camera& camera);
    static void Reset();
};

} // namespace saltmarrow
