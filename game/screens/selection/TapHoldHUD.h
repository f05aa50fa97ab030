#pragma once

#include "game/framework/hud/HUD_Object.h"

namespace saltmarrow {

class Image;

// The gauge that fills while a finger is held on an object.
class TapHoldHUD final : public HUD_Object {
public:
    Handle<Image> fillImage;
    FIELDS_AFTER(HUD_Object, fillImage)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void SetFillPercentage(float fill);
};

} // namespace saltmarrow
