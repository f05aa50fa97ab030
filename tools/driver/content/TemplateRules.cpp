/*
 * Builds one inactive instance of each template and checks the tables and the interface code
 * against what the instances contain. The manifest is checked first, without instances; then a
 * Showroom is filled and shared by the later checks, which ask it for root components, pivots,
 * named views and bound branches. The Showroom builds the templates before it reads the panels,
 * because a panel's views are taken from the instance of its template. The last check compares
 * both ways, what templates bind with what the game writes.
 */
#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/core/components/ViewEngineComponent.h"
#include "game/framework/databinding/BindingComponents.h"
#include "game/framework/gui/GUIConfig.h"
#include "game/framework/gui/GUIViews.h"
#include "game/framework/hud/HUD_Object.h"
#include "game/framework/tutorial/TutorialBindings.h"
#include "game/framework/tutorial/TutorialStep.h"
#include "game/screens/bindings/BindingKeys.h"
#include "tools/driver/content/Content.h"
#include "tools/driver/content/Rules.h"

#include <span>

namespace saltmarrow::driver {
namespace {

using namespace Constants;

// The branches that the screens and the tutorial write; the camera's are bound from code.
constexpr std::string_view kInterfaceBranches = "game.ui.";

// One sleeping instance of every template.
class Showroom {
public:
    explicit Showroom(Content& content) : content(content)
    {
        // Each template is tried on its own, so one that fails does not end the loop. The right
        // side of the assignment is evaluated first, so a template that throws leaves no empty
        // entry for the later loops to trip over.
        for (const std::string& path : Template::List("Templates"))
            content.Attempt([&] { instances[path] = Template(path).InstantiateInactive(); });
        const auto gui = Resources::Load<GUIConfig>(content.AssetPath(DB_KEY_GUI));
        for (const GUIPanel& panel : gui.availablePanels)
            AddViews(panel);
    }

    template <class T>
    Handle<T> RootBehaviour(const std::string& assetId) const
    {
        // Gives an empty handle if the asset has no instance as well as if the root lacks the
        // component, so callers need a single test.
        const auto found = instances.find(content.AssetPath(assetId));
        return found == instances.end() ? Handle<T>() : found->second->GetComponent<T>();
    }

    void RequirePivot(const RowCheck& check, const std::string& assetId, const std::string& pivot) const
    {
        const auto view = RootBehaviour<ViewEngineComponent>(assetId);
        // The view is tested before its pivot is asked for; a template without a view on its root
        // gets the same finding as one without the pivot.
        check.Require(view && view->GetPivot(pivot), "prefab", fmt::format("its view has no pivot {}", pivot));
    }

    void RequireView(const RowCheck& check, const Field& field) const
    {
        check.Each(field, "view of a panel", [&](const std::string& name) { return views.contains(name); });
    }

    // The branches of the interface's tree that some template binds, each with the first template that does.
    std::map<std::string, std::string> BoundBranches() const
    {
        // The instances are walked in the order of their paths and emplace keeps the first entry,
        // so the template named for a branch does not change from run to run.
        std::map<std::string, std::string> bound;
        for (const auto& [path, instance] : instances)
            AddBranches<ButtonInteractionBindingComponent, ViewObjectToggleBindingComponent, ImageBindingComponent,
                        SliderBindingComponent, StateBindingComponent, RichTextBindingComponent, MaskBindingComponent,
                        DialogBindingComponent>(path, instance, bound);
        return bound;
    }

    // By "panel.view".
    std::map<std::string, Handle<IGUIView>> views;

private:
    void AddViews(const GUIPanel& panel)
    {
        const RowCheck check(content, DB_KEY_GUI, panel.panelId);
        // Leaving here keeps at() below from throwing for a panel whose template is missing or
        // could not be built.
        if (!check.Require(instances.contains(panel.templatePath), "templatePath", "is no template"))
            return;
        for (const auto& view : instances.at(panel.templatePath)->GetComponentsInChildren<IGUIView>(true)) {
            // Views without an id cannot be named by a table and are passed over. A second view of
            // the same name in a panel is reported, and the first one stays in the map.
            if (!view->id.empty())
                check.Require(views.emplace(panel.panelId + "." + view->id, view).second, view->id, "is given twice");
        }
    }

    template <class... Bindings>
    static void AddBranches(const std::string& path, const ObjectRef& instance,
                            std::map<std::string, std::string>& bound)
    {
        // A lambda with the binding type as its template parameter, called once for each type in
        // the pack by the fold below. A new kind of binding has to be added to the list in
        // BoundBranches, or its branches will look unbound.
        const auto add = [&]<class Binding>() {
            for (const auto& binding : instance->GetComponentsInChildren<Binding>(true)) {
                // Bindings outside the interface's tree are left out, so they are never measured
                // against the written keys.
                if (binding->path.starts_with(kInterfaceBranches))
                    bound.emplace(binding->path, path);
            }
        };
        (add.template operator()<Bindings>(), ...);
    }

    Content& content;
    std::map<std::string, ObjectRef> instances;
};

// Written by the tutorial at every step.
const auto kTutorialKeys = std::to_array<std::string_view>(
    {TutorialKeys::kShown, TutorialKeys::kMask, TutorialKeys::kMaskAnchor, TutorialKeys::kMaskView,
     TutorialKeys::kDialog, TutorialKeys::kDialogText, TutorialKeys::kDialogSize, TutorialKeys::kDialogImage});

// Written keys that need no template, and why.
const std::map<std::string_view, std::string_view> kShownOtherwise = {
    {BindingKeys::kShipLevel, "the level badge counts up to the level by itself"},
    {BindingKeys::kCampBackEnable, "the way back from the camp is shown by the HUD's own rule"},
    {TutorialKeys::kShown, "the tutorial panel opens and closes with the step"},
    {TutorialKeys::kMaskAnchor, "the mask follows it from code"},
    {TutorialKeys::kMaskView, "the mask follows it from code"},
    {TutorialKeys::kDialogSize, "the dialog box follows it from code"},
};

void CheckManifest(Content& content)
{
    // The path decides who is asked: templates are looked up as templates, everything else as a
    // plain resource.
    for (const Asset& asset : content.All<Asset>()) {
        if (asset.id != DB_KEY_TILED_MAP_DIR)
            RowCheck(content, "asset_manifest", asset.id)
                .Require(asset.path.starts_with("Templates/") ? Template::Exists(asset.path)
                                                              : Resources::Exists(asset.path),
                         "path", "there is no such file");
    }
    // These ids are used from code and stand in no table row, so no other look-up would notice
    // that one is missing. An id newly used in code belongs in this list too.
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
        // Concerns islands whose object at sea exists. A level without such an object is passed
        // over, as there is no prefab to inspect.
        if (const auto place = content.Find<ZoneObjectData>(level.zoneObjectId); place && level.isIsland)
            showroom.RequirePivot({content, DB_KEY_ZONE_OBJECT_DATA, place->objectId}, place->prefab,
                                  VIEW_PORT_PIVOT_KEY);
    }
    for (const ThiefData& thief : content.All<ThiefData>()) {
        if (const auto boat = content.Find<GridObject>(thief.gridShipId))
            showroom.RequirePivot({content, DB_KEY_OBJECT_DATA, boat->objectId}, boat->prefab, "Board");
    }
    // Each widget must be in the manifest, have been built, and carry a HUD_Object on its root; a
    // component further down does not count.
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
        // The output is the name of a view for this type of command only.
        if (command.type != COMMAND_ENABLE_UI)
            continue;
        const RowCheck check(content, DB_KEY_COMMAND_DATA, command.id);
        showroom.RequireView(check, FIELD_OF(command, output));
        // Enabling a view that is already shown would have no effect. An unknown view passes here,
        // since RequireView has reported it, and at() is not reached for it.
        check.Require(!showroom.views.contains(command.output) || !showroom.views.at(command.output)->awakeEnabled,
                      "output", "the view is shown from the start");
    }
    for (const VFXData& effect : content.All<VFXData>()) {
        for (const Field& field : {FIELD_OF(effect, moveToPanel), FIELD_OF(effect, flashPanel)})
            showroom.RequireView({content, DB_KEY_VFX_DATA, effect.id}, field);
    }
    for (const TutorialStep& step : content.All<TutorialStep>()) {
        // The dot marks a view: "pointFinger?shop.buy" is looked up as "shop.buy", while an
        // argument without a dot is an object and belongs to the story rules.
        for (const std::string& action : step.startActions) {
            if (action.starts_with("pointFinger?") && Contains(action, '.'))
                showroom.RequireView({content, DB_KEY_TUTORIAL_STEPS, step.id},
                                     {"startActions", Split(action, '?').back()});
        }
        // The mask needs a view only if both the panel and the view are given; a half-filled pair
        // is not looked up.
        if (const auto& [panel, view] = step.maskGUIView; !panel.empty() && !view.empty())
            showroom.RequireView({content, DB_KEY_TUTORIAL_STEPS, step.id}, {"maskGUIView", panel + "." + view});
    }
}

// A value that is written and bound by no template is never seen; one that is bound and never written shows nothing.
void CheckBindings(Content& content, const Showroom& showroom)
{
    // Collected once, since both loops below use it and each collection searches every instance.
    const auto bound = showroom.BoundBranches();
    const auto isWritten = [](const std::string& key) {
        return Contains(std::span(BindingKeys::kWritten), key) || Contains(kTutorialKeys, key);
    };
    // The finding is filed under the template's path, which is where the binding has to be
    // changed.
    for (const auto& [key, path] : bound)
        RowCheck(content, path, "binding").Require(isWritten(key), key, "is bound, and nothing writes it");
    // The two lists are arrays of different types, so both are turned into spans to share one
    // loop.
    for (const auto keys :
         {std::span<const std::string_view>(BindingKeys::kWritten), std::span<const std::string_view>(kTutorialKeys)}) {
        // The exceptions apply in this direction alone: a listed key may go unbound, but a bound
        // key must still be written.
        for (const std::string_view key : keys)
            RowCheck(content, "the interface's values", key)
                .Require(bound.contains(std::string(key)) || kShownOtherwise.contains(key), "binding",
                         "is written, and no template binds it");
    }
}

} // namespace

void CheckTemplates(Content& content)
{
    CheckManifest(content);
    const Showroom showroom(content);
    CheckPivotsAndWidgets(content, showroom);
    CheckNamedViews(content, showroom);
    CheckBindings(content, showroom);
}

} // namespace saltmarrow::driver
