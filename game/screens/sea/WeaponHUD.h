// The figures of a cannon that is selected on a grid.
#pragma once

#include "engine/di/Inject.h"
#include "game/framework/hud/HUD_Object.h"

namespace saltmarrow {

class DataProviderSystem;
class Label;

// Has no update of its own, since the figures are all written in Setup.
class WeaponHUD final : public HUD_Object {
public:
    Handle<Label> displayName;
    Handle<Label> description;
    Handle<Label> damageText;
    Handle<Label> rangeText;
    Handle<Label> realoadTimeText;
    Handle<Label> inacurracy;
    Handle<Label> criticalChance;
    Handle<Label> bulletSpeed;
    // The entries must repeat the declared names letter for letter, realoadTimeText and inacurracy
    // included.
    FIELDS_AFTER(HUD_Object, displayName, description, damageText, rangeText, realoadTimeText, inacurracy,
                 criticalChance, bulletSpeed)

    void Setup(const std::string& hudId, GameEntity owner) override;

private:
    // Source of the stats row that Setup reads by the owner's object id.
    Inject<DataProviderSystem> dataProvider;
};

} // namespace saltmarrow
