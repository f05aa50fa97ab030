/*
 * Holds the parts and the state of one expedition's tab. ExpeditionStateUpdateSystem changes the
 * same record that the tab points to, while `state` is the tab's own note of what it last
 * displayed; Update compares the two and switches containers when they differ. The buttons act on
 * the record or open the crew choice.
 */
#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/save/CrewData.h"

#include <optional>

namespace saltmarrow {

class Button;
class CameraService;
class CommandSystem;
class CrewExpeditionPanelSystem;
class CrewObjectLoaderSystem;
class DataProviderSystem;
class DatabaseService;
class FactoryGUI;
class GridService;
class Image;
class Label;
struct CommandCallback;

// One expedition in the list: under way, back with its crate, or waiting to be sent again.
class InProgressExpeditionTab final : public Behaviour {
public:
    Handle<Label> expeditionTitle;
    ObjectRef inProgressContainer;
    ObjectRef collectContainer;
    ObjectRef restartContainer;
    Handle<Label> timeText;
    Handle<Label> speedUpCostText;
    ObjectRef assignedCrewScrollContainer;
    ObjectRef rewardsContainer;
    Handle<Button> collectButton;
    Handle<Button> restartButton;
    Handle<Button> speedUpButton;
    Template crewMemberCardPrefab;
    Template rewardPrefab;
    Handle<Image> uniqueItemImage;

    FIELDS(expeditionTitle, inProgressContainer, collectContainer, restartContainer, timeText, speedUpCostText,
           assignedCrewScrollContainer, rewardsContainer, collectButton, restartButton, speedUpButton,
           crewMemberCardPrefab, rewardPrefab, uniqueItemImage)

    Ptr<ExpeditionInProgress> expeditionInProgress;

    // The expedition must already have a record, since its crew is read without a check.
    void Init(const std::string& expeditionId);
    void OnSpeedUp();
    void OnCollect();
    void OnRestart();

private:
    void Update() override;
    void OnDisable() override { Reset(true); }

    // Gives back the reward and crew rows; with `resetState` it also forgets which state is shown.
    void Reset(bool resetState);
    void ChangeStateTo(ExpeditionInProgressState newState);
    void UpdateStateTime();
    void PopulateCrateWithRewards(const CommandCallback& callback);
    const std::string& LootId() const;

    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<FactoryGUI> factoryGUI;
    Inject<GridService> gridService;
    Inject<CommandSystem> commandSystem;
    Inject<CrewObjectLoaderSystem> crewObjectLoader;
    Inject<CrewExpeditionPanelSystem> expeditionPanel;
    Inject<CameraService> cameraService;

    Ptr<const ExpeditionData> expeditionData;
    // Empty before Init and again after OnDisable, which makes the next Update with a record set
    // the containers.
    std::optional<ExpeditionInProgressState> state; // as shown
};

} // namespace saltmarrow
