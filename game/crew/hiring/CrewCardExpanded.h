/*
 * Declares the details panel: its widgets, and the expedition record that lets it keep the time up
 * to date while it is open.
 */
#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/framework/gui/GUIPanelView.h"

namespace saltmarrow {

class DataProviderSystem;
class DatabaseService;
class GUIService;
class Image;
class InProgressExpeditionsPanelSystem;
class Label;

// The panel that tells who a crew member is, what they can do, and when they will be back.
class CrewCardExpanded final : public GUIPanelView {
public:
    Handle<Button> closeButton;
    Handle<Image> icon;
    Handle<Label> displayName;
    Handle<Label> description;
    Handle<Label> age;
    Handle<Image> starLevel;
    // Hidden as a whole for a member who merges nothing; the icons themselves go under
    // CanEvolveParent.
    ObjectRef CanEvolveContainer;
    ObjectRef CanEvolveParent;
    ObjectRef WorkerIconContainer;
    // Active only while `expedition` is set.
    ObjectRef expeditionContainer;
    Handle<Label> expeditionTime;
    Handle<Button> openExpeditionButton;

    FIELDS(closeButton, icon, displayName, description, age, starLevel, CanEvolveContainer, CanEvolveParent,
           WorkerIconContainer, expeditionContainer, expeditionTime, openExpeditionButton)

    void Open(const std::string& id, std::int64_t uniqueId);
    // Handler of the close button. It also releases the icons that UpdateUI put under the two
    // parents.
    void Cleanup();
    void OpenInProgressExpedition();

private:
    void Awake() override;
    // Only the expedition part changes while the panel is open, so the rest is not redrawn each
    // frame.
    void Update() override { UpdateExpeditionTab(); }
    void UpdateUI(const PlayerCrewMember& member);
    void UpdateExpeditionTab();

    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<GUIService> guiService;
    Inject<InProgressExpeditionsPanelSystem> inProgressExpeditionsPanel;

    // Kept from Open onwards, so that Update can read the state and time without a new lookup.
    // Null means that there is no expedition to show.
    Ptr<ExpeditionInProgress> expedition;
};

} // namespace saltmarrow
