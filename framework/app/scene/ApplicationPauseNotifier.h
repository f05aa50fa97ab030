// Relays the application's pauses and resumptions as an event.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace saltmarrow::tolvane {

class ApplicationPauseNotifier final : public Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "ApplicationPauseNotifier";

    Event<bool> OnApplicationPauseStatus;

private:
    void OnApplicationPause(bool paused) override { OnApplicationPauseStatus.Invoke(paused); }
};

} // namespace saltmarrow::tolvane
