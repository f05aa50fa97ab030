/*
 * Moves expeditions from in progress to completed and publishes two flags about them through data
 * binding. CrewExpeditionPanelSystem also calls UpdateExpeditionNotification, after it has added
 * an expedition.
 */
#include "game/crew/expeditions/ExpeditionStateUpdateSystem.h"

#include "engine/base/Lists.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/save/CrewData.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/screens/bindings/BindingKeys.h"

namespace saltmarrow {

using enum ExpeditionInProgressState;

void ExpeditionStateUpdateSystem::Awake()
{
    expeditionProgressionData = dataProvider->GetExpeditionProgressionData();
    UpdateExpeditionNotification();
}

void ExpeditionStateUpdateSystem::Execute()
{
    for (const auto& expedition : expeditionProgressionData->expeditionInProgress) {
        // A time of exactly 0 still counts as under way; the expedition completes below 0. The
        // state changes first, so that the flags take it into account.
        if (expedition->state == IN_PROGRESS && expedition->currentTime < 0) {
            expedition->state = COMPLETED;
            UpdateExpeditionNotification();
        }
    }
}

void ExpeditionStateUpdateSystem::UpdateExpeditionNotification()
{
    const auto anyIs = [this](ExpeditionInProgressState state) {
        return FindIf(dataProvider->GetExpeditionProgressionData()->expeditionInProgress,
                      [state](const auto& expedition) { return expedition->state == state; }) != nullptr;
    };
    dataBinding->AddData(BindingKeys::kExpeditionCompleted, anyIs(COMPLETED));
    // Completed outranks in progress: with one crew back and two still out, only the first flag is
    // true.
    dataBinding->AddData(BindingKeys::kExpeditionInProgress, anyIs(IN_PROGRESS) && !anyIs(COMPLETED));
}

} // namespace saltmarrow
