// Vectors, rotations, rectangles and colours. Angles are degrees, and no function here gives NaN for a zero vector.
#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <limits>
#include <string_view>

namespace saltmarrow {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kFloatEpsilon = std::numeric_limits<float>::denorm_min();

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

// Unlike `std::clamp` this is defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}
// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
// `value` wrapped into [0, length). Inline, since animations call it for every object in every frame.
inline float Repeat(float value, float length)
{
    if (length <= 0)
        return 0;
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// Conversions that saturate, and give 0 for NaN. Rounding takes halves to the even neighbour.
int TruncToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int RoundToInt(double value);

float Dot(Vec2 a, Vec2 b);
float Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
float SqrMagnitude(Vec2 v);
float SqrMagnitude(Vec3 v);
float Magnitude(Vec2 v);
float Magnitude(Vec3 v);
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampMagnitude(Vec2 v, float maxLength);
// From 0 to 180.
float Angle(Vec3 a, Vec3 b);
// Positive when the cross product of `from` and `to` points along the axis.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// The same about an axis that is already of length one, which is then not made so again.
Quat AngleAboutUnitAxis(float degrees, Vec3 axis);
// Turns +z towards `forward` without rolling; no rotation for a zero vector.
Quat LookRotation(Vec3 forward);
Quat Inverse(Quat rotation);

// (x, y) is the lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 a, Vec2 b);
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// Channels from 0 to 1, not premultiplied; white unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // "#rrggbb" or "#rrggbbaa", the "#" optional; throws on anything else.
    static Color FromHex(std::string_view text);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

} // namespace saltmarrow
