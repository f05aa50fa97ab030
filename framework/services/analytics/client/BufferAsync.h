// The event buffer whose list and file are kept by a worker thread, so that no frame waits for the disk.
#pragma once

#include "engine/routines/Routine.h"
#include "framework/services/analytics/client/AbstractBuffer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace saltmarrow::tolvane::analytics {

enum class BufferTaskType { ADD, REMOVE_HEAD, PERSIST, SEND };

struct BufferTask {
    BufferTaskType type;
    std::optional<Event> taskEvent{}; // for ADD
};

// Called on the main thread, which also makes the requests. One lock guards the list, the queues and the flags; the
// worker lets go of it while it writes the file, and sleeps when it has nothing to do.
class BufferAsync final : public AbstractBuffer {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.TvAnalytics.SDK.BufferAsync"};

    BufferAsync(const std::string& fileName, std::shared_ptr<VAConfig> config, Handle<SceneAdapter> adapter);
    ~BufferAsync() override { StopWorker(); }

    void Send(Event event) override;
    void Persist() override;
    void KickQueue() override;
    // Applies every task that is left and writes the file. An event in flight stays in it.
    void DestroyBuffer() override;
    bool HasPendingEvents() const override;

private:
    void Work();
    void StopWorker();
    Routine SendWhenAsked();
    void SendFirstInQueue();
    void OnSuccess() override;
    void OnFailure() override;

    // These need the lock.
    void Enqueue(BufferTask task);
    void EndFlight();
    bool HasTask() const { return !priorityTaskQueue.empty() || !taskQueue.empty(); }
    BufferTaskType ProcessNextTask();

    mutable std::mutex syncLock;
    std::condition_variable wakeWorker;
    std::deque<BufferTask> taskQueue;
    std::deque<BufferTask> waitTaskQueue; // what arrives while the head is in flight
    std::deque<BufferTask> priorityTaskQueue;
    bool m_queueRunning = true;
    bool m_processSendEvent = false; // the worker holds until the main thread has started the send
    RoutineHandle sendRoutine;
    std::thread taskQueueThread;
};

} // namespace saltmarrow::tolvane::analytics
