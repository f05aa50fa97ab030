// Readings of the machine that the game runs on. What the system does not tell is zero or "Unknown".
#pragma once

#include <cstdint>
#include <string>

namespace saltmarrow {

struct GraphicsInfo {
    std::string name = "Unknown";
    std::string api = "Null";
    std::string vendor = "Unknown";
    std::string version = "Unknown";
    int memoryMegabytes = 0;
    bool multiThreaded = false;
    int shaderLevel = 0;
};

struct MemoryUsage { // bytes
    std::int64_t heapUsed = 0;
    std::int64_t heapReserved = 0;
    std::int64_t resident = 0;
    std::int64_t textures = 0;
};

class Device {
public:
    static std::string Model();
    static std::string OperatingSystem();
    static int UtcOffsetSeconds(); // positive east of Greenwich

    static int ProcessorCount();
    static std::string ProcessorType();
    static int ProcessorMegahertz();
    static int SystemMemoryMegabytes();
    static float BatteryLevel(); // 0 to 1, or -1 without a battery
    static MemoryUsage Memory();

    static const GraphicsInfo& Graphics();
    // Told by the window once it has its renderer.
    static void SetGraphics(GraphicsInfo graphics);
};

} // namespace saltmarrow
