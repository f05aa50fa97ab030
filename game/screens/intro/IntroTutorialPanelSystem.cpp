/*
 * Plays a sequence of story scenes that the player taps through, then closes the panel and tells
 * the tutorial service. The system passes each tap to the view and asks it afterwards whether the
 * scenes have run out. The view keeps its place in currentIndex and the leave to go on in
 * canContinue, which a delayed call grants anew after each change of scene.
 */
#include "game/screens/intro/IntroTutorialPanelSystem.h"

#include "engine/scene/BehaviourRegistry.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/screens/GUIPanels.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(IntroTutorialPanelGUIPanelView)

void IntroTutorialPanelGUIPanelView::StartSceneSequence()
{
    ShowScene(0);
}

void IntroTutorialPanelGUIPanelView::TransitionToNextScene()
{
    if (canContinue)
        ShowScene(currentIndex + 1);
}

void IntroTutorialPanelGUIPanelView::EnableCurrentScene()
{
    // With three scenes, the tap on the last one moves the index from 2 to 3, so nothing is
    // switched on here and OnTap then finds HasFinished true.
    if (!HasFinished())
        scenes[currentIndex]->SetActive(true);
}

void IntroTutorialPanelGUIPanelView::DisableAllScenes()
{
    for (ObjectRef scene : scenes)
        scene->SetActive(false);
}

void IntroTutorialPanelGUIPanelView::ResetTapToContinue()
{
    // Withdrawn at once, so a second quick tap leaves the index where it is until AllowTap has
    // run.
    canContinue = false;
    tapToContinue->SetActive(false);
    GameUtils::DelayedCall(delayTapContinue, {this, &IntroTutorialPanelGUIPanelView::AllowTap}, true);
}

void IntroTutorialPanelGUIPanelView::ShowScene(std::size_t index)
{
    currentIndex = index;
    DisableAllScenes();
    EnableCurrentScene();
    ResetTapToContinue();
}

void IntroTutorialPanelGUIPanelView::AllowTap()
{
    tapToContinue->SetActive(true);
    canContinue = true;
}

void IntroTutorialPanelSystem::Initialize()
{
    view = guiService->GetPanelView<IntroTutorialPanelGUIPanelView>(GUIPanels::kIntroTutorial);
    view->OnClick("tap_to_continue", {this, &IntroTutorialPanelSystem::OnTap});
    if (!TutorialService::IsTutorialComplete("merge_and_order"))
        guiService->OpenPanelView(GUIPanels::kIntroTutorial);
    view->StartSceneSequence();
}

void IntroTutorialPanelSystem::OnTap()
{
    view->TransitionToNextScene();
    if (view->HasFinished())
        CloseIntroTutorial();
}

void IntroTutorialPanelSystem::CloseIntroTutorial()
{
    view->DisableAllScenes();
    guiService->ClosePanelView(GUIPanels::kIntroTutorial);
    TutorialService::Notify("complete_story_intro");
}

} // namespace saltmarrow
