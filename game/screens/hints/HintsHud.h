#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace saltmarrow {

class Button;
class IGameDataProvider;
class IGameServiceLocator;
class Label;
class TextTypingCarouselView;
struct HintsTutorialEvent;

// Types the hints of the player's pirate level, one after another; a tutorial may switch the whole box off and on.
class HintsHud final : public Behaviour {
public:
    Handle<TextTypingCarouselView> carouselView;
    Handle<Label> label;
    Handle<Button> closeButton;
    ObjectRef content; // takes the height of each hint
    FIELDS(carouselView, label, closeButton, content)

    void SetHint();
    // The box opens again with the next hint.
    void OnCloseClicked();
    void OnHintsTutorialEvent(const HintsTutorialEvent& event);

private:
    void Awake() override;
    void Start() override;
    std::string TakeNextHint();

    Inject<IGameDataProvider> dataProvider;
    Inject<IGameServiceLocator> serviceLocator;
    std::size_t hintsIndex = 0;
};

} // namespace saltmarrow
