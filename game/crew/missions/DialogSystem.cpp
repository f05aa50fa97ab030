/*
 * Plays a list of dialog lines one at a time, with index marking the current line and
 * dialogSpamDelay the typing time left. StartDialog loads the list and opens the panel, OnAppear
 * shows the line at index or closes the panel when there is none, and Execute types the text and
 * reads presses. Commands tied to a line can start another dialog while this one is being
 * advanced, which dialogsStarted reveals.
 */
#include "game/crew/missions/DialogSystem.h"

#include "engine/base/Lists.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/MissionData.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/bindings/BindingKeys.h"

namespace saltmarrow {

void DialogSystem::Initialize()
{
    guiService->GetPanelView(GUIPanels::kDialogs)->AssignController(this);
}

void DialogSystem::StartDialog(const std::string& id)
{
    ++dialogsStarted;
    index = 0;
    // List and index are set before the panel opens, since OnAppear reads both. A list without
    // lines closes the panel again.
    dialogDatas = dataProvider->GetDialogs(id);
    guiService->OpenPanelView(GUIPanels::kDialogs, true);
}

bool DialogSystem::IsShowing()
{
    return guiService->GetPanelView(GUIPanels::kDialogs)->Object()->ActiveSelf();
}

void DialogSystem::OnAppear()
{
    if (CurrentLine())
        DisplayCurrentIdexedDialog();
    else
        guiService->ClosePanelView(GUIPanels::kDialogs);
}

void DialogSystem::Execute()
{
    const Ptr<const DialogData> line = CurrentLine();
    if (!line)
        return;
    // The small margin below 0 lets the step that uses up the delay, or a press that sets it to 0,
    // still write the full text; after that the typing stops.
    if (dialogSpamDelay > -kFloatEpsilon) {
        dialogSpamDelay -= Time::RealDelta();
        WriteTypedText(*line);
    }
    if (!Input::PointerPressed())
        return;
    // The first press only completes the text. The next finds no time left and moves on.
    if (dialogSpamDelay > 0) {
        dialogSpamDelay = 0;
        WriteTypedText(*line);
    } else {
        MoveToNextDialog();
    }
}

Ptr<const DialogData> DialogSystem::CurrentLine() const
{
    return index < Count(dialogDatas) ? dialogDatas[index] : nullptr;
}

// Needs a current line, which OnAppear has checked.
void DialogSystem::DisplayCurrentIdexedDialog()
{
    const Ptr<const DialogData> line = CurrentLine();
    const bool hasPortrait = !line->characterImage.empty();
    dialogSpamDelay = dataProvider->GetGameConfig()->dialogSpamDelay;
    if (hasPortrait)
        databinding->AddData(BindingKeys::kDialogCharacter, line->characterImage);
    databinding->AddData(BindingKeys::kDialogName, line->characterName)
        .AddData(BindingKeys::kDialogCharacterLeft, hasPortrait && line->characterSide == Side::LEFT)
        .AddData(BindingKeys::kDialogCharacterRight, hasPortrait && line->characterSide == Side::RIGHT);
    // Else the new speaker would be shown with the old words for a frame.
    WriteTypedText(*line);
    // Runs last, so if it starts another dialog, nothing here writes over that one's bindings.
    commandSystem->Execute({}, line->onStartCommand, GameEntity());
}

// The share of the line that shows is 1 minus the typing time left.
void DialogSystem::WriteTypedText(const DialogData& line)
{
    // Decoded so that the cut falls between code points and never inside a multi-byte character.
    const std::u32string text = DecodeUtf8(Localization::Translate("Dialogs/" + line.text));
    // With 20 characters and 0.25 left, 15 show. The clamp covers a delay above 1, which shows
    // none yet, and one just below 0, which would run past the end.
    const int shown = Clamp(TruncToInt((1 - dialogSpamDelay) * float(text.size())), 0, Count(text));
    databinding->AddData(BindingKeys::kDialogText, EncodeUtf8(text.substr(0, shown)));
}

void DialogSystem::MoveToNextDialog()
{
    const Ptr<const DialogData> line = CurrentLine();
    // Remembered so that a StartDialog call made by the command or the tutorial can be noticed
    // below.
    const int dialog = dialogsStarted;
    // A command that fails must not trap the player behind the panel.
    Guard("A dialog's command", [&] { commandSystem->Execute({}, line->onCompleteCommand, GameEntity()); });
    TutorialService::Notify(line->tutorialTrigger);
    // Either may have started another dialog, which stands at its own first line.
    if (dialog != dialogsStarted)
        return;
    // Past the last line, OnAppear finds nothing to show and closes the panel.
    ++index;
    OnAppear();
}

} // namespace saltmarrow
