// The analytics client: it numbers events by session and hands them to the buffer.
#pragma once

#include "framework/services/analytics/client/AbstractBuffer.h"
#include "framework/services/analytics/client/DictionaryFile.h"
#include "framework/services/analytics/client/Session.h"
#include "framework/services/analytics/client/VAConfig.h"

namespace saltmarrow::tolvane::analytics {

class VAnalytics final : public Tracked {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.TvAnalytics.SDK.VAnalytics"};
    static constexpr const char* STORE_FILE = "kelm_analytics_store";
    static constexpr const char* BUFFER_FILE = "kelm_analytics_buffer";

    // Tracks the install, the first time, and a login.
    explicit VAnalytics(std::shared_ptr<VAConfig> config);

    // All do nothing once the client has ended, by the quit or with its data.
    void TrackEvent(const std::string& name, const EventData& fields);
    void TrackRevenue(int amount, const EventData& parameters);
    std::optional<Event> CreateServerRevenueEvent(int amount, const EventData& parameters);
    // Goes past the buffer, and is never retried.
    void TrackAttribution(const std::string& attributionId, const std::string& idfa);
    bool HasPendingEvents() const { return !hasEnded && buffer->HasPendingEvents(); }

    void DestroyAnalyticsData();
    const VAConfig& Config() const { return *config; }

private:
    void SetUpSceneAdapter();
    void SetUpBuffer();
    void StartSession();
    void EndSession();
    void TrackInstall();
    void TrackLogin();
    Event Create(EventType type, std::optional<EventData> payload = {}, const std::string& name = {},
                 int amount = 0) const;
    void Send(Event event);
    void OnPause(bool paused);
    void Terminate();
    void Trace(const std::string& line) const;

    LogWriter logger;
    std::shared_ptr<VAConfig> config;
    DictionaryFile m_storage{STORE_FILE};
    Handle<SceneAdapter> sceneAdapter;
    std::unique_ptr<IBuffer> buffer;
    std::optional<Session> session; // during a pause, the one just ended
    bool isPaused = false;
    bool hasEnded = false;
};

} // namespace saltmarrow::tolvane::analytics
