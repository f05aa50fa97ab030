/*
 * Names sorting layers by their place in a fixed list, and tells behaviours when their drawable
 * comes onto the screen. WatchVisibility enters a drawable in a shared list once; UpdateVisibility
 * then tests each one's bounds against the screen and compares the answer with the last.
 */
#include "engine/render/Drawable.h"

#include "engine/json/Serialize.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <array>

namespace saltmarrow {
namespace {

constexpr auto kLayers =
    std::to_array<std::string_view>({"Background", "Water", "Foam", "Shore", "Ground", "Default", "BelowDragAboveGrid",
                                     "Drag", "AboveDrag", "Sky", "InGameUI"});

std::vector<Handle<Drawable>> watched;

} // namespace

SortingLayer::SortingLayer() : SortingLayer("Default") {}

SortingLayer::SortingLayer(std::string_view name) : index(int(std::ranges::find(kLayers, name) - kLayers.begin()))
{
    if (index == std::ssize(kLayers))
        Fail("There is no sorting layer '{}'", name);
}

std::string_view SortingLayer::Name() const
{
    return kLayers[index];
}

void ReadJson(const JsonIn& in, SortingLayer& layer)
{
    std::string name;
    ReadJson(in, name);
    // Checked before the assignment below, whose conversion from a name would call Fail; this way
    // the error goes through the JSON reader.
    if (std::ranges::find(kLayers, name) == kLayers.end())
        in.Reject(fmt::format("there is no sorting layer '{}'", name));
    layer = name;
}

Rect Drawable::ScreenBounds(const Camera& camera) const
{
    const Vec3 point = camera.WorldToScreenPoint(ObjectUnchecked().Position());
    return {point.x, point.y, 1, 1};
}

void Drawable::WatchVisibility()
{
    if (!std::exchange(isWatched, true))
        watched.push_back(this);
}

void Drawable::UpdateVisibility()
{
    // Handles of destroyed drawables must go first, as the loop follows each one unchecked.
    std::erase(watched, nullptr);
    const Handle<Camera> camera = Camera::Active();
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    std::vector<Handle<Behaviour>> toTell;
    for (Handle<Drawable> drawable : watched) {
        const bool isVisible =
            camera && drawable->IsActiveAndEnabled() && drawable->ScreenBounds(*camera).Overlaps(screen);
        // The new state is stored either way, but only a change from hidden to visible is told:
        // hidden, visible, visible, hidden, visible tells twice.
        if (!std::exchange(drawable->wasVisible, isVisible) && isVisible) {
            const std::vector<Behaviour*>& behaviours = drawable->Object()->BehaviourList();
            toTell.insert(toTell.end(), behaviours.begin(), behaviours.end());
        }
    }
    // Told only after the loop, since a behaviour that starts watching another drawable would add
    // to the list being walked. The handle is checked because an earlier call may have destroyed a
    // later behaviour.
    for (Handle<Behaviour> behaviour : toTell) {
        if (behaviour)
            behaviour->NotifyBecameVisible();
    }
}

} // namespace saltmarrow
