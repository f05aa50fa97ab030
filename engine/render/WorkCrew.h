// A few threads that share out work which splits into numbered parts, such as the bands of a picture.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace saltmarrow {

class WorkCrew {
public:
    using Work = std::function<void(int part, int thread)>;

    // The crew that drawing without a GPU shares. Its threads start when it is first asked for.
    static WorkCrew& ForDrawing();

    explicit WorkCrew(int helpers);
    WorkCrew(const WorkCrew&) = delete;
    ~WorkCrew();

    // Counting the one that calls `Run`.
    int Threads() const { return int(helpers.size()) + 1; }

    // Calls `work` once for each part below `parts`, on the calling thread and the helpers, and returns when every
    // part is done. No two calls that run at the same time get the same `thread`, which is below `Threads()`. The
    // calling thread is 0. `work` must not throw. The helpers are woken only once the calling thread has spent
    // `alone` on it with parts left, since waking them costs more than they save when there is little to do.
    void Run(int parts, const Work& work, std::chrono::microseconds alone = {});

private:
    void Help(int thread);
    // With the lock held, it takes parts of the current round until there are none left.
    void TakeParts(std::unique_lock<std::mutex>& lock, int thread);

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    // All below are guarded by the mutex.
    const Work* work = nullptr;
    int parts = 0;
    int nextPart = 0;
    int partsDone = 0;
    bool helpersWanted = false; // in this round
    std::uint64_t round = 0;
    bool stopping = false;

    std::vector<std::thread> helpers;
};

} // namespace saltmarrow
