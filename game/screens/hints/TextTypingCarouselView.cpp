#include "game/screens/hints/TextTypingCarouselView.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "game/sea/logic/IGameServiceLocator.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(TextTypingCarouselView)

std::shared_ptr<IAsyncRoutine<>> TextTypingCarouselView::SetText(std::string text)
{
    IRoutineService& routines = serviceLocator->RoutineService();
    routines.StopRoutine(typing);
    auto routine = routines.StartAsyncRoutine(Type(std::move(text)));
    typing = routine->Routine();
    return routine;
}

void TextTypingCarouselView::OnDestroy()
{
    typing.Stop();
}

Routine TextTypingCarouselView::Type(std::string labelText)
{
    label->SetText("");
    for (std::size_t typed = 0; typed < labelText.size();) {
        co_await WaitSeconds{newLetterAppearTime};
        Utf8::Next(labelText, typed);
        label->SetText(labelText.substr(0, typed));
    }
    co_await WaitSeconds{carouselIdleTime};
    typing = {};
}

} // namespace saltmarrow
