#include "game/screens/hints/HintsHud.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/core/ExtensionMethods.h"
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

// The box opens with each hint, also after the player closed it. A level without hints keeps it shut for the
// carousel's rest, and then we look again.
void HintsHud::SetHint()
{
    const std::string text = TakeNextHint();
    content->SetActive(!text.empty());
    label->SetText(text);
    ExtensionMethods::SetHeight(content, label->PreferredHeight());
    label->SetText("");
    carouselView->SetText(text)->OnComplete({this, &HintsHud::SetHint});
}

// In turn through the hints of the current level; the turn goes on counting when the level changes.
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
