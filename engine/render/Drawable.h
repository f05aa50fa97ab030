// Base of everything that is drawn in the world, in the order of its sorting layer and order.
#pragma once

#include "engine/scene/Behaviour.h"

namespace saltmarrow {

class Camera;
class JsonIn;
class Painter;

// From the back: Background, Water, Foam, Shore, Ground, Default, BelowDragAboveGrid, Drag, AboveDrag, Sky, InGameUI.
class SortingLayer {
public:
    SortingLayer();
    // Throws for an unknown name.
    SortingLayer(std::string_view name);
    SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}
    SortingLayer(const std::string& name) : SortingLayer(std::string_view(name)) {}

    std::string_view Name() const;
    int Index() const { return index; }
    bool operator==(const SortingLayer&) const = default;

private:
    int index;
};
void ReadJson(const JsonIn& in, SortingLayer& layer);

// Equal layers and orders draw as the tree lists them.
class Drawable : public Behaviour {
public:
    Drawable() { isDrawn = true; }

    SortingLayer sortingLayer;
    int sortingOrder = 0;
    // Among equals, draw from the top of the screen down (and before those that do not ask for it).
    bool sortByDepth = false;
    FIELDS(sortingLayer, sortingOrder, sortByDepth)

    // Must not change the scene. The painter skips whatever misses the screen.
    virtual void Draw(Painter& painter, const Camera& camera) const = 0;
    // What it covers on the screen; by default the object's own point.
    virtual Rect ScreenBounds(const Camera& camera) const;

    // From now on the object's behaviours get `OnBecameVisible`, whether or not frames are drawn.
    void WatchVisibility();
    // For the frame loop.
    static void UpdateVisibility();

private:
    bool isWatched = false;
    bool wasVisible = false;
};

} // namespace saltmarrow
