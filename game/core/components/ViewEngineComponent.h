#pragma once

#include "engine/scene/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace saltmarrow {

// Marks the points of an entity's view that the game needs: where its HUD goes, and any named pivots.
class ViewEngineComponent final : public Behaviour {
public:
    struct TransformMap {
        std::string id;
        ObjectRef pivot;

        FIELDS(id, pivot)
    };

    // None when no pivot has that id.
    ObjectRef GetPivot(std::string_view id) const;

    ObjectRef HUDpivot; // the view itself unless the template names another
    ObjectRef renderRoot;
    float isVisibleAddedBoundary = 0.2f;
    std::vector<TransformMap> trMap;

    FIELDS(HUDpivot, renderRoot, isVisibleAddedBoundary, trMap)

protected:
    void Awake() override;
};

} // namespace saltmarrow
