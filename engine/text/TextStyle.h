// How a text is set.
#pragma once

#include "engine/base/Math.h"
#include "engine/json/Fields.h"

namespace saltmarrow {

// Each falls back on the others for characters it lacks.
enum class Font {
    Bold,
    Medium,
    Universal // Chinese, Japanese, Korean and Cyrillic
};
ENUM_NAMES(Font, "bold", "medium", "universal")

enum class Align { Left, Center, Right };
ENUM_NAMES(Align, "left", "center", "right")

enum class VerticalAlign { Top, Middle, Bottom };
ENUM_NAMES(VerticalAlign, "top", "middle", "bottom")

// How much of the spare room lies to the left of, or above, what is aligned.
constexpr float ShareBefore(Align align)
{
    return static_cast<int>(align) / 2.0f;
}
constexpr float ShareBefore(VerticalAlign align)
{
    return static_cast<int>(align) / 2.0f;
}

struct TextStyle {
    Font font = Font::Bold;
    float size = 36;
    Align align = Align::Left;
    float lineSpacing = 1;
    bool wrap = true;
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

} // namespace saltmarrow
