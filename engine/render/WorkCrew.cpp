#include "engine/render/WorkCrew.h"

#include <algorithm>
#include <utility>

namespace saltmarrow {
namespace {

// More would mostly wait for the memory, and take cores from the rest of the machine.
constexpr int kMostDrawingHelpers = 5;

} // namespace

WorkCrew& WorkCrew::ForDrawing()
{
    static WorkCrew crew(std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, kMostDrawingHelpers));
    return crew;
}

WorkCrew::WorkCrew(int helperCount)
{
    for (int thread = 1; thread <= helperCount; ++thread)
        helpers.emplace_back([this, thread] { Help(thread); });
}

WorkCrew::~WorkCrew()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& helper : helpers)
        helper.join();
}

void WorkCrew::Run(int partCount, const Work& job, std::chrono::microseconds alone)
{
    if (partCount <= 0)
        return;
    if (helpers.empty() || partCount == 1) {
        for (int part = 0; part < partCount; ++part)
            job(part, 0);
        return;
    }
    std::unique_lock lock(mutex);
    work = &job;
    parts = partCount;
    nextPart = partsDone = 0;
    bool wakes = alone <= alone.zero();
    helpersWanted = wakes;
    ++round;
    // The calling thread takes parts as the helpers do, and wakes them once it has spent long enough alone.
    const auto wakeAt = std::chrono::steady_clock::now() + alone;
    while (nextPart < parts) {
        const int part = nextPart++;
        lock.unlock();
        if (std::exchange(wakes, false))
            wake.notify_all();
        job(part, 0);
        lock.lock();
        ++partsDone;
        if (!helpersWanted && nextPart < parts && std::chrono::steady_clock::now() >= wakeAt)
            helpersWanted = wakes = true;
    }
    finished.wait(lock, [&] { return partsDone == parts; });
    work = nullptr;
}

void WorkCrew::Help(int thread)
{
    std::unique_lock lock(mutex);
    for (std::uint64_t seen = 0;;) {
        wake.wait(lock, [&] { return stopping || (round != seen && helpersWanted); });
        if (stopping)
            return;
        seen = round;
        TakeParts(lock, thread);
    }
}

void WorkCrew::TakeParts(std::unique_lock<std::mutex>& lock, int thread)
{
    // A helper that wakes late finds every part taken, or even a later round, which it then takes parts of.
    while (work && nextPart < parts) {
        const int part = nextPart++;
        const Work& job = *work;
        lock.unlock();
        job(part, thread);
        lock.lock();
        if (++partsDone == parts)
            finished.notify_one();
    }
}

} // namespace saltmarrow
