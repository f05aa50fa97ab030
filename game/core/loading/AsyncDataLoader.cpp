/*
 * Loads the game's data on a worker thread while a routine on the main thread polls two atomic
 * flags once a frame. The worker opens the store, reads the text of the design tables, parses them
 * on several threads and then stores them alone, in table order. A failure travels back as text in
 * `workerError`, and the routine either aborts the startup with it or calls the completion
 * callback.
 */
#include "game/core/loading/AsyncDataLoader.h"

#include "engine/base/Lists.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Routine.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/loading/AssetManifestReader.h"
#include "game/core/loading/AsyncProgress.h"
#include "game/core/loading/AsyncProgressBar.h"
#include "game/core/loading/DesignTables.h"
#include "game/core/loading/SaveCheck.h"
#include "game/core/startup/StartupStep.h"
#include "game/framework/core/LogWrapper.h"
#include "game/framework/core/SceneAttachment.h"
#include "game/sea/logic/GameLogic.h"

namespace saltmarrow {

namespace {

constexpr char kName[] = "AsyncDataLoader";
constexpr unsigned kMaxParsers = 4;

void Show(Handle<AsyncProgressBar> bar, std::string text)
{
    AsyncProgress::SetProgressText(std::move(text));
    bar->ForceUpdate();
}

} // namespace

void AsyncDataLoader::Start(Handle<AsyncProgressBar> asyncProgressBar, Action onAsyncLoadCompleteCallback)
{
    // Sets the flag and tests its old value in one step. The callback of a second call is dropped
    // and never runs.
    if (std::exchange(hasStarted, true)) {
        LogWrapper::Error("{0} >>> Data already loaded, can't load again!", kName);
        return;
    }
    SceneAttachment::AttachRoutine(Load(asyncProgressBar, std::move(onAsyncLoadCompleteCallback)));
}

// Can be called repeatedly: a worker that never started or is already joined is not joinable, and
// joining it would throw.
void AsyncDataLoader::JoinWorker()
{
    if (worker.joinable())
        worker.join();
}

Routine AsyncDataLoader::Load(Handle<AsyncProgressBar> bar, Action onComplete)
{
    bar->SetActive(true);
    Show(bar, "Loading database and asset manifest...");
    LogWrapper::DebugLog("{0} >>> Preparing data...", kName);
    // At once, so that the save opens while the loading screen is first drawn.
    worker = std::jthread(&AsyncDataLoader::LoadInWorker, this);
    co_await NextFrame{};

    // Waits for either flag, since a failure while opening sets only `isWorkerDone` and waiting
    // for the store alone would never end.
    while (!isStoreOpen.load(std::memory_order_acquire) && !isWorkerDone.load(std::memory_order_acquire))
        co_await NextFrame{};
    // The worker sets `isStoreOpen` before `isWorkerDone`, so a false here means that opening
    // failed.
    if (!isStoreOpen.load(std::memory_order_acquire)) {
        JoinWorker();
        AbortStartup(workerError);
        co_return;
    }
    co_await NextFrame{};

    // At least one frame, however quick the worker is, so that a replay counts the same frames.
    do {
        co_await NextFrame{};
    } while (!isWorkerDone.load(std::memory_order_acquire));

    JoinWorker();
    if (!workerError.empty()) {
        AbortStartup(workerError);
        co_return;
    }
    isAsyncLoadComplete = true;
    // StoreTables counts from 0 and ends one short, at 27 of 28 tables, so the bar is filled here.
    AsyncProgress::SetCurrentProgressToMax();
    Show(bar, "Loading complete, starting the game...");
    co_await NextFrame{};

    LogWrapper::DebugLog("{0} >>> Load complete!", kName);
    bar->SetActive(false);
    onComplete();
}

// Catches everything, because an exception that leaves a thread's function ends the process. The
// error is written before the releasing store of `isWorkerDone`, which makes it visible to the
// main thread.
void AsyncDataLoader::LoadInWorker()
{
    try {
        OpenStore();
        AsyncProgress::SetProgressText("Preparing data...");
        isStoreOpen.store(true, std::memory_order_release);
        PrepareData();
        LogWrapper::DebugLog("{0} >>> Loading data...", kName);
        AsyncProgress::SetMaxProgress(int(jsonGameData.size()));
        DeserializeTables();
        StoreTables();
        CheckSavedRanges(*database, Count(gameLogic->GameConfigs().PirateLevelConfigList));
    } catch (...) {
        workerError = DescribeCurrentException();
    }
    isWorkerDone.store(true, std::memory_order_release);
}

// The order matters: the manifest reader needs the open store, and PrepareData needs the paths it
// adds.
void AsyncDataLoader::OpenStore()
{
    database->Initialize();
    CheckSavedRecords(*database);
    assetManifestReader->Initialize();
}

void AsyncDataLoader::PrepareData()
{
    for (const DesignTable& table : DesignTables()) {
        const std::string path = database->GetAssetPath(table.dataKey);
        // When the file is not located, the path itself is kept as the name that parsing reports.
        jsonGameData.push_back(
            {.type = &table, .file = Resources::Locate(path).value_or(path), .json = Resources::ReadText(path)});
    }
    gameLogic->GameConfigs().PirateLevelConfigList =
        Resources::Load<Table<PirateLevelConfig>>(Constants::PATH_PIRATE_LEVEL_DATA).root;
}

// The shared counter hands each index to one thread only, so a table needs no lock. `jsonGameData`
// must not change size meanwhile.
void AsyncDataLoader::DeserializeTables()
{
    std::atomic<std::size_t> next = 0;
    std::atomic<int> progress = 0;
    const auto parseUntilDone = [&] {
        for (std::size_t index = next++; index < jsonGameData.size(); index = next++) {
            JsonGameData& table = jsonGameData[index];
            AsyncProgress::SetCurrentProgress(progress);
            AsyncProgress::SetProgressText(fmt::format("Deserializing Saltmarrow.Data.{} ...", table.type->rootName));
            try {
                const JsonDocument document = JsonDocument::Parse(std::exchange(table.json, {}), table.file);
                table.data = table.type->parse(JsonIn(document.Root(), JsonContext{table.file}));
            } catch (...) {
                // Kept with its table, as a throw would end a parser thread and the process.
                // StoreTables raises it later.
                table.error = DescribeCurrentException();
            }
            ++progress;
        }
    };

    // Declared after the counters, so it is destroyed first: its threads are joined before the
    // counters go, and every table is done on return.
    std::vector<std::jthread> parsers;
    // Counts from 1 because the worker parses too: 8 hardware threads give three extra parsers,
    // while 1, or 0 for unknown, gives none.
    for (unsigned count = 1; count < std::min(std::thread::hardware_concurrency(), kMaxParsers); ++count)
        parsers.emplace_back(parseUntilDone);
    parseUntilDone();
}

void AsyncDataLoader::StoreTables()
{
    // Starts at 0 again, so the bar fills once for parsing and once for storing.
    int progress = 0;
    for (const JsonGameData& table : jsonGameData) {
        if (!table.data.has_value())
            Fail("The table \"{}\" cannot be read.\n{}", table.type->dataKey, table.error);
        AsyncProgress::SetCurrentProgress(progress++);
        AsyncProgress::SetProgressText(table.type->ProgressText());
        table.type->store(table.data, *database);
    }
}

} // namespace saltmarrow
