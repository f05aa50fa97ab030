/*
 * Builds the ladder's rows when the panel appears, drops them when it goes, and brings the current
 * opponent's row into view. The same focusing step serves the first showing and the moment after a
 * reward is collected, so it refreshes each row before asking whether it is the current one. Apart
 * from the panel, Execute keeps the boss binding in step with the player's data.
 */
#include "game/screens/ladder/PirateBlackListPanelSystem.h"

#include "engine/routines/Routine.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Layout.h"
#include "game/core/Constants.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/save/PlayerData.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/core/SceneAttachment.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"
#include "game/screens/bindings/BindingKeys.h"
#include "game/screens/ladder/BlackListTab.h"

namespace saltmarrow {

namespace {

constexpr float kScrollSeconds = 0.5f;
constexpr float kFlashSeconds = 1;

} // namespace

void PirateBlackListPanelSystem::Initialize()
{
    const Handle<GUIPanelView> panel = guiService->GetPanelView(GUIPanels::kBlackList)->AssignController(this);
    content = ScrolledContent(panel->ViewObject("black_list_content"));
    scrollView = panel->ViewObject("scroll_view");
    panel->OnClick("close", {this, &PirateBlackListPanelSystem::Close});
}

void PirateBlackListPanelSystem::Execute()
{
    // Written only on a change. The copy starts out false, so the first write comes when the flag
    // turns true.
    if (const bool isUnlocked = dataProvider->GetPlayerData()->hasUnlockedBoss; isUnlocked != hasUnlockedBoss) {
        hasUnlockedBoss = isUnlocked;
        databinding->AddData(BindingKeys::kBossNew, isUnlocked);
    }
}

void PirateBlackListPanelSystem::OnAppear()
{
    content.Clear();
    int rank = 0;
    // Ranks follow the order of the records, counting from 1, and ScrollTo relies on this to work
    // out how far down a row lies.
    for (const auto& opponent : dataProvider->GetAllPirateBlackListData())
        content.AddRow("blacklist_tab")->GetComponent<BlackListTab>()->Setup(++rank, opponent);
    FocusToCurrentOpponentTab();
}

void PirateBlackListPanelSystem::OnRefresh()
{
    OnDisappear();
    OnAppear();
}

void PirateBlackListPanelSystem::OnDisappear()
{
    content.Clear();
    database->Set(Constants::DB_KEY_DID_COMPLETE_ARENA, false, false, false);
}

void PirateBlackListPanelSystem::Close()
{
    const auto level = dataProvider->GetLevelDetails(dataProvider->GetPlayerData()->currentLevelId);
    guiService->ChangeState(GUIStates::HudOf(*level));
}

void PirateBlackListPanelSystem::FocusToCurrentOpponentTab()
{
    for (const Handle<BlackListTab>& tab : content.Object()->GetComponentsInChildren<BlackListTab>()) {
        tab->UpdateTabState();
        if (tab->isCurrentOpponent)
            SceneAttachment::AttachRoutine(ScrollTo(tab));
    }
}

Routine PirateBlackListPanelSystem::ScrollTo(Handle<BlackListTab> tab)
{
    // Rows may have been added in this same frame, and the wait lets the layout size them before
    // they are measured. The tab can be gone or switched off by then, hence the check.
    co_await EndOfFrame{};
    if (!tab || !tab->IsActiveAndEnabled())
        co_return;

    const ObjectRef row = tab->Object();
    const auto flash = [row] { GameUtils::FlashUI(row, kFlashSeconds); };
    const float pitch = content.Object()->GetComponent<VerticalLayout>()->spacing + row->Rect().Size().y;
    // How much of the rows down to this one does not fit in the view. With a pitch of 200 and a
    // view 600 high, rank 5 gives 1000 - 600 = 400 to scroll, while rank 2 gives -200 and the row
    // flashes without a glide.
    const float hidden = pitch * float(tab->rankNumber) - scrollView->Rect().Size().y;
    if (hidden > 0)
        content.GlideTo({0, hidden}, kScrollSeconds).OnComplete(flash);
    else
        flash();
}

} // namespace saltmarrow
