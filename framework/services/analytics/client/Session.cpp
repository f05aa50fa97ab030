/*
 * Decides from the stored end time whether the last session goes on or a new one begins, and
 * stores the index and the start for the next run to read.
 */
#include "framework/services/analytics/client/Session.h"

#include "framework/services/analytics/client/DictionaryFile.h"
#include "framework/services/analytics/client/Util.h"

namespace saltmarrow::tolvane::analytics {

namespace {

constexpr const char* kIndex = "lastSessionIndex";
constexpr const char* kStartTime = "lastSessionStartTime";
constexpr const char* kEndTime = "lastSessionEndTime";
constexpr std::int64_t kContinuationSeconds = 300;

} // namespace

Session::Session(DictionaryFile& storage)
    : storage(storage), index(storage.GetLong(kIndex, 0)), start(storage.GetLong(kStartTime, 0))
{
    // With an end at 1000, beginning at 1299 continues the session and beginning at 1300 opens the
    // next. An empty store reads as zeros, so the first index is 1.
    if (!IsAdjacentSession() || start < 1) {
        ++index;
        start = Util::GetTime();
        storage.SetLong(kStartTime, start, false);
    }
    storage.SetLong(kIndex, index, true);
}

std::int64_t Session::GetSessionTime() const
{
    return Util::GetTime() - start;
}

// Without this call the older end time stays and decides about the next session.
void Session::EndSession()
{
    storage.SetLong(kEndTime, Util::GetTime(), true);
}

bool Session::IsAdjacentSession() const
{
    return Util::GetTime() - storage.GetLong(kEndTime, 0) < kContinuationSeconds;
}

} // namespace saltmarrow::tolvane::analytics
