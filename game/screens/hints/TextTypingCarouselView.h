#pragma once

#include "engine/scene/Behaviour.h"
#include "game/sea/logic/services/RoutineService.h"

namespace saltmarrow {

class IGameServiceLocator;
class Label;

// Types a text letter by letter and then rests. It types on while it is hidden.
class TextTypingCarouselView final : public Behaviour {
public:
    Handle<Label> label;
    float newLetterAppearTime = 0.2f;
    float carouselIdleTime = 3;
    FIELDS(label, newLetterAppearTime, carouselIdleTime)

    void Init(IGameServiceLocator& locator) { serviceLocator = &locator; }
    // Drops the text being typed. The routine completes after the rest.
    std::shared_ptr<IAsyncRoutine<>> SetText(std::string text);

private:
    void OnDestroy() override;
    Routine Type(std::string labelText);

    IGameServiceLocator* serviceLocator = nullptr;
    RoutineHandle typing;
};

} // namespace saltmarrow
