#pragma once

#include "engine/ui/Widget.h"

namespace saltmarrow {

class Canvas;

// Hides a thing of the world while it stands over or under a panel or a bar of the interface, whose place it must not
// muddle, and fades it back in when it has left them: a floating text, or an object's widget, which each widget's part
// that follows its entity takes when it is placed. A widget also hides while a floating text stands on it.
class FadesUnderPanels final : public Widget {
public:
    // Real seconds from gone to seen.
    float fadeTime = 0.15f;
    FIELDS(fadeTime)

    void AdjustLook(BranchLook& look) const override { look.tint.a *= shown; }

    // Whether it is on its way back in, and so neither gone nor whole.
    bool IsFadingIn() const { return shown > 0 && shown < 1; }

private:
    void OnEnable() override;
    void LateUpdate() override;

    void FindPlace();
    bool IsOverInterface() const;

    float shown = 1;
    bool isFresh = true;
    // Where it stands, found again when it is moved to another parent.
    ObjectRef seenParent;
    Handle<Canvas> canvas;
    bool isWidget = false;
};

} // namespace saltmarrow
