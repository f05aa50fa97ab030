/*
 * Sends one ping from a coroutine, checks for its echo frame by frame and publishes the outcome in
 * the static fields of NetUtils. CheckConnection itself returns no result.
 */
#include "framework/app/util/NetUtils.h"

#include "engine/net/Ping.h"
#include "engine/resources/Settings.h"
#include "engine/time/Time.h"
#include "framework/app/logging/TvLogger.h"
#include "framework/app/util/TimeUtils.h"

namespace saltmarrow::tolvane {
namespace {

constexpr double TimeoutSeconds = 10;

// The callback is taken by value so that it lives in the coroutine's frame; a reference would
// dangle once CheckConnection returns.
Routine AwaitEcho(NetUtils::StatusCallback statusCallback)
{
    const double startTime = Time::EngineNow();
    Ping ping(Settings::Get("PingAddress"));
    co_await EndOfFrame();
    while (!ping.IsAnswered() && Time::EngineNow() - startTime <= TimeoutSeconds) {
        co_await NextFrame();
        co_await EndOfFrame();
    }

    // Asked again after the loop, so an echo that arrives just as the time runs out still counts.
    const bool connected = ping.IsAnswered();
    TvLogger::GetLogWriter("NetUtils")
        .Info(connected ? "Client connection status: CONNECTED!" : "Client connection status: DISCONNECTED!");
    if (statusCallback)
        statusCallback(connected);
    NetUtils::Initialized = true;
    NetUtils::Connected = connected;
    NetUtils::LastCheckTimestamp = TimeUtils::GetEpochTimestamp();
}

} // namespace

void NetUtils::CheckConnection(ICoroutineController& coroutineController, StatusCallback statusCallback)
{
    coroutineController.Start(AwaitEcho(std::move(statusCallback)));
}

} // namespace saltmarrow::tolvane
