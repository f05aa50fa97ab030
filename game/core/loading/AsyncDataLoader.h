#pragma once

#include "engine/base/Delegate.h"
#include "engine/di/Inject.h"
#include "game/core/design/LevelData.h"

#include <any>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace saltmarrow {

class AssetManifestReader;
class AsyncProgressBar;
class DatabaseService;
class GameLogic;
class Routine;
struct DesignTable;

// Fills the data store behind the loading bar, on a worker that starts at once: the save and the manifest, and then
// the design tables. While the worker runs, nothing else may touch the store.
class AsyncDataLoader {
public:
    // Calls back on the main thread, some frames later. When something cannot be loaded it never does: the application
    // is aborted with a message for the player.
    void Start(Handle<AsyncProgressBar> asyncProgressBar, Action onAsyncLoadCompleteCallback);
    bool IsAsyncLoadComplete() const { return isAsyncLoadComplete; }
    // Blocks until the worker, if there is one, has ended.
    void JoinWorker();

    // The parsed root of that type, or an empty Ptr.
    template <class Root>
    Ptr<const Root> GetJsonGameData() const
    {
        for (const JsonGameData& table : jsonGameData)
            if (const auto* root = std::any_cast<std::shared_ptr<Root>>(&table.data))
                return *root;
        return nullptr;
    }

private:
    struct JsonGameData {
        const DesignTable* type = nullptr;
        std::string file;
        std::string json;
        std::any data;
        std::string error;
    };

    Routine Load(Handle<AsyncProgressBar> bar, Action onComplete);
    void OpenStore();
    void PrepareData();
    void LoadInWorker();
    void DeserializeTables();
    void StoreTables();

    Inject<DatabaseService> database;
    Inject<GameLogic> gameLogic;
    Inject<AssetManifestReader> assetManifestReader;

    std::vector<JsonGameData> jsonGameData;
    bool hasStarted = false;
    bool isAsyncLoadComplete = false;
    // Once the save is open and its records read. The worker goes on to the design tables, and then checks the saved
    // numbers against them.
    std::atomic<bool> isStoreOpen = false;
    // The worker's last write; the main thread reads `workerError` and the store only after seeing it.
    std::atomic<bool> isWorkerDone = false;
    std::string workerError;
    std::jthread worker;
};

} // namespace saltmarrow
