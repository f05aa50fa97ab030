// The benchmark's clocks and gauges.
#pragma once

#include "engine/base/Handle.h"
#include "engine/render/Renderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace saltmarrow::driver {

class Session;

// One line of the benchmark's output.
void PrintFigure(std::string_view name, double value, std::string_view unit);

double WallMilliseconds();
// The processor time of this thread, which other programs on the machine do not add to.
double ThreadMilliseconds();
// A line of /proc/PROCESS/status, such as "VmRSS".
double MemoryMiB(const std::string& process, std::string_view field);

struct Samples {
    std::vector<double> values;

    double Percentile(int percent) const;
    double Sum() const;
    double Mean() const { return Sum() / values.size(); }
};

// While it lives, it times the logic of the session's frames, and draws and times every so many of them.
class FrameMeter : public Tracked {
public:
    explicit FrameMeter(Session& session, int framesPerDrawing = 1);

    void Reset() { logic = drawing = {}; }

    Samples logic;
    Samples drawing;

private:
    void BeginFrame();
    void EndFrame();

    Renderer renderer;
    int framesPerDrawing;
    int frames = 0;
    double frameStart = 0;
};

} // namespace saltmarrow::driver
