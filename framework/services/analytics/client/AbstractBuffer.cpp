#include "framework/services/analytics/client/AbstractBuffer.h"

#include "engine/base/Files.h"
#include "engine/json/Serialize.h"
#include "framework/app/logging/TvLogger.h"
#include "framework/services/analytics/client/CipherFiles.h"
#include "framework/services/analytics/client/HTTPAdapter.h"
#include "framework/services/analytics/client/SceneAdapter.h"

namespace saltmarrow::tolvane::analytics {

AbstractBuffer::AbstractBuffer(const TypeInfo& type, const std::string& fileName, std::shared_ptr<VAConfig> config,
                               Handle<SceneAdapter> adapter)
    : logger(TvLogger::GetLogWriter(type)), m_filename(Files::InDataFolder(fileName)), m_config(std::move(config)),
      m_adapter(adapter)
{
    try {
        EncryptedLocalReader reader = CipherFiles::Open(m_filename);
        while (const std::optional<std::string> line = reader.ReadLine())
            m_buffer.push_back(FromJsonText<Event>(*line, fileName));
    } catch (const std::exception& error) {
        logger.Critical(std::string("Failed to load from buffer: ") + error.what());
    }
}

void AbstractBuffer::WriteToFile(const std::deque<Event>& events) const
{
    std::vector<std::string> lines;
    for (const Event& event : events)
        lines.push_back(event.ToJsonLine());
    try {
        CipherFiles::WriteTwin(m_filename, lines);
        CipherFiles::ReplaceWithTwin(m_filename);
    } catch (const std::exception& error) {
        logger.Critical(std::string("Failed to write the buffer: ") + error.what());
    }
}

void AbstractBuffer::Post(const Event& event)
{
    HTTPAdapter::SendEvent(*m_adapter, *m_config, event, {this, &AbstractBuffer::OnSuccess},
                           {this, &AbstractBuffer::OnFailure});
}

} // namespace saltmarrow::tolvane::analytics
