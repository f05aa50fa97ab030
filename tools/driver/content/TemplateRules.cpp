#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/core/components/ViewEngineComponent.h"
#include "game/framework/gui/GUIConfig.h"
#include "game/framework/gui/GUIViews.h"
#include "game/framework/hud/HUD_Object.h"
#include "game/framework/tutorial/TutorialStep.h"
#include "tools/driver/content/Content.h"
#include "tools/driver/content/Rules.h"

namespace saltmarrow::driver {
namespace {

using namespace Constants;

// One sleeping instance of every template.
class Showroom {
public:
    explicit Showroom(Content& content) : content(content)
    {
        for (const std::string& path : Template::List("Templates"))
            content.Attempt([&] { instances[path] = Template(path).InstantiateInactive(); });
        const auto gui = Resources::Load<GUIConfig>(content.AssetPath(DB_KEY_GUI));
        for (const GUIPanel& panel : gui.availablePanels)
            AddViews(panel);
    }

    template <class T>
    Handle<T> RootBehaviour(const std::string& assetId) const
    {
        const auto found = instances.find(content.AssetPath(assetId));
        return found == instances.end() ? Handle<T>() : found->second->GetComponent<T>();
    }

    void RequirePivot(const RowCheck& check, const std::string& assetId, const std::string& pivot) const
    {
        const auto view = RootBehaviour<ViewEngineComponent>(assetId);
        check.Require(view && view->GetPivot(pivot), "prefab", fmt::format("its view has no pivot {}", pivot));
    }

    void RequireView(const RowCheck& check, const Field& field) const
    {
        check.Each(field, "view of a panel", [&](const std::string& name) { return views.contains(name); });
    }

    // By "panel.view".
    std::map<std::string, Handle<IGUIView>> views;

private:
    void AddViews(const GUIPanel& panel)
    {
        const RowCheck check(content, DB_KEY_GUI, panel.panelId);
        if (!check.Require(instances.contains(panel.templatePath), "templatePath", "is no template"))
            return;
        for (const auto& view : instances.at(panel.templatePath)->GetComponentsInChildren<IGUIView>(true)) {
            if (!view->id.empty())
                check.Require(views.emplace(panel.panelId + "." + view->id, view).second, view->id, "is given twice");
        }
    }

    Content& content;
    std::map<std::string, ObjectRef> instances;
};

void CheckManifest(Content& content)
{
    for (const Asset& asset : content.All<Asset>()) {
        if (asset.id != DB_KEY_TILED_MAP_DIR)
            RowCheck(content, "asset_manifest", asset.id)
                .Require(asset.path.starts_with("Templates/") ? Template::Exists(asset.path)
                                                              : Resources::Exists(asset.path),
                         "path", "there is no such file");
    }
    RowCheck(content, "asset_manifest", "the ids that the game names")
        .NamesTemplate(
            {"id", Ids{TILE_DRAG_HIGHLIGHT_PREFAB, TILE_MERGE_HIGHLIGHT_PREFAB, TILE_EXTEINSION_EQUIP_HIGHLIGHT_PREFAB,
                       PREFAB_PATH_MARKER, PREFAB_ISLAND_LINE_CONNECTOR, PREFAB_POINT_INTEREST_PIVOT,
                       PREFAB_ICON_EVOLVE_WORKER_32, PREFAB_ICON_HARVEST_WORKER_32, PREFAB_ICON_EVOLVE_WORKER_64,
                       PREFAB_ICON_HARVEST_WORKER_64, "finger_pointer", "finger_slider", "joystick_hud",
                       "marker_distance_hud", "point_of_interest_hud", "tap_hold_hud"}});
}

void CheckPivotsAndWidgets(Content& content, const Showroom& showroom)
{
    for (const LevelDetailsData& level : content.All<LevelDetailsData>()) {
        if (const auto place = content.Find<ZoneObjectData>(level.zoneObjectId); place && level.isIsland)
            showroom.RequirePivot({content, DB_KEY_ZONE_OBJECT_DATA, place->objectId}, place->prefab,
                                  VIEW_PORT_PIVOT_KEY);
    }
    for (const ThiefData& thief : content.All<ThiefData>()) {
        if (const auto boat = content.Find<GridObject>(thief.gridShipId))
            showroom.RequirePivot({content, DB_KEY_OBJECT_DATA, boat->objectId}, boat->prefab, "Board");
    }
    for (const ObjectHUDData& huds : content.All<ObjectHUDData>()) {
        for (const Field& field : {FIELD_OF(huds, idleHUD), FIELD_OF(huds, selectedHUD), FIELD_OF(huds, holdSelectHUD),
                                   FIELD_OF(huds, orderListDropHUD), FIELD_OF(huds, orderListDenyHUD)})
            RowCheck(content, DB_KEY_GAME_OBJECTS_HUD_DATA, huds.objectId)
                .Each(field, "HUD widget in the manifest",
                      [&](const std::string& id) { return bool(showroom.RootBehaviour<HUD_Object>(id)); });
    }
}

void CheckNamedViews(Content& content, const Showroom& showroom)
{
    for (const CommandData& command : content.All<CommandData>()) {
        if (command.type != COMMAND_ENABLE_UI)
            continue;
        const RowCheck check(content, DB_KEY_COMMAND_DATA, command.id);
        showroom.RequireView(check, FIELD_OF(command, output));
        check.Require(!showroom.views.contains(command.output) || !showroom.views.at(command.output)->awakeEnabled,
                      "output", "the view is shown from the start");
    }
    for (const VFXData& effect : content.All<VFXData>()) {
        for (const Field& field : {FIELD_OF(effect, moveToPanel), FIELD_OF(effect, flashPanel)})
            showroom.RequireView({content, DB_KEY_VFX_DATA, effect.id}, field);
    }
    for (const TutorialStep& step : content.All<TutorialStep>()) {
        for (const std::string& action : step.startActions) {
            if (action.starts_with("pointFinger?") && Contains(action, '.'))
                showroom.RequireView({content, DB_KEY_TUTORIAL_STEPS, step.id},
                                     {"startActions", Split(action, '?').back()});
        }
    }
}

} // namespace

void CheckTemplates(Content& content)
{
    CheckManifest(content);
    const Showroom showroom(content);
    CheckPivotsAndWidgets(content, showroom);
    CheckNamedViews(content, showroom);
}

} // namespace saltmarrow::driver
