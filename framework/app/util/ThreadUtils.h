// Starts worker threads.
#pragma once

#include <functional>
#include <future>
#include <thread>

namespace saltmarrow::tolvane {

class ThreadUtils {
public:
    // The caller joins or detaches the thread.
    [[nodiscard]] static std::thread runOnThread(std::function<void()> action)
    {
        return std::thread(std::move(action));
    }

    // The future holds what `work` returns or throws. Unlike that of std::async, dropping it waits for nothing.
    template <class Work>
    static auto RunDetached(Work work)
    {
        std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
        auto future = task.get_future();
        std::thread(std::move(task)).detach();
        return future;
    }
};

} // namespace saltmarrow::tolvane
