/*
 * Turns parsed characters into glyphs with a face and an advance, then builds the lines one after
 * another. `FillLine` places glyphs from the left and finds where the line ends; `FinishLine` then
 * knows its width and can align it and set its height. Each line's top depends on the line before,
 * so they have to be finished in order.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Lists.h"
#include "engine/text/Typeface.h"

namespace saltmarrow {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200b;
// So that a text still fits a rectangle that was sized to it.
constexpr float kRoundingSlack = 0.05f;
constexpr std::u32string_view kNeverFirst =
    U",.!?:;)]}%…、。，．！？：；）］｝」』】〉》〕”’・ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([{（［｛「『【〈《〔“‘";

bool IsBlank(char32_t code)
{
    return code <= ' ' || code == kZeroWidthSpace || code == U'\u3000';
}

// Chinese and Japanese put no blanks between words; Korean does.
bool IsUnspaced(char32_t code)
{
    return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xfaff) ||
           (code >= 0xff00 && code <= 0xffef) || (code >= 0x20000 && code <= 0x3ffff);
}

// "well-known" may break after its hyphen, but "-5" may not, as '5' comes before 'A'. Next to a
// Chinese or Japanese character a break is free unless it would strand a closing mark or an
// opening bracket.
bool CanBreakBetween(char32_t before, char32_t after)
{
    if (IsBlank(before))
        return true;
    if (IsUnspaced(before) || IsUnspaced(after))
        return !Contains(kNeverFirst, after) && !Contains(kNeverLast, before);
    return (before == '-' || before == U'—') && after >= 'A';
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float width) : base(style), width(width)
{
    RichText parsed = RichText::Parse(text, style, width);
    styles = std::move(parsed.styles);
    glyphs.reserve(parsed.characters.size());
    for (const auto [code, styleIndex] : parsed.characters) {
        Glyph& glyph = glyphs.emplace_back(Glyph{code == '\t' ? U' ' : code, styleIndex});
        // Newlines, other control characters and the zero width space keep a null face and no
        // advance, but stay in the list so that indices still match the characters.
        if (glyph.code >= ' ' && glyph.code != kZeroWidthSpace) {
            glyph.face = &Typeface::For(StyleOf(glyph).font, glyph.code);
            glyph.advance = glyph.face->Advance(glyph.code) * StyleOf(glyph).size;
        }
    }
    for (std::size_t first = 0; first < glyphs.size();) {
        const std::size_t end = FillLine(first);
        FinishLine(first, end);
        first = end;
    }
}

std::size_t TextLayout::FillLine(std::size_t first)
{
    float pen = 0;
    std::size_t lastBreak = first;
    bool hasInk = false;
    for (std::size_t i = first; i < glyphs.size(); ++i) {
        Glyph& glyph = glyphs[i];
        const CharacterStyle& style = StyleOf(glyph);
        if (i > first && glyph.face && glyph.face == glyphs[i - 1].face)
            pen += glyph.face->Kerning(glyphs[i - 1].code, glyph.code) * style.size;
        // The indent is a least position, not a step: with an indent of 40, a pen at 10 jumps to
        // 40 and a pen at 60 stays.
        glyph.x = std::max(pen, style.indent + style.margin);
        pen = glyph.x + glyph.advance;
        if (glyph.code == '\n')
            return i + 1;
        // Blanks hang over the end of the line, and a line takes at least one character.
        if (IsBlank(glyph.code) || !std::exchange(hasInk, true))
            continue;
        if (CanBreakBetween(glyphs[i - 1].code, glyph.code))
            lastBreak = i;
        if (base.wrap && pen > width - style.margin + kRoundingSlack) {
            // `lastBreak` still at `first` means that no break was found, so the word is cut
            // before glyph `i`. An earlier inked glyph has been passed by then, so the line is not
            // empty.
            splitsAWord |= lastBreak == first;
            return lastBreak == first ? i : lastBreak;
        }
    }
    return glyphs.size();
}

void TextLayout::FinishLine(std::size_t first, std::size_t end)
{
    float lineWidth = 0;
    float em = 0;
    for (std::size_t i = first; i < end; ++i) {
        const Glyph& glyph = glyphs[i];
        // Blanks count for the height though not for the width, so a line with nothing but a
        // newline still has its full height.
        em = std::max(em, StyleOf(glyph).size);
        if (!IsBlank(glyph.code))
            lineWidth = glyph.x + glyph.advance + StyleOf(glyph).margin;
    }
    for (std::size_t i = first; i < end; ++i) {
        glyphs[i].x += AlignmentShift(lineWidth);
        glyphs[i].line = Count(lines);
    }
    // With lines of size 20, each 25 high, a spacing of 1.2 puts the second line's top at 30, and
    // a spacing of 1 at 25.
    const float top = lines.empty() ? 0 : LerpUnclamped(lines.back().top, lines.back().bottom, base.lineSpacing);
    lines.push_back({top, top + em * kAscent, top + em * kLineHeight});
    size = {std::max(size.x, lineWidth), lines.back().bottom};
}

float TextLayout::AlignmentShift(float lineWidth) const
{
    // With a share of 0.5, a line of 120 in a width of 200 moves 40 to the right, and one of 220
    // moves 10 to the left.
    return (width - lineWidth) * ShareBefore(base.align);
}

Rect TextLayout::BoxOf(const Glyph& glyph) const
{
    const Line& line = lines[glyph.line];
    return {glyph.x, line.top, glyph.advance, line.bottom - line.top};
}

float TextLayout::CaretX(std::size_t index) const
{
    if (glyphs.empty())
        return AlignmentShift(0);
    return index < glyphs.size() ? glyphs[index].x : glyphs.back().x + glyphs.back().advance;
}

} // namespace saltmarrow
