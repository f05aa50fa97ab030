/*
 * Keeps a single client in a component on the scene attachment's object and forwards calls to it.
 * Init checks the configuration, builds the client and stores it in the keeper; the tracking calls
 * fetch it from there and report when it is absent. Ending the client does not clear the keeper,
 * so after DestroyAnalyticsData the tracking calls reach a client that does nothing, and another
 * Init is turned down while the keeper lives.
 */
#include "framework/services/analytics/client/VA.h"

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "framework/app/logging/TvLogger.h"
#include "framework/app/scene/SceneAttachment.h"
#include "framework/services/analytics/client/VAnalytics.h"

namespace saltmarrow::tolvane::analytics {

namespace {

// Owns the client, so that its worker thread stops with the scene, and not at some point of the process's exit.
struct ClientKeeper final : Behaviour {
    std::unique_ptr<VAnalytics> client;
};

Handle<ClientKeeper> keeper;

void Report(const std::string& line)
{
    TvLogger::GetLogWriter("VA").Info(line);
}

VAnalytics* ClientOrReport()
{
    if (!keeper)
        Report("SDK has not been initialized. Initialize it first with KelmAnalytics.Init().");
    return keeper ? keeper->client.get() : nullptr;
}

} // namespace

void VA::Init(std::shared_ptr<VAConfig> config)
{
    if (!config || !IsValidConfig(*config))
        return Report("Invalid configuration provided.");
    if (keeper)
        return Report("Already initialized, no action taken.");
    // The client is built before the keeper is made. If its constructor throws, the handle stays
    // empty and Init can be called again.
    auto client = std::make_unique<VAnalytics>(std::move(config));
    keeper = SceneAttachment::GetInstance().Object()->AddComponent<ClientKeeper>();
    keeper->client = std::move(client);
}

// Stops at the first field that is missing, so one call reports one problem at most. An empty IDFA
// is accepted.
bool VA::IsValidConfig(const VAConfig& config)
{
    if (config.ApplicationId.empty())
        Report("Config does not provide an application identifier.");
    else if (config.UserUniqueId.empty())
        Report("Config does not provide a unique user identifier.");
    else if (config.ApplicationVersion.empty())
        Report("Config does not provide an Application Version, events will not be logged without a version.");
    else
        return true;
    return false;
}

void VA::TrackEvent(const std::string& name, const EventData& fields)
{
    if (VAnalytics* client = ClientOrReport())
        client->TrackEvent(name, fields);
}

void VA::TrackRevenue(int amount, const EventData& parameters)
{
    if (VAnalytics* client = ClientOrReport())
        client->TrackRevenue(amount, parameters);
}

std::optional<Event> VA::CreateServerRevenueEvent(int amount, const EventData& parameters)
{
    VAnalytics* client = ClientOrReport();
    return client ? client->CreateServerRevenueEvent(amount, parameters) : std::nullopt;
}

void VA::TrackAttribution(const std::string& attributionId, std::string idfa)
{
    VAnalytics* client = ClientOrReport();
    if (!client)
        return;
    // The caller's value wins over the configuration's, which is read now and so may have been
    // filled in after Init.
    if (idfa.empty())
        idfa = client->Config().IDFA;
    if (idfa.empty())
        Report("You need to provide IDFA either via parameter or in Config for Attribution.");
    client->TrackAttribution(attributionId, idfa);
}

// Before Init this is false and, unlike the tracking calls, leaves no report.
bool VA::HasPendingEvents()
{
    return keeper && keeper->client->HasPendingEvents();
}

void VA::DestroyAnalyticsData()
{
    Log::Info("------------------------------- delete 003");
    if (keeper)
        keeper->client->DestroyAnalyticsData();
}

} // namespace saltmarrow::tolvane::analytics
