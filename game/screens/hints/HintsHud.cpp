#include "game/screens/hints/HintsHud.h"

#include "engine/base/Lists.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/core/ExtensionMethods.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/screens/hints/TextTypingCarouselView.h"
#include "game/sea/logic/IGameLogic.h"
#include "game/sea/logic/Messages.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(HintsHud)

// The subscriptions end with the behaviour.
void HintsHud::Awake()
{
    carouselView->Init(*serviceLocator);
    closeButton->onClick.Add({this, &HintsHud::OnCloseClicked});
    serviceLocator->MessageBrokerService().Subscribe(this, &HintsHud::OnHintsTutorialEvent);
    Localization::OnLocalize().Add({this, &HintsHud::SetHint});
}

void HintsHud::Start()
{
    SetHint();
}

// Without a hint the box stays shut for the carousel's rest, and then we look again.
void HintsHud::SetHint()
{
    const std::string text = TakeNextHint();
    content->SetActive(!text.empty() && !isHeldBack);
    label->SetText(text);
    ExtensionMethods::SetHeight(content, label->PreferredHeight());
    carouselView->SetText(text)->OnComplete({this, &HintsHud::SetHint});
}

// A tutorial's step is the tip at hand; the box stays shut until it is over.
void HintsHud::Update()
{
    if (isHeldBack == TutorialService::IsTutorialActive())
        return;
    isHeldBack = !isHeldBack;
    if (isHeldBack)
        content->SetActive(false);
    else
        SetHint();
}

std::string HintsHud::TakeNextHint()
{
    // The highest level has no row of its own, and keeps the hints of the one before.
    const IPirateLevelDataProvider& pirate = dataProvider->PirateLevelDataProvider();
    const int level = std::min(pirate.PirateLevel(), pirate.PirateMaxLevel() - 1);
    const std::vector<std::string>& hints = dataProvider->GameConfigs().GetPirateLevelConfig(level).hints;
    if (hints.empty())
        return "";
    const std::size_t index = hintsIndex < hints.size() ? hintsIndex : 0;
    hintsIndex = (index + 1) % hints.size();
    return Localization::Translate("Hint/" + hints[index]);
}

void HintsHud::OnCloseClicked()
{
    content->SetActive(false);
}

void HintsHud::OnHintsTutorialEvent(const HintsTutorialEvent& event)
{
    Object()->SetActive(event.IsEnabled);
}

} // namespace saltmarrow
