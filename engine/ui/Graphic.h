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
};

// An invisible rectangle that catches the pointer.
class Blocker final : public Graphic {
public:
    Blocker() { hitTest = true; }
};

} // namespace saltmarrow
