// The two places of a part of a panel that stands at its own place, or at another while its own is in the way.
#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace saltmarrow {

class TwoPlaces {
public:
    // Its own place is where the template puts it.
    void Remember(const SceneObject& object) { resting = object.Rect().AnchoredPosition(); }
    Vec2 Resting() const { return resting; }

    // Back at its own place, and then at the other while `inTheWay` holds there. Whether it stands at the other.
    template <class Test>
    bool Settle(SceneObject& object, Vec2 other, Test inTheWay) const
    {
        RectTransform& rect = object.Rect();
        rect.SetAnchoredPosition(resting);
        if (!inTheWay())
            return false;
        rect.SetAnchoredPosition(other);
        return true;
    }

private:
    Vec2 resting{0};
};

} // namespace saltmarrow
