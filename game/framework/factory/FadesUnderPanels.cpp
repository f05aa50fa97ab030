#include "game/framework/factory/FadesUnderPanels.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/framework/gui/DrawnBoxes.h"

namespace saltmarrow {
namespace {

// The layers of the canvas that are not the interface itself.
constexpr std::string_view kWidgetLayer = "_HUDParent";
constexpr std::string_view kFloatingLayer = "_FloatingUI";
constexpr std::string_view kWorldLayers[] = {kWidgetLayer, kFloatingLayer};

// A branch of the canvas that is the world's: a layer of widgets or floating things, or a thing that fades itself.
bool IsOfTheWorld(const SceneObject& branch)
{
    return std::ranges::find(kWorldLayers, branch.Name()) != std::end(kWorldLayers) ||
           branch.FindComponent<FadesUnderPanels>() || !Canvas::BelongsToParent(branch);
}

// What the boxes of that canvas are, found once a frame: those of the panels and bars, and those of the floating texts.
struct CoverBoxes {
    std::vector<DrawnPart> interface;
    std::vector<DrawnPart> floatingTexts;
};

const CoverBoxes& CoversOf(const SceneObject& canvas)
{
    static const SceneObject* seenCanvas = nullptr;
    static std::int64_t seenFrame = -1;
    static CoverBoxes covers;
    if (seenCanvas == &canvas && seenFrame == Time::FrameCount())
        return covers;
    seenCanvas = &canvas;
    seenFrame = Time::FrameCount();
    covers = {};
    const auto add = [](std::vector<DrawnPart>& parts, const SceneObject& branch) {
        std::vector<DrawnPart> drawn = DrawnParts(branch);
        std::ranges::move(drawn, std::back_inserter(parts));
    };
    for (const SceneObject* branch : canvas.ChildList()) {
        if (!IsOfTheWorld(*branch))
            add(covers.interface, *branch);
        else if (branch->Name() == kFloatingLayer) {
            for (const SceneObject* floating : branch->ChildList()) {
                if (floating->FindComponent<FadesUnderPanels>())
                    add(covers.floatingTexts, *floating);
            }
        }
    }
    return covers;
}

// Whether the object is part of an entity's widget, which a floating text stands in front of.
bool IsOfAWidget(const SceneObject& object)
{
    for (ObjectRef parent = object.Parent(); parent; parent = parent->Parent()) {
        if (parent->Name() == kWidgetLayer)
            return true;
    }
    return false;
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
    const CoverBoxes& covers = CoversOf(canvas->ObjectUnchecked());
    // A widget also gives way to a floating text that has come to stand on it as the camera moved: the text says
    // what just happened, and goes soon.
    const bool isWidget = IsOfAWidget(*Object());
    // Most things stand far from every cover, and are let go on their whole bounds before a glyph is listed.
    const Rect bounds = DrawnBounds(*Object());
    const auto isNear = [&](const std::vector<DrawnPart>& parts) {
        return std::ranges::any_of(parts, [&](const DrawnPart& part) { return part.bounds.Overlaps(bounds); });
    };
    const bool nearInterface = isNear(covers.interface);
    const bool nearText = isWidget && isNear(covers.floatingTexts);
    if (!nearInterface && !nearText)
        return false;
    const std::vector<DrawnPart> mine = DrawnParts(*Object());
    return (nearInterface && Overlap(mine, covers.interface)) || (nearText && Overlap(mine, covers.floatingTexts));
}

} // namespace saltmarrow
