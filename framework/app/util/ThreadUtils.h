// Starts worker threads.
#pragma once

#include <functional>
#include <thread>

namespace saltmarrow::tolvane {

class ThreadUtils {
public:
    // The caller joins or detaches the thread.
    [[nodiscard]] static std::thread runOnThread(std::function<void()> action)
    {
        return std::thread(std::move(action));
    }
};

} // namespace saltmarrow::tolvane
