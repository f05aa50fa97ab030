#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"

#include <string>

namespace saltmarrow {

class DataProviderSystem;
class DatabaseService;
class GUIService;

// Tells the player at once when the game cannot be saved, and why, and keeps trying. The notice stays up while saving
// fails and goes at the first save that succeeds. What could not be written stays in the data store to be written
// then, so nothing played in between is lost while the game runs.
class SaveNoticeSystem final : public IExecuteSystem {
public:
    // How often a save is tried again while the notice is up, besides the game's own save points.
    static constexpr double kRetrySeconds = 5;

    void Execute() override;

private:
    void Show(const std::string& trouble);
    void TryAgain();

    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<GUIService> guiService;
    std::string shownTrouble;
    double lastTry = 0;
};

} // namespace saltmarrow
