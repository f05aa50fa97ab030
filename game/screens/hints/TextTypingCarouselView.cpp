/*
 * Runs one coroutine per text on the routine service, in place of the one before, and returns it
 * so that the caller can start the next text on completion.
 */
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
    // Otherwise two routines would write to the same label.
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
    // Whole code points, so that no prefix cuts a multi-byte letter.
    const std::u32string letters = DecodeUtf8(labelText);
    for (std::size_t typed = 1; typed <= letters.size(); ++typed) {
        co_await WaitSeconds{newLetterAppearTime};
        label->SetText(EncodeUtf8(letters.substr(0, typed)));
    }
    // An empty text comes straight here; ten letters at the defaults take 10 * 0.2 + 3 = 5
    // seconds.
    co_await WaitSeconds{carouselIdleTime};
    typing = {};
}

} // namespace saltmarrow
