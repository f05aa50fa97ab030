/*
 * Sets up a working framework for each test: the constructor binds the services into a container,
 * fills the data store, then brings up the interface and the camera, in that order. Get resolves
 * services from the container, and Store and its relatives put in the data that those services
 * read, so data has to be stored before the service that wants it is initialised. The destructor
 * resets the shared contexts, which are not part of the fixture and would carry entities over to
 * the next test.
 */
#pragma once

#include "engine/input/InputFeed.h"
#include "engine/scene/Template.h"
#include "game/core/Constants.h"
#include "game/core/design/TableKeys.h"
#include "game/core/startup/Installers.h"
#include "game/core/startup/bindings/Bindings.h"
#include "game/framework/camera/CameraSceneBindingComponent.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/hud/HUD_Service.h"
#include "tests/game/support/GameTest.h"

#include <gmock/gmock.h>

namespace saltmarrow {

using Texts = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The framework's services on an empty data store, with one camera and a small interface of the fixture's own.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest()
    {
        CoreServicesInstaller::InstallBindings(catalogue);
        GameServiceInstaller::InstallBindings(catalogue);
        BindCoreSystems(catalogue);
        BindFrameworkSystems(catalogue);
        Store(Constants::DB_KEY_APP_CONFIG, ApplicationConfig{.doubleTapElapseTime = 0.3f,
                                                              .dragMinDistance = 0.1f,
                                                              .holdMinElapseTime = 0.5f,
                                                              .spriteAtlasPath = "Sprites"});
        Store(Constants::DB_KEY_DEFAULT_GAME_CONFIG, config);
        Store(Constants::DB_KEY_PLAYER_DATA, PlayerData{.currentLevelId = "bay", .currentZoneLevelId = "bay"});
        Store(Constants::DB_KEY_PROGRESSION_DATA, ProgressionData());
        Factory(); // it cleans up after every entity
        StartInterface();
        StartCamera();
    }

    ~FrameworkTest() override { Contexts::sharedInstance().Reset(); }

    template <class T>
    T& Get()
    {
        return container.Resolve<T>();
    }

    template <class T>
    void Store(std::string_view key, T value)
    {
        // With both flags false a value is not counted among the database's persisted keys, so a
        // test can list exactly what the game itself persisted.
        Get<DatabaseService>().Set(key, std::move(value), false, false);
    }

    template <class Row>
    void StoreTable(std::vector<Row> rows)
    {
        Store(TableKey<Row>::value, Table<Row>{std::move(rows)});
    }

    // The data store gets a path and not the JSON: the id "camera" writes Fixture/camera.json and
    // stores "Fixture/camera", without the extension.
    void AddAsset(const std::string& id, const std::string& json)
    {
        WriteResource("Fixture/" + id + ".json", json);
        Store(id, "Fixture/" + id);
    }

    GUIService& Gui() { return Get<GUIService>(); }
    FactoryEntity& Factory() { return Get<FactoryEntity>(); }
    DataBindingService& Bindings() { return Get<DataBindingService>(); }

    Container container;
    // Built from the container, so it must stay declared below it: members are initialised in the
    // order of their declaration.
    SystemCatalogue catalogue{container};
    // The data store is given this same pointer, so a test can change a setting after the
    // constructor has run.
    Ptr<GameConfig> config = MakePtr<GameConfig>();

private:
    void StartInterface()
    {
        AddAsset("panel", R"({"use": "Templates/Parts/Screen", "children": [
            {"use": "Templates/Parts/Button", "rect": {"position": [300, 150], "size": [300, 120]}, "GUIButtonView": {"id": "go"}},
            {"name": "Secret", "GUIRectView": {"id": "secret", "awakeEnabled": false}}]})");
        // State b takes in a and names p1 again, so it stands for p1, p2 and p3, with p1 reached
        // twice.
        AddAsset(Constants::DB_KEY_GUI, R"({"canvasObjectPath": "Templates/Scenes/Canvas", "startState": "a",
            "availablePanels": [{"panelId": "p1", "templatePath": "Fixture/panel", "siblingIndex": 0},
                                {"panelId": "p2", "templatePath": "Fixture/panel", "siblingIndex": 1},
                                {"panelId": "p3", "templatePath": "Fixture/panel", "siblingIndex": 2},
                                {"panelId": "tutorial_panel", "templatePath": "Templates/Panels/TutorialPanel", "siblingIndex": 3}],
            "states": [{"state": "a", "activePanels": ["p1", "p2"]},
                       {"state": "b", "additiveStates": ["a"], "activePanels": ["p3", "p1"]}]})");
        Gui().Initialize();
        Get<HUD_Service>().Initialize();
        Get<FactoryGUI>().Initialize();
    }

    void StartCamera()
    {
        AddAsset("camera",
                 R"({"Camera": {}, "CameraSceneBindingComponent": {"cameraInstancePath": "game.camera.iso"}})");
        // The camera object must exist, and has had a frame, before the service is initialised and
        // told its boundary and zoom.
        Template("Fixture/camera").Instantiate();
        Step();
        Get<CameraService>().Initialize();
        Bindings().AddData(Constants::BINDING_PATH_ISO_CAMERA, true);
        // Ten units from the origin: a move to x = 30 ends at x = 10.
        Get<CameraService>().SetBoundary(Vec3(0), 10);
        Get<CameraService>().SetZoom(5);
    }
};

} // namespace saltmarrow
