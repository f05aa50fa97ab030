/*
 * Answers questions about the machine from the system's own text files, from SDL and from the C
 * library. The text files are opened again at each call, and a missing one leads to a fallback
 * value rather than an error. The graphics details are kept here instead: they hold their defaults
 * until SetGraphics replaces them.
 */
#include "engine/platform/Device.h"

#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/time/DateTime.h"

#include <SDL.h>
#include <fmt/core.h>

#include <fstream>
#include <malloc.h>
#include <sys/utsname.h>

namespace saltmarrow {
namespace {

GraphicsInfo graphicsInfo;

// The value on the first line that starts with `label`, in one of the system's descriptions of itself.
std::optional<std::string> ReadEntry(const char* path, std::string_view label = "")
{
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(label))
            continue;
        // Skips what parts the label from the value: `PRETTY_NAME="X"` gives X without its quotes,
        // and "model name : X" gives X too. A line with nothing after the label is passed over and
        // the search goes on.
        const std::size_t start = line.find_first_not_of(" \t:=\"", label.size());
        if (start != std::string::npos)
            return line.substr(start, line.find_last_not_of(" \"") + 1 - start);
    }
    return std::nullopt;
}

double ReadNumber(const char* path, std::string_view label)
{
    return ParseDouble(Split(ReadEntry(path, label).value_or(""), ' ').front()).value_or(0);
}

} // namespace

std::string Device::Model()
{
    return ReadEntry("/sys/class/dmi/id/product_name").value_or("Unknown");
}

std::string Device::OperatingSystem()
{
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release,
                       ReadEntry("/etc/os-release", "PRETTY_NAME").value_or(system.machine));
}

int Device::UtcOffsetSeconds()
{
    return DateTime::Now().UtcOffsetSeconds();
}

int Device::ProcessorCount()
{
    return SDL_GetCPUCount();
}

std::string Device::ProcessorType()
{
    return ReadEntry("/proc/cpuinfo", "model name").value_or("Unknown");
}

int Device::ProcessorMegahertz()
{
    return RoundToInt(ReadNumber("/proc/cpuinfo", "cpu MHz"));
}

int Device::SystemMemoryMegabytes()
{
    return SDL_GetSystemRAM();
}

float Device::BatteryLevel()
{
    // Read directly: SDL would ask the desktop's power service, which can hold up a frame.
    for (const char* path : {"/sys/class/power_supply/BAT0/capacity", "/sys/class/power_supply/BAT1/capacity"}) {
        // A file that is missing or holds no number moves the search on to the next battery; 87
        // becomes 0.87.
        if (const auto percent = ParseFloat(ReadEntry(path).value_or("")))
            return *percent / 100;
    }
    return -1;
}

MemoryUsage Device::Memory()
{
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps one by one are counted in `hblkhd` and not in `arena`, so both
    // sums add them. VmRSS is given in kB, hence the 1024.
    return {.heapUsed = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd),
            .heapReserved = static_cast<std::int64_t>(heap.arena + heap.hblkhd),
            .resident = static_cast<std::int64_t>(ReadNumber("/proc/self/status", "VmRSS")) * 1024};
}

const GraphicsInfo& Device::Graphics()
{
    return graphicsInfo;
}

void Device::SetGraphics(GraphicsInfo graphics)
{
    graphicsInfo = std::move(graphics);
}

} // namespace saltmarrow
