/*
 * Defines small value types with field lists for the JSON layer, and hashes for the integer
 * vectors. Equality and hash both use all components, so equal cells get equal hashes, as
 * unordered containers require.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/json/Fields.h"

#include <cstddef>
#include <cstdint>
#include <functional>

// The small vectors and ranges that records are made of.
namespace saltmarrow {

// Cell coordinates.
struct IntVector2 {
    int x = 0;
    int y = 0;

    bool operator==(const IntVector2&) const = default;
    std::int32_t GetHashCode() const;

    FIELDS(x, y)
};

struct IntVector3 {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const IntVector3&) const = default;
    std::int32_t GetHashCode() const;

    FIELDS(x, y, z)
};

struct FloatVector2 {
    float x = 0;
    float y = 0;

    FloatVector2() = default;
    FloatVector2(float x, float y) : x(x), y(y) {}
    // Converts implicitly, as does the operator below, so engine vectors and record vectors can be
    // assigned to each other.
    FloatVector2(const Vec2& vector) : x(vector.x), y(vector.y) {}
    operator Vec2() const { return {x, y}; }

    FIELDS(x, y)
};

struct FloatVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    FloatVector3() = default;
    FloatVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    FloatVector3(const Vec3& vector) : x(vector.x), y(vector.y), z(vector.z) {}
    operator Vec3() const { return {x, y, z}; }

    FIELDS(x, y, z)
};

struct FloatRange {
    float min = 0;
    float max = 0;

    // A uniform draw; both ends are possible.
    float GetRange() const;

    FIELDS(min, max)
};

// With min 1 and max 4 a draw gives 1, 2 or 3.
struct IntRange {
    int min = 0;
    int max = 0;

    // A uniform draw; `max` is excluded.
    int GetRange() const;

    FIELDS(min, max)
};

} // namespace saltmarrow

template <>
struct std::hash<saltmarrow::IntVector2> {
    // Going through uint32_t keeps a negative hash from being sign-extended: -1 becomes 4294967295
    // where size_t has 64 bits.
    std::size_t operator()(const saltmarrow::IntVector2& cell) const { return std::uint32_t(cell.GetHashCode()); }
};

template <>
struct std::hash<saltmarrow::IntVector3> {
    std::size_t operator()(const saltmarrow::IntVector3& cell) const { return std::uint32_t(cell.GetHashCode()); }
};
