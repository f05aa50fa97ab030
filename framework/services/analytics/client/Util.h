// Small helpers of the analytics client.
#pragma once

#include "engine/base/Math.h"
#include "framework/app/util/TimeUtils.h"

#include <cmath>

namespace saltmarrow::tolvane::analytics {

class Util {
public:
    // Whole seconds since 1970, UTC.
    static std::int64_t GetTime() { return TimeUtils::GetEpochTimestamp(); }
    static std::int64_t GetTimestampFromDateTime(const DateTime& time) { return TimeUtils::ToEpochSeconds(time); }

    // Gives the cell's centre. The left and top values are the outer edges of cell (0, 0), and
    // rows run downwards: with left 0, top 10, size 2 and spacing 1, cell (1, 1) lies at (4, 6,
    // 0).
    static Vec3 GetPositionForGridIndex(int x, int y, float left, float top, float cubeSize, float spacing)
    {
        const float step = cubeSize + spacing;
        return {left + step * static_cast<float>(x) + cubeSize / 2, top - step * static_cast<float>(y) - cubeSize / 2,
                0};
    }

    // With GetMaxForRange, a range of 5 around 10 gives 8 to 12. An even range leans upwards: 4
    // around 10 gives 9 to 12.
    static int GetMinForRange(int range, int center) { return static_cast<int>(std::ceil(center - (range - 1) / 2.0)); }
    static int GetMaxForRange(int range, int center) { return static_cast<int>(std::ceil(center + (range - 1) / 2.0)); }
    // Swaps the low 32 bits and drops the upper half: 0x11223344 becomes 0x44332211.
    static std::uint32_t SwapEndianness(std::uint64_t x) { return __builtin_bswap32(static_cast<std::uint32_t>(x)); }
};

} // namespace saltmarrow::tolvane::analytics
