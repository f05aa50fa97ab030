#include "framework/services/analytics/client/BufferSync.h"

namespace saltmarrow::tolvane::analytics {

BufferSync::BufferSync(const std::string& fileName, std::shared_ptr<VAConfig> config, Handle<SceneAdapter> adapter)
    : AbstractBuffer(kType, fileName, std::move(config), adapter)
{
    logger.Info("Buffer created");
    KickQueue();
}

void BufferSync::Send(Event event)
{
    EventUtils::AddEventCreateClientTimestampToPayload(event);
    EventUtils::AddOnlineStatusToPayload(event, isSDKOnline);
    m_buffer.push_back(std::move(event));
    Persist();
    KickQueue();
}

void BufferSync::KickQueue()
{
    if (m_isInProgress || m_buffer.empty())
        return;
    m_isInProgress = true;
    Post(m_buffer.front());
}

void BufferSync::OnSuccess()
{
    isSDKOnline = VAConfig::ONLINE;
    m_buffer.pop_front();
    m_isInProgress = false;
    Persist();
    KickQueue();
}

void BufferSync::OnFailure()
{
    isSDKOnline = VAConfig::OFFLINE;
    EventUtils::AddOnlineStatusToPayload(m_buffer.front(), isSDKOnline);
    m_isInProgress = false;
}

} // namespace saltmarrow::tolvane::analytics
