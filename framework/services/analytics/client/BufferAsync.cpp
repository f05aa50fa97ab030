#include "framework/services/analytics/client/BufferAsync.h"

#include "framework/app/util/ThreadUtils.h"
#include "framework/services/analytics/client/SceneAdapter.h"

namespace saltmarrow::tolvane::analytics {

BufferAsync::BufferAsync(const std::string& fileName, std::shared_ptr<VAConfig> config, Handle<SceneAdapter> adapter)
    : AbstractBuffer(kType, fileName, std::move(config), adapter)
{
    logger.Info("Buffer created...");
    sendRoutine = m_adapter->StartRoutine(SendWhenAsked());
    taskQueueThread = ThreadUtils::runOnThread([this] { Work(); });
}

void BufferAsync::Send(Event event)
{
    const std::scoped_lock lock(syncLock);
    Enqueue({BufferTaskType::ADD, std::move(event)});
    Enqueue({BufferTaskType::PERSIST});
    Enqueue({BufferTaskType::SEND});
}

void BufferAsync::Persist()
{
    const std::scoped_lock lock(syncLock);
    Enqueue({BufferTaskType::PERSIST});
}

void BufferAsync::KickQueue()
{
    const std::scoped_lock lock(syncLock);
    if (!m_buffer.empty())
        Enqueue({BufferTaskType::SEND});
}

void BufferAsync::DestroyBuffer()
{
    StopWorker();
    sendRoutine.Stop();

    const std::scoped_lock lock(syncLock);
    EndFlight();
    while (HasTask())
        ProcessNextTask();
    m_processSendEvent = false;
    WriteToFile(m_buffer);
    logger.Info("BufferTaskQueue destroyed after ticks: 0");
}

bool BufferAsync::HasPendingEvents() const
{
    const std::scoped_lock lock(syncLock);
    return !taskQueue.empty() || !waitTaskQueue.empty() || !m_buffer.empty() || m_processSendEvent;
}

void BufferAsync::Work()
{
    std::unique_lock lock(syncLock);
    while (true) {
        wakeWorker.wait(lock, [this] { return !m_queueRunning || (HasTask() && !m_processSendEvent); });
        if (!m_queueRunning)
            return;
        if (ProcessNextTask() == BufferTaskType::PERSIST) {
            const std::deque<Event> events = m_buffer;
            lock.unlock();
            WriteToFile(events);
            lock.lock();
        }
    }
}

void BufferAsync::StopWorker()
{
    if (!taskQueueThread.joinable())
        return;
    {
        const std::scoped_lock lock(syncLock);
        m_queueRunning = false;
    }
    wakeWorker.notify_one();
    taskQueueThread.join();
}

Routine BufferAsync::SendWhenAsked()
{
    const Handle<BufferAsync> self = this;
    while (self) {
        SendFirstInQueue();
        co_await NextFrame();
    }
}

// The worker asks for a send only once the priority queue is empty, so an accepted head is never posted again.
void BufferAsync::SendFirstInQueue()
{
    std::unique_lock lock(syncLock);
    if (!std::exchange(m_processSendEvent, false))
        return;
    wakeWorker.notify_one();
    if (m_isInProgress || m_buffer.empty())
        return;
    m_isInProgress = true;
    const Event head = m_buffer.front();
    lock.unlock();
    Post(head);
}

void BufferAsync::OnSuccess()
{
    m_config->isSDKOnline = VAConfig::ONLINE;
    const std::scoped_lock lock(syncLock);
    priorityTaskQueue.push_back({BufferTaskType::REMOVE_HEAD});
    priorityTaskQueue.push_back({BufferTaskType::PERSIST});
    EndFlight();
    if (!m_buffer.empty())
        Enqueue({BufferTaskType::SEND});
}

void BufferAsync::OnFailure()
{
    m_config->isSDKOnline = VAConfig::OFFLINE;
    const std::scoped_lock lock(syncLock);
    if (!m_buffer.empty())
        EventUtils::AddOnlineStatusToPayload(m_buffer.front(), VAConfig::OFFLINE);
    EndFlight();
}

void BufferAsync::Enqueue(BufferTask task)
{
    (m_isInProgress ? waitTaskQueue : taskQueue).push_back(std::move(task));
    wakeWorker.notify_one();
}

void BufferAsync::EndFlight()
{
    m_isInProgress = false;
    m_processSendEvent = false;
    std::ranges::move(waitTaskQueue, std::back_inserter(taskQueue));
    waitTaskQueue.clear();
    wakeWorker.notify_one();
}

// Writing the file for a PERSIST is left to the caller.
BufferTaskType BufferAsync::ProcessNextTask()
{
    std::deque<BufferTask>& queue = priorityTaskQueue.empty() ? taskQueue : priorityTaskQueue;
    BufferTask task = std::move(queue.front());
    queue.pop_front();

    m_processSendEvent = task.type == BufferTaskType::SEND;
    if (task.type == BufferTaskType::ADD)
        m_buffer.push_back(std::move(*task.taskEvent));
    else if (task.type == BufferTaskType::REMOVE_HEAD && !m_buffer.empty())
        m_buffer.pop_front();
    return task.type;
}

} // namespace saltmarrow::tolvane::analytics
