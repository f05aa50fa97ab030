/*
 * Checks at every step whether the data store reports trouble with saving, and opens, rewrites or
 * closes the notice to match. Execute decides, Show fills the panel, and TryAgain asks for another
 * write; shownTrouble and lastTry carry the state from step to step.
 */
#include "game/core/save/SaveNoticeSystem.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/LevelData.h"
#include "game/core/save/PlayerData.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/widgets/WidgetParts.h"

#include <cctype>

namespace saltmarrow {

void SaveNoticeSystem::Execute()
{
    const std::string trouble = database->SaveTrouble();
    const bool isShown = Contains(guiService->globalActivePanels(), std::string(GUIPanels::kSaveNotice));
    if (trouble.empty()) {
        if (isShown) {
            guiService->ClosePanelView(GUIPanels::kSaveNotice);
            Log::Info("The game is saved again");
        }
        return;
    }
    // Also true when the panel was closed while the trouble lasts, so the notice comes back at the
    // next step.
    if (!isShown || trouble != shownTrouble)
        Show(trouble);
    // Show sets lastTry too, so a notice opened at second 100 gets its first retry at 105.
    if (Time::RealNow() - lastTry >= kRetrySeconds)
        TryAgain();
}

void SaveNoticeSystem::Show(const std::string& trouble)
{
    shownTrouble = trouble;
    lastTry = Time::RealNow();
    std::string reason = trouble;
    // front() needs a non-empty text, which Execute ensures. The cast matters because toupper is
    // undefined for negative char values.
    reason.front() = char(std::toupper(static_cast<unsigned char>(reason.front())));
    Log::Warning(fmt::format("The game is not being saved: {}", trouble));
    const Handle<GUIPanelView> panel = guiService->OpenPanelView(GUIPanels::kSaveNotice, true);
    WidgetParts::SetViewText(panel, "save_notice_reason", reason + ". Keep the game open while it tries again.");
}

// An arena is never saved while it is fought; the records of the last save point wait for its end.
void SaveNoticeSystem::TryAgain()
{
    // Set before the arena check, so a skipped try also waits the full interval.
    lastTry = Time::RealNow();
    if (const Ptr<PlayerData> player = dataProvider->GetPlayerData()) {
        const auto level = dataProvider->GetLevelDetails(player->currentLevelId);
        if (level && level->isArena)
            return;
    }
    database->Flush();
}

} // namespace saltmarrow
