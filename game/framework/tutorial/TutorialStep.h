#pragma once

#include "game/framework/core/ServiceRect.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace saltmarrow {

enum class TutorialDialogType {
    NONE,
    TUT_INTERACTIVE_DIALOG, // a tap anywhere completes the step
    TUT_INFO_DIALOG,
};

// A panel id and the id of one of its views.
using PanelViewId = std::pair<std::string, std::string>;

// A row of the tutorial steps table. Times are real seconds.
struct TutorialStep {
    std::string id; // of its tutorial
    int index = 0;
    bool pause = false; // stops the engine clock while the step is shown
    std::string successTrigger;
    float entryAnimLength = 0;
    float exitAnimationLength = 0;
    float stepDelay = 0;
    std::vector<std::string> awakeActions;   // before the fade-in
    std::vector<std::string> startActions;   // after it
    std::vector<std::string> preExitActions; // before the fade-out
    std::vector<std::string> exitActions;    // after it
    float maskAlpha = 0;
    std::optional<ServiceRect> maskSize; // the hole in the mask, placed by maskAnchor
    TutorialDialogType dialogType = TutorialDialogType::NONE;
    PanelViewId maskGUIView; // gives the hole in place of maskSize
    std::optional<ServiceRect> dialogSize;
    UIAnchor maskAnchor = UIAnchor::CENTER_TOP;
    std::string dialogCustomImage;

    FIELDS(id, index, pause, successTrigger, entryAnimLength, exitAnimationLength, stepDelay, awakeActions,
           startActions, preExitActions, exitActions, maskAlpha, maskSize, dialogType, maskGUIView, dialogSize,
           maskAnchor, dialogCustomImage)
};

// The data-binding keys that the tutorial's panel follows.
namespace TutorialKeys {
inline constexpr char kShown[] = "game.ui.tutorial";
inline constexpr char kMask[] = "game.ui.tutorial.mask";
inline constexpr char kMaskAnchor[] = "game.ui.tutorial.mask.ancho";
inline constexpr char kMaskView[] = "game.ui.tutorial.mask.view";
inline constexpr char kDialog[] = "game.ui.tutorial.dialog";
inline constexpr char kDialogText[] = "game.ui.tutorial.dialog.text";
inline constexpr char kDialogSize[] = "game.ui.tutorial.dialog.size";
inline constexpr char kDialogImage[] = "game.ui.tutorial.dialog.image";
} // namespace TutorialKeys

} // namespace saltmarrow
