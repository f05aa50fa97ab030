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

void Collect(const SceneObject& object, float alpha, std::vector<DrawnPart>& parts)
{
    if (!object.ActiveSelf() || !object.HasRect())
        return;
    if (const auto* group = object.FindComponent<CanvasGroup>(); group && group->IsActiveAndEnabled())
        alpha *= group->alpha;
    if (alpha < kSeenAlpha)
        return;
    if (const auto* image = object.FindComponent<Image>();
        image && image->IsActiveAndEnabled() && (image->sprite || image->texture || image->solid) &&
        image->hole.IsEmpty() && image->color.a * alpha >= kSeenAlpha) {
        const Rect box = object.Rect().WorldRect();
        parts.push_back({box, {box}});
    }
    if (const auto* label = object.FindComponent<Label>();
        label && label->IsActiveAndEnabled() && label->color.a * alpha >= kSeenAlpha) {
        std::vector<Rect> glyphs = label->GlyphBoxes();
        if (!glyphs.empty())
            parts.push_back({BoundsOf(glyphs), std::move(glyphs)});
    }
    for (const SceneObject* child : object.ChildList())
        Collect(*child, alpha, parts);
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
    Collect(branch, 1, parts);
    return parts;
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
