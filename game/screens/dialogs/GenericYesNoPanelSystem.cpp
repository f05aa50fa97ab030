/*
 * Puts a question with two answers on screen and holds the game clock while it is visible. Setup
 * gives the buttons new listeners for each question, so no action from an earlier question
 * survives. The clock follows the view's appear and disappear calls, whichever way the panel goes
 * away.
 */
#include "game/screens/dialogs/GenericYesNoPanelSystem.h"

#include "engine/ui/Button.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

void GenericYesNoPanelSystem::Initialize()
{
    view = guiService->GetPanelView(GUIPanels::kYesNo)->AssignController(this);
}

void GenericYesNoPanelSystem::Setup(const std::string& title, const std::string& description, Action yesCallback,
                                    Action noCallback)
{
    guiService->OpenPanelView(GUIPanels::kYesNo);
    WidgetParts::SetViewText(view, "title", title);
    WidgetParts::SetViewText(view, "description", description);
    BindAnswer("yes", std::move(yesCallback));
    BindAnswer("no", std::move(noCallback));
}

// This takes the view's tutorial listener off too: answering a question never moves a tutorial on.
void GenericYesNoPanelSystem::BindAnswer(const char* buttonId, Action callback)
{
    const Handle<Button> button = view->GetView<GUIButtonView>(buttonId)->button;
    // Close has to be the first listener. An action may then call Setup to ask a follow-up
    // question, which a later Close would shut again.
    WidgetParts::Rebind(button, {this, &GenericYesNoPanelSystem::Close});
    // With an empty action the button just closes the panel.
    if (callback)
        button->onClick.Add(std::move(callback));
}

void GenericYesNoPanelSystem::Close()
{
    guiService->ClosePanelView(GUIPanels::kYesNo);
}

void GenericYesNoPanelSystem::OnAppear()
{
    GameTimeSystem::Stop();
}

void GenericYesNoPanelSystem::OnDisappear()
{
    GameTimeSystem::Reset();
}

void GenericYesNoPanelSystem::OnRefresh()
{
    // The pair keeps Stop and Reset balanced, and leaves the clock stopped while the panel stays
    // open.
    OnDisappear();
    OnAppear();
}

} // namespace saltmarrow
