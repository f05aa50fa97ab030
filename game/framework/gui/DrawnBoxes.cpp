#include "game/framework/gui/DrawnBoxes.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace saltmarrow {
namespace {

// Fainter than this, a thing reads as nothing.
constexpr float kSeenAlpha = 0.25f;

Rect BoundsOf(const std::vector<Rect>& boxes)
{
    Vec2 low = boxes.front().Min(), high = boxes.front().Max();
    for (const Rect& box : boxes) {
        low = glm::min(low, box.Min());
        high = glm::max(high, box.Max());
    }
    return Rect::FromCorners(low, high);
}

Rect Union(const Rect& one, const Rect& other)
{
    if (one.IsEmpty())
        return other;
    if (other.IsEmpty())
        return one;
    return Rect::FromCorners(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}

// Calls `image` with each seen picture and `label` with each seen text of the branch.
template <class OnImage, class OnLabel>
void Visit(const SceneObject& object, float alpha, const OnImage& image, const OnLabel& label)
{
    if (!object.ActiveSelf() || !object.HasRect())
        return;
    object.PrefetchChildren();
    object.PrefetchBehaviours();
    // The first of each kind, found in one look through the behaviours; no behaviour is of two of them.
    const CanvasGroup* group = nullptr;
    const Image* picture = nullptr;
    const Label* text = nullptr;
    for (const Behaviour* behaviour : object.BehaviourList()) {
        if (!group && (group = CachedCast<const CanvasGroup>(behaviour)))
            continue;
        if (!picture && (picture = CachedCast<const Image>(behaviour)))
            continue;
        if (!text)
            text = CachedCast<const Label>(behaviour);
    }
    if (group && group->IsActiveAndEnabled())
        alpha *= group->alpha;
    if (alpha < kSeenAlpha)
        return;
    if (picture && picture->IsActiveAndEnabled() && (picture->sprite || picture->texture || picture->solid) &&
        picture->hole.IsEmpty() && picture->color.a * alpha >= kSeenAlpha)
        image(object.Rect().WorldRect());
    if (text && text->IsActiveAndEnabled() && text->color.a * alpha >= kSeenAlpha)
        label(*text);
    for (const SceneObject* child : object.ChildList())
        Visit(*child, alpha, image, label);
}

} // namespace

std::vector<Rect> DrawnBoxes(const SceneObject& branch)
{
    std::vector<Rect> boxes;
    for (const DrawnPart& part : DrawnParts(branch))
        boxes.insert(boxes.end(), part.boxes.begin(), part.boxes.end());
    return boxes;
}

std::vector<DrawnPart> DrawnParts(const SceneObject& branch)
{
    std::vector<DrawnPart> parts;
    Visit(
        branch, 1,
        [&](const Rect& box) {
            parts.push_back({box, {box}});
        },
        [&](const Label& label) {
            std::vector<Rect> glyphs = label.GlyphBoxes();
            if (!glyphs.empty())
                parts.push_back({BoundsOf(glyphs), std::move(glyphs)});
        });
    return parts;
}

void AddDrawnPieces(const SceneObject& branch, std::vector<DrawnPiece>& pieces)
{
    Visit(
        branch, 1, [&](const Rect& box) { pieces.push_back({box}); },
        [&](const Label& label) {
            if (const Rect bounds = label.GlyphBounds(); !bounds.IsEmpty())
                pieces.push_back({bounds, &label});
        });
}

Rect DrawnBounds(const SceneObject& branch)
{
    Rect bounds;
    Visit(
        branch, 1, [&](const Rect& box) { bounds = Union(bounds, box); },
        [&](const Label& label) { bounds = Union(bounds, label.GlyphBounds()); });
    return bounds;
}

bool Overlap(const DrawnPart& part, const DrawnPart& other)
{
    return part.bounds.Overlaps(other.bounds) && std::ranges::any_of(part.boxes, [&](const Rect& box) {
               return std::ranges::any_of(other.boxes, [&](const Rect& otherBox) { return box.Overlaps(otherBox); });
           });
}

bool Overlap(const std::vector<DrawnPart>& parts, const std::vector<DrawnPart>& others)
{
    return std::ranges::any_of(parts, [&](const DrawnPart& part) {
        return std::ranges::any_of(others, [&](const DrawnPart& other) { return Overlap(part, other); });
    });
}

} // namespace saltmarrow
