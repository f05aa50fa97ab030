/*
 * Plays changes of level and experience as a bar that fills over time. viewLevel and viewXp hold
 * what is on screen, not what is saved, and each animation starts from them. SetData replaces the
 * running animation, Animate goes level by level, and Fill moves the bar within one level.
 */
#include "game/sea/presenters/PirateLevelViewPresenter.h"

#include "engine/animation/Animator.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/screens/GUIPanels.h"
#include "game/sea/logic/IGameLogic.h"
#include "game/sea/logic/Messages.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(PirateLevelViewPresenter)

void PirateLevelViewPresenter::Init()
{
    if (std::exchange(initialized, true))
        Fail("The PirateLevelViewPresenter was already initialized");
    barButton->onClick.Add({this, &PirateLevelViewPresenter::OpenInfo});

    const int level = dataProvider->PirateLevelDataProvider().PirateLevel();
    const int xp = dataProvider->PirateLevelDataProvider().PirateXp();
    // The top level is shown apart, without asking for the experience that would complete it.
    if (level == MaxLevel())
        ShowMaxLevel();
    else
        ShowLevel(level, xp, static_cast<float>(xp) / LevelUpXp(level));
}

void PirateLevelViewPresenter::SetData(int newLevel, int newXp)
{
    // Two animations would fight over the bar. The new one goes on from wherever the old one left
    // the view.
    serviceLocator->RoutineService().StopRoutine(animation);
    animation = serviceLocator->RoutineService().StartRoutine(Animate(newLevel, newXp));
    GameUtils::FlashUI(icon, 1);
}

Vec3 PirateLevelViewPresenter::VfxPosition() const
{
    return xpBar->Object()->Position();
}

void PirateLevelViewPresenter::OpenInfo()
{
    if (!TutorialService::IsTutorialActive())
        serviceLocator->UiService().OpenPanelView(GUIPanels::kPirateLevelInfo);
}

Routine PirateLevelViewPresenter::Animate(int newLevel, int newXp)
{
    // Going from level 2 to 4 fills the bar of 2, publishes 3, fills the bar of 3, publishes 4,
    // then fills 4 up to newXp.
    while (viewLevel < newLevel) {
        co_await Fill(viewLevel, LevelUpXp(viewLevel));
        animator->SetTrigger("levelUp");
        // Fill starts from viewXp, so the next level has to begin at zero.
        viewXp = 0;
        serviceLocator->MessageBrokerService().Publish(PirateLeveledUpEvent{.NewLevel = ++viewLevel});
    }
    if (newLevel == MaxLevel())
        ShowMaxLevel();
    else
        co_await Fill(newLevel, newXp);
}

Routine PirateLevelViewPresenter::Fill(int level, int endXp)
{
    const auto next = static_cast<float>(LevelUpXp(level));
    const float end = endXp / next;
    // With 200 to gain, a view at 50 and an end of 150, fill runs from 0.25 to 0.75 and takes half
    // of barFillTime, in real time. If the bar is already at or past the end, the loop is skipped.
    for (float fill = viewXp / next; fill < end; fill += Time::RealDelta() / barFillTime) {
        ShowLevel(level, FloorToInt(fill * next), fill);
        co_await NextFrame{};
    }
    // The loop stops short of the end, so the exact values are set here.
    ShowLevel(level, endXp, end);
}

int PirateLevelViewPresenter::LevelUpXp(int level) const
{
    return dataProvider->GameConfigs().GetPirateLevelConfig(level).levelUpXp;
}

int PirateLevelViewPresenter::MaxLevel() const
{
    return dataProvider->PirateLevelDataProvider().PirateMaxLevel();
}

void PirateLevelViewPresenter::ShowLevel(int level, int xp, float fill)
{
    viewLevel = level;
    viewXp = xp;
    levelText->SetText(std::to_string(level));
    xpText->SetText(fmt::format("{} / {}", xp, LevelUpXp(level)));
    xpBar->SetValue(fill);
}

void PirateLevelViewPresenter::ShowMaxLevel()
{
    viewLevel = MaxLevel();
    viewXp = dataProvider->PirateLevelDataProvider().PirateXp();
    levelText->SetText(std::to_string(viewLevel));
    xpText->SetText(Localization::Translate("General/MaxLevel"));
    xpBar->SetValue(1);
}

} // namespace saltmarrow
