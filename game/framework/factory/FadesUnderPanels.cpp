#include "game/framework/factory/FadesUnderPanels.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/framework/gui/DrawnBoxes.h"

namespace saltmarrow {
namespace {

// The layers of the canvas that are not the interface itself.
constexpr std::string_view kWorldLayers[] = {"_HUDParent", "_FloatingUI"};

// A branch of the canvas that is the world's: a layer of widgets or floating things, or a thing that fades itself.
bool IsOfTheWorld(const SceneObject& branch)
{
    return std::ranges::find(kWorldLayers, branch.Name()) != std::end(kWorldLayers) ||
           branch.FindComponent<FadesUnderPanels>() || !Canvas::BelongsToParent(branch);
}

// What the panels and bars of that canvas draw, found once a frame.
const std::vector<Rect>& InterfaceBoxes(const SceneObject& canvas)
{
    static const SceneObject* seenCanvas = nullptr;
    static std::int64_t seenFrame = -1;
    static std::vector<Rect> boxes;
    if (seenCanvas == &canvas && seenFrame == Time::FrameCount())
        return boxes;
    seenCanvas = &canvas;
    seenFrame = Time::FrameCount();
    boxes.clear();
    for (const SceneObject* branch : canvas.ChildList()) {
        if (!IsOfTheWorld(*branch)) {
            const std::vector<Rect> drawn = DrawnBoxes(*branch);
            boxes.insert(boxes.end(), drawn.begin(), drawn.end());
        }
    }
    return boxes;
}

} // namespace

REGISTER_BEHAVIOUR(FadesUnderPanels)

void FadesUnderPanels::OnEnable()
{
    isFresh = true;
}

void FadesUnderPanels::LateUpdate()
{
    // It goes at once, so that nothing is muddled for a moment, and comes back softly.
    const bool isFirst = std::exchange(isFresh, false);
    if (IsOverInterface())
        shown = 0;
    else
        shown = isFirst || fadeTime <= 0 ? 1 : MoveTowards(shown, 1, Time::RealDelta() / fadeTime);
}

bool FadesUnderPanels::IsOverInterface() const
{
    const Handle<Canvas> canvas = Object()->GetComponentInParent<Canvas>();
    if (!canvas)
        return false;
    const std::vector<Rect> mine = DrawnBoxes(*Object());
    const std::vector<Rect>& interface = InterfaceBoxes(canvas->ObjectUnchecked());
    return std::ranges::any_of(mine, [&](const Rect& box) {
        return std::ranges::any_of(interface, [&](const Rect& part) { return box.Overlaps(part); });
    });
}

} // namespace saltmarrow
