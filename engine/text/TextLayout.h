// A text broken into lines, with a place for every character. Positions count from the upper left, y down.
#pragma once

#include "engine/text/RichText.h"

namespace saltmarrow {

class Typeface;

class TextLayout {
public:
    // A line's height and the part of it above the baseline, in ems. They put capitals in the middle of the line.
    static constexpr float kLineHeight = 1.25f;
    static constexpr float kAscent = 0.98f;

    // One for each character that is left once the tags are out.
    struct Glyph {
        char32_t code = 0;
        int style = 0;
        // Null for a character that takes no room.
        Typeface* face = nullptr;
        float x = 0;
        float advance = 0;
        int line = 0;
    };
    struct Line {
        float top = 0, baseline = 0, bottom = 0;
    };

    // Lines are aligned within `width`, and wrapped to it if the style says so.
    TextLayout(std::string_view text, const TextStyle& style, float width);

    // The longest line, and the height of them all.
    Vec2 Size() const { return size; }
    // A word was too long for a line of its own.
    bool SplitsAWord() const { return splitsAWord; }
    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    const std::vector<Line>& Lines() const { return lines; }
    const CharacterStyle& StyleOf(const Glyph& glyph) const { return styles[glyph.style]; }
    // As wide as its advance and as high as its line.
    Rect BoxOf(const Glyph& glyph) const;
    // Where a caret stands before the character of that index, or after the last.
    float CaretX(std::size_t index) const;

private:
    // Places glyphs from `first` on, and returns the index of the first that belongs to the next line.
    std::size_t FillLine(std::size_t first);
    void FinishLine(std::size_t first, std::size_t end);
    float AlignmentShift(float lineWidth) const;

    TextStyle base;
    float width;
    std::vector<CharacterStyle> styles;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    Vec2 size{0};
    bool splitsAWord = false;
};

} // namespace saltmarrow
