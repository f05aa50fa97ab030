#include "game/framework/factory/FadesUnderPanels.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace saltmarrow {
namespace {

// Fainter than this, a picture hides nothing.
constexpr float kSeenAlpha = 0.25f;

bool IsShown(const SceneObject& object)
{
    const auto* group = object.FindComponent<CanvasGroup>();
    return object.ActiveSelf() && object.HasRect() && (!group || !group->IsActiveAndEnabled() || group->alpha > 0);
}

bool Hides(const Image& image)
{
    return image.IsActiveAndEnabled() && (image.sprite || image.texture || image.solid) && image.hole.IsEmpty() &&
           image.color.a >= kSeenAlpha;
}

bool DrawsOver(const SceneObject& branch, const std::vector<Rect>& boxes)
{
    if (!IsShown(branch))
        return false;
    if (const auto* image = branch.FindComponent<Image>(); image && Hides(*image)) {
        const Rect drawn = branch.Rect().WorldRect();
        if (std::ranges::any_of(boxes, [&](const Rect& box) { return box.Overlaps(drawn); }))
            return true;
    }
    return std::ranges::any_of(branch.ChildList(), [&](const SceneObject* child) { return DrawsOver(*child, boxes); });
}

} // namespace

REGISTER_BEHAVIOUR(FadesUnderPanels)

void FadesUnderPanels::OnEnable()
{
    isFresh = true;
}

void FadesUnderPanels::LateUpdate()
{
    const float wanted = IsOverInterface() ? 0 : 1;
    const float step = fadeTime > 0 ? Time::RealDelta() / fadeTime : 1;
    shown = std::exchange(isFresh, false) ? wanted : MoveTowards(shown, wanted, step);
}

bool FadesUnderPanels::IsOverInterface() const
{
    std::vector<Rect> boxes;
    for (const Handle<Label>& label : Object()->GetComponentsInChildren<Label>()) {
        const std::vector<Rect> glyphs = label->GlyphBoxes();
        boxes.insert(boxes.end(), glyphs.begin(), glyphs.end());
    }
    // The branch of the canvas that holds this one: the floating layer.
    ObjectRef layer = Object();
    while (layer->Parent() && layer->Parent()->Parent())
        layer = layer->Parent();
    const ObjectRef canvas = layer->Parent();
    if (!canvas || boxes.empty())
        return false;
    for (const SceneObject* branch : canvas->ChildList()) {
        if (branch == &*layer)
            return false;
        if (branch->Name() != "_HUDParent" && DrawsOver(*branch, boxes))
            return true;
    }
    return false;
}

} // namespace saltmarrow
