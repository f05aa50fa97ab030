#pragma once

#include "engine/di/Inject.h"
#include "game/core/design/CrewMemberData.h"
#include "game/framework/hud/HUD_Object.h"

namespace saltmarrow {

class Button;
class CrewControlSystem;
class CrewFSMProvider;
class DataProviderSystem;
class FSMSystem;
class Image;
class Label;

struct CrewHUDState {
    CrewState state = CrewState::IDLE_NOT_HIRED;
    ObjectRef enable;

    FIELDS(state, enable)
};

// The widget over a crew member, with a view for each state: who they are, how their work goes, and the hire button.
class CrewMemberHUD final : public HUD_Object {
public:
    std::vector<CrewHUDState> states;
    // Several views may show the same thing, so these are lists.
    std::vector<Handle<Label>> names;
    std::vector<Handle<Label>> ages;
    std::vector<Handle<Image>> starLevels;
    std::vector<ObjectRef> CanEvolveContainer;
    std::vector<ObjectRef> CanEvolveParents;
    std::vector<ObjectRef> workerIconContainer;
    std::vector<ObjectRef> scIcons;
    std::vector<ObjectRef> hcIcons;
    ObjectRef HireCostContainer;
    Handle<Label> HireCostText;
    Handle<Button> HireButton;
    Handle<Image> harvestFillImage;

    FIELDS_AFTER(HUD_Object, states, names, ages, starLevels, CanEvolveContainer, CanEvolveParents, workerIconContainer,
                 scIcons, hcIcons, HireCostContainer, HireCostText, HireButton, harvestFillImage)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;
    void Disable() override;

    void HireEntity();

private:
    void ShowState();
    void ShowMember();
    void ShowPrice(const CrewMemberData& data);
    float RemainingHarvestTime() const;

    Inject<DataProviderSystem> dataProvider;
    Inject<FSMSystem> fsmSystem;
    Inject<CrewFSMProvider> crewFsmProvider;
    Inject<CrewControlSystem> crewControlSystem;

    CrewState currentStateId = CrewState::IDLE_NOT_HIRED;
    float initHarvestTime = 0;
};

} // namespace saltmarrow
