// Base of images and labels: a widget with a colour.
#pragma once

#include "engine/ui/Widget.h"

namespace saltmarrow {

// By itself it draws nothing.
class Graphic : public Widget {
public:
    Color color;
    // 0 is the plain graphic and 1 its white silhouette.
    float overlayAmount = 0;
    FIELDS_AFTER(Widget, color, overlayAmount)

    void SetAlpha(float alpha) { color.a = alpha; }

protected:
    Paint PaintFor(const BranchLook& look) const { return {color * look.tint, overlayAmount}; }
    // Pixels to a unit at which to rasterise: the object's own once it rests, and a steady stand-in while it changes.
    float RasterScale(const Painter& painter) const;
    // Places a raster of that scale with its lower left corner at a local point, on whole pixels where it can.
    Affine PlaceRaster(Vec2 corner, float rasterScale, const BranchLook& look) const;
    bool IsInSight(const Rect& local, const BranchLook& look) const;

private:
    mutable float lastScale = 0;
    mutable float chosenScale = 0;
};

// An invisible rectangle that catches the pointer.
class Blocker final : public Graphic {
public:
    Blocker() { hitTest = true; }
};

} // namespace saltmarrow
