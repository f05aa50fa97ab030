/*
 * Implements the vector, angle, rotation, rectangle and colour helpers. The vector functions rest
 * on Direction, which gives zero for a vector too short to point anywhere, and the rotations test
 * for that zero and answer with no rotation. Angles are passed in degrees and turned into radians
 * only inside. Euler and ToEuler must keep to the same order of turns.
 */
#include "engine/base/Math.h"

#include "engine/base/Error.h"

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace saltmarrow {
namespace {

// A vector shorter than this has no direction.
constexpr float kShortestDirection = 1e-5f;

template <class Vec>
Vec Direction(Vec v)
{
    const float length = glm::length(v);
    return length > kShortestDirection ? v / length : Vec(0);
}

template <class Vec>
Vec Shortened(Vec v, float maxLength)
{
    return glm::length(v) > maxLength ? Direction(v) * maxLength : v;
}

} // namespace

float InverseLerp(float from, float to, float value)
{
    // Equal ends would divide by zero. The ends may also run downwards: from 20 to 10, the value
    // 15 gives 0.5.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep)
{
    // Lands exactly on the target once it is within a step, so it does not swing around it: from 5
    // to 0 by steps of 2 gives 3, 1, 0.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return Distance(from, to) <= maxStep ? to : from + Direction(to - from) * maxStep;
}

int TruncToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a number outside the range of int is undefined in C++, so both are dealt with
    // first: NaN gives 0, and 3e9 the largest int.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value)
{
    return TruncToInt(std::floor(value));
}

int CeilToInt(double value)
{
    return TruncToInt(std::ceil(value));
}

int RoundToInt(double value)
{
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return TruncToInt(std::nearbyint(value));
}

float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}

float Dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Cross(Vec3 a, Vec3 b)
{
    return glm::cross(a, b);
}

float SqrMagnitude(Vec2 v)
{
    return Dot(v, v);
}

float SqrMagnitude(Vec3 v)
{
    return Dot(v, v);
}

float Magnitude(Vec2 v)
{
    return std::sqrt(Dot(v, v));
}

float Magnitude(Vec3 v)
{
    return std::sqrt(Dot(v, v));
}

float Distance(Vec2 a, Vec2 b)
{
    return Magnitude(a - b);
}

float Distance(Vec3 a, Vec3 b)
{
    return Magnitude(a - b);
}

Vec2 Normalized(Vec2 v)
{
    return Direction(v);
}

Vec3 Normalized(Vec3 v)
{
    return Direction(v);
}

Vec2 ClampMagnitude(Vec2 v, float maxLength)
{
    return Shortened(v, maxLength);
}

float Angle(Vec3 a, Vec3 b)
{
    a = Direction(a);
    b = Direction(b);
    if (a == Vec3(0) || b == Vec3(0))
        return 0;
    // Unlike an arc cosine, atan2 stays exact for tiny angles and needs no clamped input. Rounding
    // could take the result just past 180, hence the limit.
    return std::min(std::atan2(Magnitude(Cross(a, b)), Dot(a, b)) * kRadToDeg, 180.0f);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    const float angle = Angle(from, to);
    // Opposite vectors have a cross product of zero, which counts as positive.
    return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
}

Quat Euler(Vec3 degrees)
{
    // The rightmost turn acts first: roll about kForward, then pitch about kRight, then yaw about
    // kUp.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation)
{
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);

    // Pointing straight up or down, yaw and roll are the same turn; call it yaw.
    const bool isVertical = level < 1e-4f;
    // The level part is not negative, so pitch stays within 90 degrees either way. Euler angles of
    // (100, 0, 0) therefore come back as (80, 180, 180), which is the same rotation.
    const float pitch = std::atan2(-forward.y, level);
    const float yaw = isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    // Pitch scales right.y and up.y alike, so it cancels out here.
    const float roll = isVertical ? 0 : std::atan2(right.y, up.y);
    return {Repeat(pitch * kRadToDeg, 360), Repeat(yaw * kRadToDeg, 360), Repeat(roll * kRadToDeg, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 direction = Direction(axis);
    if (direction == Vec3(0))
        return kNoRotation;
    return AngleAboutUnitAxis(degrees, direction);
}

Quat AngleAboutUnitAxis(float degrees, Vec3 axis)
{
    // A quaternion holds the cosine and sine of half the angle. The axis must have length 1, or
    // the result is no pure rotation.
    const float half = degrees * kDegToRad / 2;
    return {std::cos(half), axis * std::sin(half)};
}

Quat LookRotation(Vec3 forward)
{
    if (Direction(forward) == Vec3(0))
        return kNoRotation;
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return Euler(Vec3(pitch, std::atan2(forward.x, forward.z), 0) * kRadToDeg);
}

Quat Inverse(Quat rotation)
{
    // The conjugate is the inverse only for a quaternion of unit length.
    return glm::conjugate(rotation);
}

Rect Rect::FromCorners(Vec2 a, Vec2 b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

bool Rect::Contains(Vec2 point) const
{
    // The left and bottom edges belong to the rectangle, the right and top ones do not, so a point
    // on a shared edge lies in only one of two neighbours.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    const float right = std::min(x + width, other.x + other.width);
    const float top = std::min(y + height, other.y + other.height);
    // Rectangles that do not meet give a size of zero instead of a negative one, and Contains is
    // then false for every point.
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

Color Color::FromHex(std::string_view text)
{
    const std::string_view digits = text.starts_with('#') ? text.substr(1) : text;
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit, so it must have reached the end.
    // At most 8 digits fit the 32 bits.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end)
        Fail("'{}' is not a colour such as #ffd34d", text);
    // Six digits mean opaque: ffd34d becomes ffd34dff.
    if (digits.size() == 6)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace saltmarrow
