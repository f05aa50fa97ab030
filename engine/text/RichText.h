// Takes the tags out of a text, and notes what they ask for each character.
#pragma once

#include "engine/text/TextStyle.h"

#include <optional>
#include <string>
#include <vector>

namespace saltmarrow {

struct CharacterStyle {
    Font font = Font::Bold;
    float size = 0;
    std::optional<Color> color;
    // Behind the characters.
    std::optional<Color> mark;
    bool isStruck = false;
    bool isUnderlined = false;
    // On the left, and on both sides.
    float indent = 0;
    float margin = 0;
    std::optional<std::string> link;
};

struct RichText {
    struct Character {
        char32_t code = 0;
        int style = 0;
    };

    // Percentages in indents and margins are of `width`. A tag that is unknown or malformed stays in the text.
    static RichText Parse(std::string_view text, const TextStyle& base, float width);

    std::vector<Character> characters;
    std::vector<CharacterStyle> styles;
};

} // namespace saltmarrow
