// Finds out whether the internet answers, by pinging the address that the setting "PingAddress" names.
#pragma once

#include "framework/app/scene/CoroutineController.h"

#include <cstdint>
#include <functional>

namespace saltmarrow::tolvane {

class NetUtils {
public:
    using StatusCallback = std::function<void(bool connected)>;

    // The outcome of the latest check; the callback still sees the one before.
    static inline bool Initialized = false;
    static inline bool Connected = false;
    static inline std::int64_t LastCheckTimestamp = 0;

    static void CheckConnection(ICoroutineController& coroutineController, StatusCallback statusCallback = {});
};

} // namespace saltmarrow::tolvane
