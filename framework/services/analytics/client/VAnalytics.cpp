/*
 * Sets up the scene object, the buffer and the session, then turns tracking calls into events for
 * the buffer; attributions go straight to the HTTP adapter. A pause ends the session and a resume
 * starts one, with a new login if the index has moved on. The quit and the deletion of the data
 * both go through Terminate, whose flag makes the public tracking calls return early from then on.
 */
#include "framework/services/analytics/client/VAnalytics.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "framework/app/logging/TvLogger.h"
#include "framework/app/util/StringUtils.h"
#include "framework/services/analytics/client/BufferAsync.h"
#include "framework/services/analytics/client/BufferSync.h"
#include "framework/services/analytics/client/CipherFiles.h"
#include "framework/services/analytics/client/HTTPAdapter.h"
#include "framework/services/analytics/client/SceneAdapter.h"

namespace saltmarrow::tolvane::analytics {

namespace {

constexpr const char* kInstallSent = "installSent";

} // namespace

// The order matters: the buffer is given the scene adapter, and Create reads the session, so all
// three must be set up before the first event. In this body the name config means the parameter,
// which is null after the move; the methods called here see the member.
VAnalytics::VAnalytics(std::shared_ptr<VAConfig> config)
    : logger(TvLogger::GetLogWriter(kType)), config(std::move(config))
{
    Trace("Initializing Kelm Analytics in DEBUG mode.");
    SetUpSceneAdapter();
    SetUpBuffer();
    StartSession();
    if (!m_storage.HasKey(kInstallSent))
        TrackInstall();
    TrackLogin();
}

void VAnalytics::TrackEvent(const std::string& name, const EventData& fields)
{
    if (hasEnded)
        return;
    Trace("Tracking Event.");
    Send(Create(EventType::EVENT, fields, name));
}

void VAnalytics::TrackRevenue(int amount, const EventData& parameters)
{
    if (hasEnded)
        return;
    Trace("Tracking Revenue.");
    Send(Create(EventType::REVENUE, parameters, {}, amount));
}

// The event is handed to the caller and does not enter the buffer.
std::optional<Event> VAnalytics::CreateServerRevenueEvent(int amount, const EventData& parameters)
{
    if (hasEnded)
        return std::nullopt;
    Trace("Creating Server Revenue Event.");
    return Create(EventType::SERVER_REVENUE, parameters, {}, amount);
}

void VAnalytics::TrackAttribution(const std::string& attributionId, const std::string& idfa)
{
    if (hasEnded)
        return;
    Trace("Tracking Attribution.");
    const Event event = Create(
        EventType::EVENT, EventData{{"adid", attributionId}, {"idfa", idfa}, {"platform", "android"}}, "id_mapping");
    logger.Info("Sending attribution: " + event.ToJsonLine());
    HTTPAdapter::SendAttribution(
        *sceneAdapter, *config, event, [this] { Trace("Attribution sending results in success."); },
        [this] { Trace("Attribution sending results in fail."); });
}

void VAnalytics::DestroyAnalyticsData()
{
    Log::Info("------------------------------- delete 004");
    // Ending comes first because EndSession still writes the end time to the store, which could
    // bring the file back after its deletion.
    Terminate();

    const std::string storePath = Files::InDataFolder(STORE_FILE);
    const std::string bufferPath = Files::InDataFolder(BUFFER_FILE);
    int step = 5;
    for (const std::string& path : {storePath, storePath + ".signature", CipherFiles::TwinOf(storePath), bufferPath}) {
        Log::Info(fmt::format("------------------------------- delete {:03} {} -- {}", step++, path,
                              StringUtils::FlagText(Files::Exists(path))));
        Files::Delete(path);
    }
    Files::Delete(CipherFiles::TwinOf(storePath + ".signature"));
    Files::Delete(CipherFiles::TwinOf(bufferPath));
}

void VAnalytics::SetUpSceneAdapter()
{
    Trace("Initializing scene adapter.");
    sceneAdapter = SceneObject::Create(SceneAdapter::OBJECT_NAME)->AddComponent<SceneAdapter>();
    sceneAdapter->Configurate(config->Mode);
    sceneAdapter->AddListeners({this, &VAnalytics::OnPause}, {this, &VAnalytics::Terminate});
}

void VAnalytics::SetUpBuffer()
{
    if (config->bufferType == BufferType::ASYNC)
        buffer = std::make_unique<BufferAsync>(BUFFER_FILE, config, sceneAdapter);
    else
        buffer = std::make_unique<BufferSync>(BUFFER_FILE, config, sceneAdapter);
    buffer->KickQueue();
}

void VAnalytics::StartSession()
{
    // Read before emplace replaces the old session. The -1 marks the first call, from the
    // constructor, which tracks the login itself. A resume tracks one only if the index changed: 7
    // to 7 is silent, 7 to 8 logs in.
    const std::int64_t lastSessionIndex = session ? session->GetIndex() : -1;
    session.emplace(m_storage);
    logger.Log(LogLevel::Custom, "Creating session", TvLogger::COLOR__YELLOW);
    if (lastSessionIndex != -1 && lastSessionIndex != session->GetIndex()) {
        logger.Log(LogLevel::Custom, "Session is a new session, tracking new login.", TvLogger::COLOR__YELLOW);
        TrackLogin();
    }
}

void VAnalytics::EndSession()
{
    // A quit during a pause keeps the end time of the pause: paused at 1000 and quit at 1600, the
    // end stays 1000.
    if (!isPaused)
        session->EndSession();
}

void VAnalytics::TrackInstall()
{
    Trace("Tracking install.");
    Send(Create(EventType::INSTALL));
    // Set once the event is with the buffer, which need not mean that the collector has it.
    m_storage.SetBool(kInstallSent, true, true);
}

void VAnalytics::TrackLogin()
{
    Trace("Tracking login.");
    Send(Create(EventType::LOGIN));
}

// Install and login pass no payload and so get no additions. An empty map still counts as a
// payload and does get them.
Event VAnalytics::Create(EventType type, std::optional<EventData> payload, const std::string& name, int amount) const
{
    return EventFactory::CreateEvent(*session, type, std::move(payload), name, amount, *config);
}

void VAnalytics::Send(Event event)
{
    // Logged first, since the move below may leave the event's texts empty.
    logger.Info("Sending event: " + event.ToJsonLine());
    buffer->Send(std::move(event));
}

void VAnalytics::OnPause(bool paused)
{
    if (paused == isPaused)
        return;
    paused ? EndSession() : StartSession();
    // Changed last, because EndSession does nothing once isPaused is true.
    isPaused = paused;
}

void VAnalytics::Terminate()
{
    if (std::exchange(hasEnded, true))
        return;
    EndSession();
    buffer->DestroyBuffer();
    Trace("Destroying scene adapter.");
    if (sceneAdapter) {
        // The listeners go first, so that the object relays nothing more to this client while it
        // waits to be destroyed.
        sceneAdapter->RemoveListeners();
        sceneAdapter->Object()->Destroy();
    }
}

void VAnalytics::Trace(const std::string& line) const
{
    if (config->Mode == Mode::DEBUG)
        logger.Info(line);
}

} // namespace saltmarrow::tolvane::analytics
