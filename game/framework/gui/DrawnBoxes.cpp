/*
 * Walks a branch of scene objects in drawing order and reports each picture and text that is
 * opaque enough, with the clip, distortion and alpha in force there. The looks of the ancestors
 * are gathered first, from the canvas down, and then handed on from parent to child. The lists,
 * boxes and bounds are different collectors over this same walk, so they cannot disagree about
 * what is seen. Overlap works on lists already made.
 */
#include "game/framework/gui/DrawnBoxes.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/factory/FadesUnderPanels.h"

namespace saltmarrow {
namespace {

// What the canvas hands an object as it draws: the look, and who set its clip.
struct Handed {
    BranchLook look;
    const SceneObject* clipper = nullptr;
    const ScrollView* scroller = nullptr;
};

// Compares exactly, so a distortion that is off by the least rounding counts as one.
bool IsUnmoved(const Affine& distortion)
{
    return distortion.xAxis == Vec2(1, 0) && distortion.yAxis == Vec2(0, 1) && distortion.origin == Vec2(0);
}

// Through the distortion; most branches have none, and their boxes stay exactly as they are.
Rect Distorted(const Affine& distortion, const Rect& box)
{
    return IsUnmoved(distortion) ? box : distortion.Bounds(box);
}

Rect Union(const Rect& one, const Rect& other)
{
    // An empty box must not count, or its corners would stretch the result. BoundsOf and
    // DrawnBounds rely on this, as they start from an empty one.
    if (one.IsEmpty())
        return other;
    if (other.IsEmpty())
        return one;
    return Rect::FromCorners(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}

// Calls `visit` with each live widget of the object, in the order in which the canvas draws them.
template <class Visit>
void ForEachWidget(const SceneObject& object, const Visit& visit)
{
    // An object without a rectangle has no widgets to visit, though Walk still goes on to its
    // children.
    if (!object.HasRect())
        return;
    object.PrefetchBehaviours();
    for (const Behaviour* behaviour : object.BehaviourList()) {
        const auto* widget = CachedCast<const Widget>(behaviour);
        if (widget && widget->IsActiveAndEnabled())
            visit(*widget);
    }
}

// The object's own widgets shape the look that it and its children are drawn with.
void Adjust(const SceneObject& object, Handed& handed, Fading fading)
{
    ForEachWidget(object, [&](const Widget& widget) {
        // Leaving this widget out keeps its fading from the tint, so the branch reads as if it
        // were not hidden.
        if (fading == Fading::Ignored && CachedCast<const FadesUnderPanels>(&widget))
            return;
        const Rect clip = handed.look.clip;
        widget.AdjustLook(handed.look);
        const auto* scrolls = CachedCast<const ScrollView>(&widget);
        // A scroll view counts as the clipper even if it leaves the clip as it was. A later widget
        // that narrows the clip without scrolling sets the scroller back to null, so the two
        // fields belong together.
        if (handed.look.clip != clip || scrolls) {
            handed.clipper = &object;
            handed.scroller = scrolls;
        }
    });
}

// What the canvas hands the object: its ancestors' looks, from its canvas down.
Handed HandedTo(const SceneObject& object, Fading fading)
{
    // The recursion stops at an object that is set apart or has no parent, and starts there with
    // the whole screen as the clip. The object's own widgets are left to Walk, which would
    // otherwise apply them a second time.
    const SceneObject* parent = object.IsSetApart() ? nullptr : object.Parent().Get();
    if (!parent)
        return {.look = {.clip = {0, 0, float(Screen::Width()), float(Screen::Height())}}};
    Handed handed = HandedTo(*parent, fading);
    Adjust(*parent, handed, fading);
    return handed;
}

// Calls `seen` with each piece of the branch that is seen, as the canvas draws them.
template <class Seen>
void Walk(const SceneObject& object, Handed handed, Fading fading, const Seen& seen)
{
    object.PrefetchChildren();
    Adjust(object, handed, fading);
    // Ends the whole branch, since the children would inherit this tint and clip.
    if (handed.look.tint.a < kSeenAlpha || handed.look.clip.IsEmpty())
        return;
    // The alphas multiply: a colour at 0.4 under a tint of 0.5 gives 0.2, which is below
    // kSeenAlpha although each alone is above it. The clip is only recorded here, so a piece that
    // lies wholly outside it is still reported.
    const auto piece = [&](float alpha) {
        return DrawnPiece{.object = &object,
                          .clip = handed.look.clip,
                          .distortion = handed.look.distortion,
                          .alpha = alpha * handed.look.tint.a,
                          .clipper = handed.clipper,
                          .scroller = handed.scroller};
    };
    ForEachWidget(object, [&](const Widget& widget) {
        if (const auto* label = CachedCast<const Label>(&widget)) {
            DrawnPiece text = piece(label->color.a);
            text.label = label;
            if (text.alpha >= kSeenAlpha) {
                // Asked only once the alpha has passed. A text without ink gives no piece.
                if (const Rect glyphs = label->GlyphBounds(); !glyphs.IsEmpty()) {
                    text.bounds = Distorted(text.distortion, glyphs);
                    seen(text);
                }
            }
        } else if (const auto* image = CachedCast<const Image>(&widget); image && IsPicture(*image)) {
            DrawnPiece picture = piece(image->color.a);
            picture.image = image;
            picture.bounds = Distorted(picture.distortion, object.Rect().WorldRect());
            if (picture.alpha >= kSeenAlpha)
                seen(picture);
        }
    });
    // Children come after the object's own widgets, so they are drawn over them. Each gets its own
    // copy of the looks, so what one child changes does not reach its siblings.
    for (const SceneObject* child : object.ChildList()) {
        if (Canvas::BelongsToParent(*child))
            Walk(*child, handed, fading, seen);
    }
}

template <class Seen>
void WalkBranch(const SceneObject& branch, Fading fading, const Seen& seen)
{
    if (branch.ActiveSelf())
        Walk(branch, HandedTo(branch, fading), fading, seen);
}

} // namespace

bool IsPicture(const Image& image)
{
    return (image.sprite || image.texture || image.solid) && image.hole.IsEmpty();
}

Rect BoundsOf(const std::vector<Rect>& boxes)
{
    Rect bounds;
    for (const Rect& box : boxes)
        bounds = Union(bounds, box);
    return bounds;
}

std::vector<Rect> DrawnPiece::Boxes() const
{
    if (!label)
        return {bounds};
    // Read from the label at the time of the call, while bounds, clip and distortion date from the
    // listing. The label must therefore still exist, and should not have changed since. These
    // boxes are not yet distorted, unlike the picture's bounds.
    std::vector<Rect> boxes = label->GlyphBoxes();
    if (!IsUnmoved(distortion)) {
        for (Rect& box : boxes)
            box = distortion.Bounds(box);
    }
    return boxes;
}

void DrawnPiece::ShownBoxes(std::vector<Rect>& into) const
{
    into = Boxes();
    // The test cuts each box in place before asking whether anything is left. With a clip that
    // ends at x = 100, a box from 90 to 110 becomes 90 to 100, and one from 120 to 130 goes.
    std::erase_if(into, [&](Rect& box) { return (box = box.Intersection(clip)).IsEmpty(); });
}

std::vector<Rect> DrawnPiece::ShownBoxes() const
{
    std::vector<Rect> shown;
    ShownBoxes(shown);
    return shown;
}

void ListDrawn(const SceneObject& branch, std::vector<DrawnPiece>& pieces, Fading fading)
{
    WalkBranch(branch, fading, [&](const DrawnPiece& piece) { pieces.push_back(piece); });
}

std::vector<DrawnPiece> ListDrawn(const SceneObject& branch, Fading fading)
{
    std::vector<DrawnPiece> pieces;
    ListDrawn(branch, pieces, fading);
    return pieces;
}

std::vector<Rect> DrawnBoxes(const SceneObject& branch, Fading fading)
{
    std::vector<Rect> boxes;
    WalkBranch(branch, fading, [&](const DrawnPiece& piece) {
        const std::vector<Rect> own = piece.Boxes();
        boxes.insert(boxes.end(), own.begin(), own.end());
    });
    return boxes;
}

Rect DrawnBounds(const SceneObject& branch, Fading fading)
{
    Rect bounds;
    WalkBranch(branch, fading, [&](const DrawnPiece& piece) { bounds = Union(bounds, piece.bounds); });
    return bounds;
}

bool Overlap(const std::vector<DrawnPiece>& pieces, const std::vector<DrawnPiece>& others)
{
    return std::ranges::any_of(pieces, [&](const DrawnPiece& piece) {
        return std::ranges::any_of(others, [&](const DrawnPiece& other) {
            // The bounds settle most pairs that are far apart without building glyph boxes. They
            // are not enough for a yes: a small picture in the gap between two words overlaps the
            // text's bounds but none of its glyphs.
            if (!piece.ShownBounds().Overlaps(other.ShownBounds()))
                return false;
            const std::vector<Rect> boxes = piece.ShownBoxes(), otherBoxes = other.ShownBoxes();
            return std::ranges::any_of(boxes, [&](const Rect& box) {
                return std::ranges::any_of(otherBoxes, [&](const Rect& otherBox) { return box.Overlaps(otherBox); });
            });
        });
    });
}

} // namespace saltmarrow
