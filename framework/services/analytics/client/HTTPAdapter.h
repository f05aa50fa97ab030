// Posts events to the collector. One handler runs in a later frame, or neither if the host is destroyed first.
#pragma once

#include "engine/base/Delegate.h"
#include "engine/routines/Routine.h"

#include <string>

namespace saltmarrow::tolvane::analytics {

class SceneAdapter;
struct Event;
struct VAConfig;

class HTTPAdapter {
public:
    // Without a collector the event is accepted and dropped, so that the buffer does not grow.
    static void SendEvent(SceneAdapter& host, const VAConfig& config, const Event& event, Action onSuccess,
                          Action onFailure);
    static void SendAttribution(SceneAdapter& host, const VAConfig& config, const Event& event, Action onSuccess,
                                Action onFailure);
    // Only the exact reply "ok" is a success.
    static Routine Request(std::string url, std::string body, Action onSuccess, Action onFailure);
};

} // namespace saltmarrow::tolvane::analytics
