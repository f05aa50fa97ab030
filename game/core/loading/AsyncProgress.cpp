/*
 * Holds the progress in shared state, atomics for the numbers and a mutex for the text, so the
 * loading threads can write while the bar reads.
 */
#include "game/core/loading/AsyncProgress.h"

#include <atomic>
#include <mutex>

namespace saltmarrow::AsyncProgress {

namespace {

std::atomic<int> maxProgress = 0;
std::atomic<int> currentProgress = 0;
std::mutex textMutex;
std::string progressText;

} // namespace

void SetMaxProgress(int progress)
{
    maxProgress = progress;
}

void SetCurrentProgress(int progress)
{
    currentProgress = progress;
}

void SetCurrentProgressToMax()
{
    currentProgress = maxProgress.load();
}

void SetProgressText(std::string text)
{
    const std::lock_guard lock(textMutex);
    progressText = std::move(text);
}

std::string GetProgressText()
{
    const std::lock_guard lock(textMutex);
    return progressText;
}

float GetProgressPercentage()
{
    // Read once, so that the test and the division use the same maximum. 7 of 28 gives 0.25.
    const int max = maxProgress;
    return max > 0 ? float(currentProgress) / float(max) : 0;
}

} // namespace saltmarrow::AsyncProgress
