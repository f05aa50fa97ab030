/*
 * Shows the details of one crew member together with the state of their expedition. Open looks the
 * expedition up once and keeps the record; Update then redraws the expedition part from it, while
 * texts and icons stay as UpdateUI left them. Cleanup, bound to the close button, closes the panel
 * and releases the icons.
 */
#include "game/crew/hiring/CrewCardExpanded.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/CrewMemberData.h"
#include "game/core/utils/GameUtils.h"
#include "game/crew/expeditions/InProgressExpeditionsPanelSystem.h"
#include "game/crew/hiring/CrewLooks.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(CrewCardExpanded)

void CrewCardExpanded::Awake()
{
    GUIPanelView::Awake();
    // The listeners are added here and not in Open, so showing one member after another does not
    // stack them.
    closeButton->onClick.Add({this, &CrewCardExpanded::Cleanup});
    openExpeditionButton->onClick.Add({this, &CrewCardExpanded::OpenInProgressExpedition});
}

void CrewCardExpanded::Open(const std::string& id, std::int64_t uniqueId)
{
    Object()->SetActive(true);
    // Replaced at every Open, so the expedition of the member shown before does not linger. It has
    // to be set before UpdateExpeditionTab reads it.
    expedition = dataProvider->GetExpeditionProgressionData()->GetExpeditionForCrewMember(id, uniqueId);
    UpdateUI({id, uniqueId});
    UpdateExpeditionTab();
}

void CrewCardExpanded::UpdateUI(const PlayerCrewMember& member)
{
    CrewLooks::ShowMember(member, icon, displayName, starLevel);
    const CrewMemberDetails details = dataProvider->GetCrewMemberDetails(member.id, member.uniqueId);
    description->SetText(details.description);
    age->SetText(details.GetAge());

    const Ptr<const CrewMemberData> data = database->Get<CrewMemberData>(member.id);
    CanEvolveContainer->SetActive(!data->mergeables.empty());
    // Runs even when the container has just been hidden, since it also clears the icons of the
    // member shown before.
    CrewLooks::SetMergeableIcons(*data, CanEvolveParent);
    CrewLooks::SetWorkerIcons(*data, WorkerIconContainer, CrewLooks::IconSize::Large);
}

void CrewCardExpanded::UpdateExpeditionTab()
{
    expeditionContainer->SetActive(static_cast<bool>(expedition));
    // A member without an expedition has the container hidden and no time to format.
    if (!expedition)
        return;
    const bool isAway = expedition->state == ExpeditionInProgressState::IN_PROGRESS;
    // Any state other than IN_PROGRESS reads "Done".
    expeditionTime->SetText(isAway ? GameUtils::GetFormattedTime(expedition->currentTime, true) : "Done");
}

void CrewCardExpanded::OpenInProgressExpedition()
{
    inProgressExpeditionsPanel->Open(expedition->expeditionId);
}

void CrewCardExpanded::Cleanup()
{
    guiService->ClosePanelView(GUIPanels::kCrewMemberCard);
    WidgetParts::ReleaseChildren(CanEvolveParent);
    WidgetParts::ReleaseChildren(WorkerIconContainer);
}

} // namespace saltmarrow
