// What a branch of the interface draws, as a player sees it. The fading under panels, the parts that keep apart and the
// driver's screen check all read this one listing, so that they agree on what is seen and where.
#pragma once

#include "engine/render/Affine.h"
#include "engine/scene/SceneFwd.h"

#include <vector>

namespace saltmarrow {

class Image;
class Label;
class ScrollView;

// Fainter than this, a thing is fading in or out and reads as nothing.
inline constexpr float kSeenAlpha = 0.25f;

// Whether the image draws a picture: a sprite, a texture or a solid colour, and not a frame about a hole.
bool IsPicture(const Image& image);

// A box that holds all the boxes; empty for none.
Rect BoundsOf(const std::vector<Rect>& boxes);

// Whether the hiding that a thing of the world does under panels counts. What places things, or judges whether they
// should hide, reads them as if seen, so that hiding neither moves them nor brings them back.
enum class Fading { Ignored, Counted };

// A picture or a text, as the canvas draws it: its looks and clips, from its canvas down, are applied to it.
struct DrawnPiece {
    const SceneObject* object = nullptr;
    // One of the two.
    const Label* label = nullptr;
    const Image* image = nullptr;
    // The picture's rectangle, or a box about the text's glyphs, on the screen and not yet clipped.
    Rect bounds;
    // What the canvas lets through there.
    Rect clip;
    // How its branch is moved on the screen, as a button is pressed in.
    Affine distortion;
    // Its colour's, with the tint of its branch.
    float alpha = 1;
    // The object that narrowed the clip last, and whether that scrolls its content.
    const SceneObject* clipper = nullptr;
    const ScrollView* scroller = nullptr;

    // The box of each glyph of a text with ink, or the picture's rectangle, not yet clipped.
    std::vector<Rect> Boxes() const;
    // The same, each cut to the clip; those left empty go. They take the place of what `into` held.
    void ShownBoxes(std::vector<Rect>& into) const;
    std::vector<Rect> ShownBoxes() const;
    Rect ShownBounds() const { return bounds.Intersection(clip); }
};

// Each picture and text of the branch that is seen, in the order of drawing, added to `pieces`, which keeps its room.
void ListDrawn(const SceneObject& branch, std::vector<DrawnPiece>& pieces, Fading fading = Fading::Ignored);
std::vector<DrawnPiece> ListDrawn(const SceneObject& branch, Fading fading = Fading::Ignored);

// The boxes of all of them where they stand, before their clips: what places a thing, as in from the window's edge,
// needs to know how far it sticks out.
std::vector<Rect> DrawnBoxes(const SceneObject& branch, Fading fading = Fading::Ignored);

// A box that holds all those, found without listing the glyphs. Empty where nothing is seen.
Rect DrawnBounds(const SceneObject& branch, Fading fading = Fading::Ignored);

// Whether a shown box of any of the one overlaps a shown box of any of the other.
bool Overlap(const std::vector<DrawnPiece>& pieces, const std::vector<DrawnPiece>& others);

} // namespace saltmarrow
