// What a branch of the interface draws, as a player sees it.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneFwd.h"

#include <vector>

namespace saltmarrow {

class Label;

// The screen boxes of the glyphs of its texts and of its pictures, where they are shown and not faded out.
std::vector<Rect> DrawnBoxes(const SceneObject& branch);

// The same, a picture or a text at a time, with the bounds of each: what is far from a part's bounds need not be set
// against each of its glyphs.
struct DrawnPart {
    Rect bounds;
    std::vector<Rect> boxes;
};
std::vector<DrawnPart> DrawnParts(const SceneObject& branch);

// The same again without the glyphs, added to `pieces`: each picture with its box, and each text with the bounds of its
// glyphs, to be listed only where something comes near it. Lists that are used again each frame keep their room.
struct DrawnPiece {
    Rect bounds;
    const Label* label = nullptr; // none for a picture, whose box is its bounds
};
void AddDrawnPieces(const SceneObject& branch, std::vector<DrawnPiece>& pieces);

// A box that holds all those boxes, found without listing them: what is drawn no nearer to anything than this cannot
// touch it. Empty where nothing is seen.
Rect DrawnBounds(const SceneObject& branch);

// Whether any box of the one overlaps any box of the other.
bool Overlap(const DrawnPart& part, const DrawnPart& other);
bool Overlap(const std::vector<DrawnPart>& parts, const std::vector<DrawnPart>& others);

} // namespace saltmarrow
