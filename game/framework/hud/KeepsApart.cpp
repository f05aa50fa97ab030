#include "game/framework/hud/KeepsApart.h"

#include "engine/app/Engine.h"
#include "engine/base/Lists.h"
#include "engine/render/Screen.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/framework/hud/KeepOnScreen.h"

#include <algorithm>

namespace saltmarrow {
namespace {

std::vector<Handle<KeepsApart>> enabledParts;
std::int64_t spreadFrame = -1;
[[maybe_unused]] const bool forgets = (Engine::ForgetAtEnd([] {
                                           enabledParts.clear();
                                           spreadFrame = -1;
                                       }),
                                       true);

} // namespace

REGISTER_BEHAVIOUR(KeepsApart)

void KeepsApart::Awake()
{
    restingPosition = Object()->Rect().AnchoredPosition();
}

void KeepsApart::OnEnable()
{
    enabledParts.push_back(this);
}

void KeepsApart::OnDisable()
{
    std::erase_if(enabledParts, [this](Handle<KeepsApart> part) { return !part || part.Get() == this; });
}

void KeepsApart::LateUpdate()
{
    // The first of them in a frame places them all.
    if (std::exchange(spreadFrame, Time::FrameCount()) != Time::FrameCount())
        SpreadAll();
}

Rect KeepsApart::Rest(float unit)
{
    RectTransform& rect = Object()->Rect();
    rect.SetAnchoredPosition(placedPosition = restingPosition);
    isCrowdedOut = false;
    const Rect drawn = DrawnBounds(*Object());
    if (!onScreen || drawn.IsEmpty())
        return drawn;
    const Vec2 shift = ShiftOntoScreen(drawn, margins);
    rect.SetAnchoredPosition(placedPosition = restingPosition + shift);
    const Vec2 placed = drawn.Min() + shift * unit;
    return {placed.x, placed.y, drawn.width, drawn.height};
}

void KeepsApart::SpreadAll()
{
    const float unit = Screen::Height() / Constants::SCREEN_HEIGHT;
    std::vector<std::pair<KeepsApart*, Rect>> parts;
    for (const Handle<KeepsApart> part : enabledParts) {
        if (part && part->Object()->ActiveInHierarchy())
            parts.emplace_back(&*part, part->Rest(unit));
    }
    // Those that stay are placed first, and the rest from the bottom up.
    std::ranges::stable_sort(parts, {}, [](const auto& part) { return std::pair(!part.first->stays, part.second.y); });
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto& [part, box] = parts[i];
        if (box.IsEmpty() || part->stays)
            continue;
        const float rest = box.y;
        const float gap = part->gap * unit;
        const auto isCovering = [&](const Rect& other) {
            const bool isBeside = box.x >= other.Max().x || other.x >= box.Max().x;
            const bool isClear = box.y >= other.Max().y + gap || box.Max().y <= other.y;
            return !other.IsEmpty() && !isBeside && !isClear;
        };
        // A lift can bring it onto one that it had been below, so it goes through them all again until none is
        // left. It only rises, and each lift takes it clear of one of them for good, so a pass for each below it and
        // one more are always enough.
        for (std::size_t pass = 0, lifts = 1; lifts > 0 && pass <= i; ++pass) {
            lifts = 0;
            for (std::size_t below = 0; below < i; ++below) {
                if (isCovering(parts[below].second)) {
                    box.y = parts[below].second.Max().y + gap;
                    ++lifts;
                }
            }
        }
        part->Object()->Rect().SetAnchoredPosition(part->placedPosition + Vec2(0, (box.y - rest) / unit));
        // Half a pixel over is only rounding.
        part->isCrowdedOut =
            part->onScreen && box.Max().y > (Constants::SCREEN_HEIGHT - part->margins.top) * unit + 0.5f;
    }
}

} // namespace saltmarrow
