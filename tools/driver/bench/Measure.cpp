/*
 * Reads the kernel's clocks and process status files, prints figures one a line, and gathers
 * samples of frame times. A FrameMeter hooks itself into the session's frame events: the start of
 * a frame notes the thread's processor time, the end stores the difference in `logic`, and only
 * then draws, so that the drawing does not count as logic.
 */
#include "tools/driver/bench/Measure.h"

#include "engine/base/Error.h"
#include "tools/driver/Session.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <numeric>

namespace saltmarrow::driver {
namespace {

double Milliseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

} // namespace

void PrintFigure(std::string_view name, double value, std::string_view unit)
{
    fmt::print("{} {:.2f} {}\n", name, value, unit);
    std::fflush(stdout);
}

double WallMilliseconds()
{
    return Milliseconds(CLOCK_MONOTONIC);
}

double ThreadMilliseconds()
{
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double MemoryMiB(const std::string& process, std::string_view field)
{
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        // The + 1 skips the colon after the name; stod passes over the blanks and stops before the
        // unit, kB, which becomes MiB.
        if (line.starts_with(field))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    Fail("the process {} has no {}", process, field);
}

double Samples::Percentile(int percent) const
{
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    // Rounds the rank up: nine samples at 50 percent give (8 * 50 + 99) / 100 = 4, the middle one.
    // Without samples, at() throws.
    return sorted.at(((sorted.size() - 1) * percent + 99) / 100);
}

double Samples::Sum() const
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

FrameMeter::FrameMeter(Session& session, int framesPerDrawing) : framesPerDrawing(framesPerDrawing)
{
    session.frameBegins.Add({this, &FrameMeter::BeginFrame});
    session.frameEnded.Add({this, &FrameMeter::EndFrame});
}

void FrameMeter::BeginFrame()
{
    frameStart = ThreadMilliseconds();
}

void FrameMeter::EndFrame()
{
    const double logicEnd = ThreadMilliseconds();
    logic.values.push_back(logicEnd - frameStart);
    if (++frames % framesPerDrawing != 0)
        return;
    // On the wall clock, since the drawing is shared out among threads.
    const double drawingStart = WallMilliseconds();
    renderer.DrawFrame();
    drawing.values.push_back(WallMilliseconds() - drawingStart);
}

} // namespace saltmarrow::driver
