// A window on a larger rectangle, moved by a drag or the wheel. It clips its branch.
#pragma once

#include "engine/ui/Widget.h"

namespace saltmarrow {

// Code may also place the content itself; it is kept within bounds at the end of each frame. Content smaller than the
// view is aligned by its pivot.
class ScrollView final : public Control {
public:
    ObjectRef content;
    bool horizontal = false;
    bool vertical = true;
    FIELDS_AFTER(Control, content, horizontal, vertical)

    // From (0, 0), showing the content's lower left corner, to (1, 1), its upper right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    // Moves just far enough to show the whole of a descendant of the content.
    void ScrollIntoView(ObjectRef item);
    void StopMovement();
    // Done by the frame loop, after layout.
    void KeepWithinBounds();

    void AdjustLook(BranchLook& look) const override;
    bool LetsPointerIn(Vec2 screenPoint) const override;
    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrag(Vec2 direction) const override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // In the view's own units, as are all distances here.
    Rect RectInView(const SceneObject& inside) const;
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    void MoveContent(Vec2 distance);

    Vec2 velocity{0};
    Vec2 wheelDistanceLeft{0};
    bool isDragging = false;
};

} // namespace saltmarrow
