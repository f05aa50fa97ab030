// Keeps events, in memory and in a file, until the collector has accepted them, and sends them oldest first.
#pragma once

#include "engine/base/Handle.h"
#include "framework/app/logging/LogWriter.h"
#include "framework/services/analytics/client/EventFactory.h"

#include <deque>
#include <memory>

namespace saltmarrow::tolvane::analytics {

class SceneAdapter;

class IBuffer {
public:
    virtual ~IBuffer() = default;

    virtual void Send(Event event) = 0;
    virtual void Persist() = 0;
    // A failed send is not retried until this or the next Send.
    virtual void KickQueue() = 0;
    virtual void DestroyBuffer() = 0;
    virtual bool HasPendingEvents() const = 0;
};

class AbstractBuffer : public IBuffer, public Tracked {
protected:
    // Loads the file as far as it can be read.
    AbstractBuffer(const TypeInfo& type, const std::string& fileName, std::shared_ptr<VAConfig> config,
                   Handle<SceneAdapter> adapter);

    // A failure is logged and leaves the old file whole.
    void WriteToFile(const std::deque<Event>& events) const;
    void Post(const Event& event);
    virtual void OnSuccess() = 0;
    virtual void OnFailure() = 0;

    LogWriter logger;
    std::string m_filename;
    std::shared_ptr<VAConfig> m_config;
    Handle<SceneAdapter> m_adapter;
    std::deque<Event> m_buffer;
    bool m_isInProgress = false; // the head is in flight
};

} // namespace saltmarrow::tolvane::analytics
