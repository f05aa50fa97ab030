// Base of every behaviour that draws on a canvas, shapes how its branch is drawn, or answers the pointer.
#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Behaviour.h"

namespace saltmarrow {

// How a branch of the interface is drawn; each object hands it on to its children.
struct BranchLook {
    Color tint;
    // Applied on the screen, after the objects' own placement.
    Affine distortion;
    Rect clip;
};

struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};
};

class Widget : public Behaviour {
public:
    // Whether the rectangle catches the pointer, and so hides what lies behind it from touches.
    bool hitTest = false;
    FIELDS(hitTest)

    // Neither may change the scene. The look holds for the object itself too.
    virtual void AdjustLook(BranchLook& /*look*/) const {}
    virtual void Draw(Painter& /*painter*/, const BranchLook& /*look*/) const {}

    virtual bool Catches(Vec2 screenPoint) const;
    // False keeps the pointer from the object and everything below it.
    virtual bool LetsPointerIn(Vec2 /*screenPoint*/) const { return true; }

protected:
    // From the object's local space to the screen.
    Affine ToScreen() const;
    Vec2 ToLocal(Vec2 screenPoint) const;
    Rect LocalRect() const;
    bool Covers(Vec2 screenPoint) const;
    void ClipToRect(BranchLook& look) const;
};

// A widget that answers the pointer. A press goes to the nearest control on or above the object that was hit, and a
// drag or the wheel to the nearest that takes it. A drag taken by another control ends the press without a click.
class Control : public Widget {
public:
    bool interactable = true;
    FIELDS_AFTER(Widget, interactable)

    Control() { hitTest = true; }

    void SetInteractable(bool value) { interactable = value; }
    // Enabled, interactable, and in no group that forbids it.
    bool IsUsable() const;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
    // True when it used the turn.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

} // namespace saltmarrow
