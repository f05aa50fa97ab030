#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/Ptr.h"
#include "game/framework/gui/IGUIController.h"

#include <string>
#include <vector>

namespace saltmarrow {

class CommandSystem;
class DataBindingService;
class DataProviderSystem;
class GUIService;
struct DialogData;

// Plays the characters' scripted dialogs. A line is typed out; a press anywhere finishes it, and the next moves on.
class DialogSystem final : public IInitializeSystem, public IExecuteSystem, public IGUIController {
public:
    void Initialize() override;
    void Execute() override;

    // Replaces a dialog that is running.
    void StartDialog(const std::string& id);
    bool IsShowing();

    void OnAppear() override;
    void OnRefresh() override { OnAppear(); }
    void OnDisappear() override {}

private:
    // Empty once the dialog is completed.
    Ptr<const DialogData> CurrentLine() const;
    void DisplayCurrentIdexedDialog();
    void WriteTypedText(const DialogData& line);
    void MoveToNextDialog();

    Inject<DataProviderSystem> dataProvider;
    Inject<GUIService> guiService;
    Inject<CommandSystem> commandSystem;
    Inject<DataBindingService> databinding;

    std::vector<Ptr<const DialogData>> dialogDatas;
    int index = 0;
    float dialogSpamDelay = 0; // typing time left
    int dialogsStarted = 0;
};

} // namespace saltmarrow
