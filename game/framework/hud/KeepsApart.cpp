/*
 * Spreads the enabled parts over the screen so that their drawn boxes do not cover one another,
 * once a frame for all of them together. Each part first goes back to rest, then they are sorted,
 * and each is placed against those before it: by lifting it, or, with `overItsThing`, by looking
 * for a free spot over its entity's picture. Boxes are in screen pixels and anchored positions in
 * canvas units, and `unit` is the number of pixels in one canvas unit.
 */
#include "game/framework/hud/KeepsApart.h"

#include "engine/app/Engine.h"
#include "engine/base/Lists.h"
#include "engine/render/Screen.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/framework/hud/HUD_Object.h"
#include "game/framework/hud/KeepOnScreen.h"

#include <algorithm>

namespace saltmarrow {
namespace {

std::vector<Handle<KeepsApart>> enabledParts;
std::int64_t spreadFrame = -1;
// The comma expression gives the call a value to initialise, so the clean-up is registered during
// static initialisation. It empties the state that all parts share.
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
    // Handles whose part is gone are swept out as well.
    std::erase_if(enabledParts, [this](Handle<KeepsApart> part) { return !part || part.Get() == this; });
}

void KeepsApart::LateUpdate()
{
    // The first of them in a frame places them all.
    if (std::exchange(spreadFrame, Time::FrameCount()) != Time::FrameCount())
        SpreadAll();
}

// Undoes the last frame's move and returns the part's box in pixels. `placedPosition` becomes the
// base that SpreadAll adds its offset to, so it has to be set before any part is placed.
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
    // The moved box is worked out rather than measured again; the shift is in canvas units, hence
    // the factor.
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
        // `box` refers into the list, so a change to it is what later parts are tested against.
        auto& [part, box] = parts[i];
        // These keep their resting place, but the box of one that stays still blocks the others.
        if (box.IsEmpty() || part->stays)
            continue;
        const float rest = box.y;
        const float gap = part->gap * unit;
        if (part->overItsThing) {
            std::vector<Rect> placed;
            for (std::size_t below = 0; below < i; ++below)
                placed.push_back(parts[below].second);
            const std::optional<Vec2> shift = part->PlaceOverItsThing(box, placed, unit);
            part->isCrowdedOut = !shift;
            part->lastShift = shift.value_or(Vec2(0));
            part->Object()->Rect().SetAnchoredPosition(part->placedPosition + part->lastShift / unit);
            // A part without a spot leaves an empty box, which blocks none of those after it.
            box = shift ? Rect{box.x + shift->x, box.y + shift->y, box.width, box.height} : Rect{};
            continue;
        }
        // The gap is asked for only above the other box: with a gap of 4 over one that ends at 10,
        // this one must start at 14, yet it may end exactly where another begins.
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
                    // Over staying boxes at 0 to 10 and 12 to 22, with a gap of 4, a box 10 high
                    // at 5 rises to 14, then covers the second and rises to 26.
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

// Gives the shift in pixels from the resting box to a spot that passes every test in `holds`, or
// nothing if none does. Without a picture only the last shift and no shift at all are tried.
std::optional<Vec2> KeepsApart::PlaceOverItsThing(const Rect& box, const std::vector<Rect>& placed, float unit)
{
    const Handle<HUD_Object> hud = Object()->GetComponentInParent<HUD_Object>();
    const Handle<Camera> camera = cameraService->activeCamera();
    const std::optional<Rect> picture = hud && hud->entity && hud->entity.hasView() && camera
                                            ? GameUtils::GetScreenPicture(hud->entity.viewObject(), *camera)
                                            : std::nullopt;
    const float gap = this->gap * unit;
    const float top = (Constants::SCREEN_HEIGHT - margins.top) * unit;
    const auto holds = [&](Vec2 shift) {
        const Rect moved{box.x + shift.x, box.y + shift.y, box.width, box.height};
        // Unlike in the lift, the gap counts both above and below the other box.
        const bool isClear = std::ranges::none_of(placed, [&](const Rect& other) {
            return !other.IsEmpty() && moved.x < other.Max().x && other.x < moved.Max().x &&
                   moved.y < other.Max().y + gap && other.y < moved.Max().y + gap;
        });
        const bool isOnIt = !picture || moved.Overlaps(*picture);
        return isClear && isOnIt && (!onScreen || moved.Max().y <= top + 0.5f) && !StandsOverAnother(moved.Center());
    };
    // The last shift goes first, so the part keeps its spot while that still holds instead of
    // jumping to a nearer one.
    if (holds(lastShift))
        return lastShift;
    // Down its picture in half steps of its own height, and along it, the nearest first.
    std::vector<Vec2> shifts{Vec2(0)};
    if (picture) {
        // The lowest step has the box's centre half its height above the picture's foot. With the
        // foot at 100 and a box 20 high centred at 150 this is -40, so `down` runs 0, -10, -20,
        // -30, -40.
        const float lowest = picture->y + box.height * 0.5f - box.Center().y;
        for (float down = 0; down >= lowest; down -= box.height * 0.5f) {
            for (const float along : {0.0f, -0.5f, 0.5f, -1.0f, 1.0f}) {
                const Vec2 shift(along * box.width, down);
                const float middle = box.Center().x + shift.x;
                // The box may stick out sideways, but its middle must stay within the picture. No
                // shift at all is already in the list.
                if ((down != 0 || along != 0) && middle >= picture->x && middle <= picture->Max().x)
                    shifts.push_back(shift);
            }
        }
        // Nearness is the sum of both distances. Equal ones keep the order they were made in, so
        // left comes before right.
        std::ranges::stable_sort(shifts, {}, [](Vec2 shift) { return std::abs(shift.x) + std::abs(shift.y); });
    }
    for (const Vec2& shift : shifts) {
        if (holds(shift))
            return shift;
    }
    return std::nullopt;
}

// Whether a tap there would reach a thing other than its own.
bool KeepsApart::StandsOverAnother(Vec2 point) const
{
    const Handle<HUD_Object> hud = Object()->GetComponentInParent<HUD_Object>();
    const Handle<Camera> camera = cameraService->activeCamera();
    // Without a widget, an entity or a camera there is nothing to compare, and the spot is not
    // refused.
    if (!hud || !hud->entity || !camera)
        return false;
    const GameEntity under = GameUtils::GetInputTarget(point, *sceneSystem, camera);
    return under && under != hud->entity;
}

} // namespace saltmarrow
