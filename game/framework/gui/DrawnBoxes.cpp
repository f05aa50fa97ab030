#include "game/framework/gui/DrawnBoxes.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace saltmarrow {
namespace {

// Fainter than this, a thing reads as nothing.
constexpr float kSeenAlpha = 0.25f;

void Collect(const SceneObject& object, float alpha, std::vector<Rect>& boxes)
{
    if (!object.ActiveSelf() || !object.HasRect())
        return;
    if (const auto* group = object.FindComponent<CanvasGroup>(); group && group->IsActiveAndEnabled())
        alpha *= group->alpha;
    if (alpha < kSeenAlpha)
        return;
    if (const auto* image = object.FindComponent<Image>();
        image && image->IsActiveAndEnabled() && (image->sprite || image->texture || image->solid) &&
        image->hole.IsEmpty() && image->color.a * alpha >= kSeenAlpha)
        boxes.push_back(object.Rect().WorldRect());
    if (const auto* label = object.FindComponent<Label>();
        label && label->IsActiveAndEnabled() && label->color.a * alpha >= kSeenAlpha) {
        const std::vector<Rect> glyphs = label->GlyphBoxes();
        boxes.insert(boxes.end(), glyphs.begin(), glyphs.end());
    }
    for (const SceneObject* child : object.ChildList())
        Collect(*child, alpha, boxes);
}

} // namespace

std::vector<Rect> DrawnBoxes(const SceneObject& branch)
{
    std::vector<Rect> boxes;
    Collect(branch, 1, boxes);
    return boxes;
}

} // namespace saltmarrow
