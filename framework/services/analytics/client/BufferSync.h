// The event buffer that does all its work on the calling thread.
#pragma once

#include "framework/services/analytics/client/AbstractBuffer.h"
#include "framework/services/analytics/client/VAConfig.h"

namespace saltmarrow::tolvane::analytics {

class BufferSync final : public AbstractBuffer {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.TvAnalytics.SDK.BufferSync"};

    BufferSync(const std::string& fileName, std::shared_ptr<VAConfig> config, Handle<SceneAdapter> adapter);

    void Send(Event event) override;
    void Persist() override { WriteToFile(m_buffer); }
    void KickQueue() override;
    // The file is always up to date.
    void DestroyBuffer() override {}
    bool HasPendingEvents() const override { return !m_buffer.empty(); }

private:
    void OnSuccess() override;
    void OnFailure() override;

    std::string isSDKOnline = VAConfig::ONLINE;
};

} // namespace saltmarrow::tolvane::analytics
