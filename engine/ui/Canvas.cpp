/*
 * Draws the interface by walking the object tree below each enabled canvas. OnEnable and OnDisable
 * keep the shared list of canvases; DrawAll fits them to the screen, sorts them and hands each to
 * DrawBranch with a fresh look. On the way down an object's live widgets first adjust that look,
 * then draw with it, and its children inherit the result.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Widget.h"
#include <algorithm>

namespace saltmarrow {
namespace {

std::vector<Handle<Canvas>> enabledCanvases;

// The live widgets of an object with a rectangle, found once for the steps that each draw takes. Most objects have
// one or two; one with more than it holds is looked through again for each step.
class LiveWidgets {
public:
    explicit LiveWidgets(const SceneObject& object) : object(object)
    {
        if (!object.HasRect())
            return;
        object.PrefetchBehaviours();
        for (const Behaviour* behaviour : object.BehaviourList()) {
            const auto* widget = CachedCast<const Widget>(behaviour);
            if (widget && widget->IsActiveAndEnabled()) {
                // A seventh live widget does not fit; ForEach then ignores the held ones and
                // searches the object's list.
                if (count == kHeld) {
                    isOverfull = true;
                    return;
                }
                held[count++] = widget;
            }
        }
    }

    template <class Visit>
    void ForEach(const Visit& visit) const
    {
        if (isOverfull) {
            for (const Behaviour* behaviour : object.BehaviourList()) {
                const auto* widget = CachedCast<const Widget>(behaviour);
                if (widget && widget->IsActiveAndEnabled())
                    Guard("Drawing the interface", [&] { visit(*widget); });
            }
            return;
        }
        for (std::size_t i = 0; i < count; ++i)
            Guard("Drawing the interface", [&] { visit(*held[i]); });
    }

private:
    static constexpr std::size_t kHeld = 6;

    const SceneObject& object;
    const Widget* held[kHeld];
    std::size_t count = 0;
    bool isOverfull = false;
};

// The look is passed by value, so a change made here reaches the children but not the siblings.
void DrawBranch(const SceneObject& object, Painter& painter, BranchLook look)
{
    object.PrefetchChildren();
    const LiveWidgets widgets(object);
    // All adjustments come before the first drawing, so a fade or clip counts wherever it stands
    // in the object's list.
    widgets.ForEach([&](const Widget& widget) { widget.AdjustLook(look); });
    if (look.tint.a <= 0 || look.clip.IsEmpty())
        return;
    painter.SetClip(look.clip);
    widgets.ForEach([&](const Widget& widget) { widget.Draw(painter, look); });
    for (const SceneObject* child : object.ChildList()) {
        if (Canvas::BelongsToParent(*child))
            DrawBranch(*child, painter, look);
    }
}

} // namespace

REGISTER_BEHAVIOUR(Canvas)

float Canvas::ScaleFactor() const
{
    return Screen::Height() / std::max(referenceResolution.y, 1.0f);
}

std::vector<Canvas*> Canvas::All()
{
    std::vector<Canvas*> all;
    for (const Handle<Canvas> canvas : enabledCanvases)
        all.push_back(&*canvas);
    // Stable, so canvases of equal order keep the order in which they were enabled.
    std::ranges::stable_sort(all, {}, &Canvas::sortingOrder);
    return all;
}

bool Canvas::BelongsToParent(const SceneObject& child)
{
    return child.ActiveSelf() && !child.IsSetApart();
}

void Canvas::FitAllToScreen()
{
    for (const Handle<Canvas> canvas : enabledCanvases)
        canvas->FitToScreen();
}

void Canvas::DrawAll(Painter& painter)
{
    FitAllToScreen();
    const Rect whole = painter.Clip();
    // An enabled canvas inside another is in the list itself, so fades and clips of the outer one
    // do not reach it.
    for (const Canvas* canvas : All())
        DrawBranch(canvas->ObjectUnchecked(), painter, {.clip = whole});
    painter.SetClip(whole);
}

void Canvas::Awake()
{
    FitToScreen();
}

void Canvas::OnEnable()
{
    enabledCanvases.push_back(this);
    FitToScreen();
}

void Canvas::OnDisable()
{
    // Handles whose canvas is gone are dropped as well.
    std::erase_if(enabledCanvases, [this](Handle<Canvas> canvas) { return !canvas || canvas.Get() == this; });
}

void Canvas::FitToScreen()
{
    SceneObject& owner = ObjectUnchecked();
    RectTransform& rect = owner.HasRect() ? owner.Rect() : owner.AddRect();
    if (owner.Parent() && owner.Parent()->GetComponentInParent<Canvas>())
        return;
    // Size times scale gives the screen: at 2560 by 1440 and a reference height of 1080 the scale
    // is 4/3 and the size 1920 by 1080.
    rect.SetPivot(Vec2(0.5f));
    rect.SetSize(Screen::Size() / ScaleFactor());
    owner.SetLocalScale(Vec3(ScaleFactor()));
    owner.SetPosition({Screen::Size() / 2.0f, 0});
}

} // namespace saltmarrow
