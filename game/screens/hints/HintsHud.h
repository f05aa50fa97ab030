#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <string_view>

namespace saltmarrow {

class Button;
class IGameDataProvider;
class IGameServiceLocator;
class Label;
class TextTypingCarouselView;
struct HintsTutorialEvent;

// Types the hints of the player's pirate level, one after another, while no tutorial step is shown.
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
    void OnEnable() override;
    void Update() override;
    std::string TakeNextHint();
    bool Fits(const std::string& key);
    bool StepWants(std::string_view typeId);
    bool IsStepAtSea();

    Inject<IGameDataProvider> dataProvider;
    Inject<IGameServiceLocator> serviceLocator;
    std::size_t hintsIndex = 0;
    bool isHeldBack = false;
    std::string shownKey;
    double shownAgainAt = 0; // when the box last came back from behind a panel, in real seconds
};

} // namespace saltmarrow
