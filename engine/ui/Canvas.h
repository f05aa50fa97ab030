// The root of an interface: it covers the screen, and the world positions below it are screen pixels.
#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace saltmarrow {

class Painter;

class Canvas final : public Behaviour {
public:
    Canvas() { setsBranchApart = true; }

    // The canvas is scaled so that this height fills the screen's; its width follows the screen's shape.
    Vec2 referenceResolution{1920, 1080};
    // A higher one is drawn on top and touched first.
    int sortingOrder = 0;
    FIELDS(referenceResolution, sortingOrder)

    // Screen pixels to a unit of the canvas.
    float ScaleFactor() const;

    // The enabled ones, from the back.
    static std::vector<Canvas*> All();
    // Whether the child is shown as part of its parent. A canvas inside another keeps its own rectangle, but is drawn
    // and touched in its own order.
    static bool BelongsToParent(const SceneObject& child);
    static void FitAllToScreen();
    static void DrawAll(Painter& painter);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void FitToScreen();
};

} // namespace saltmarrow
