// Shows a text in its rectangle.
#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace saltmarrow {

class TextLayout;

// Rich text knows <b>, <s>, <u>, <color=#rrggbb[aa]>, <size=N|+N|-N|N%>, <mark=#rrggbb>, <indent=N|N%|Nem>,
// <margin=...>, <link="id">, <noparse> and <br>. Any other tag is shown as it stands.
class Label final : public Graphic {
public:
    // When set, the label shows this term's translation until it is given a text.
    std::string term;
    Font font = Font::Bold;
    float fontSize = 36;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    // Width of the outline; 0 is none.
    float outline = 0;
    Color outlineColor{0.231f, 0.141f, 0.086f, 1};
    float lineSpacing = 1;
    bool wrap = true;
    // A text that does not fit is set smaller, down to `minFontSize`.
    bool shrinkToFit = true;
    float minFontSize = 18;
    bool richText = true;
    FIELDS_AFTER(Graphic, text, term, font, fontSize, align, verticalAlign, outline, outlineColor, lineSpacing, wrap,
                 shrinkToFit, minFontSize, richText)

    const std::string& Text() const;
    void SetText(std::string value);
    void SetTerm(std::string value);

    // At the full font size: the width without wrapping, and the height when wrapped to the rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The id of the link under the screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;
    // Where on the screen the link's first character is.
    std::optional<Vec2> LinkPosition(std::string_view id) const;

    // Where each character with ink is drawn, on the screen before the branch's distortion: as wide as its advance, and
    // one em high about its letters.
    std::vector<Rect> GlyphBoxes() const;
    // A screen box that holds all of those, found without listing them; empty when no character has ink.
    Rect GlyphBounds() const;

    // The text as it is shown, and the local position of that layout's upper left corner.
    const TextLayout& ShownLayout() const;
    Vec2 LayoutOrigin() const;

    void Draw(Painter& painter, const BranchLook& look) const override;

private:
    struct Cache;

    // Drops whatever was derived from another text or style.
    Cache& CurrentCache() const;
    Vec2 Room() const;
    Affine LayoutToLocal(const TextLayout& shown) const;

    mutable std::string text;
    mutable std::string translatedTerm;
    mutable int translatedRevision = -1;
    mutable std::shared_ptr<Cache> cache;
};

} // namespace saltmarrow
