// The real clock and the engine clock, as they stand for the current frame.
#pragma once

#include <cstdint>

namespace saltmarrow {

class Time {
public:
    // Seconds of this frame and since the start. Time spent paused is in neither.
    static float RealDelta();
    static double RealNow();

    // The same, multiplied by the engine's scale, which tutorials stop.
    static float EngineDelta();
    static double EngineNow();
    static float EngineScale();
    static void SetEngineScale(float scale);

    static std::int64_t FrameCount();

    // For the frame loop.
    static void BeginFrame(float realSeconds);
    static void Reset();
};

} // namespace saltmarrow
