/*
 * Reads the manifest, design tables and level maps into memory and gathers what is wrong with them
 * as lines of text. Load must come first, as it sets the database pointer that the lookups use;
 * inside it the manifest precedes the tables, whose paths it supplies, and the tables precede the
 * maps, which are found through the level rows. Exceptions reach the list of faults through
 * Attempt, unknown members and broken rules through Report. Rules read rows from Content and state
 * their demands through a RowCheck, which keeps a reference to that Content and must not outlive
 * it.
 */
#include "tools/driver/content/Content.h"

#include "engine/base/Lists.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "game/core/loading/DesignTables.h"
#include "game/framework/tiled/TILED_DataProvider.h"
#include "game/framework/tutorial/ActiveTutorial.h"

namespace saltmarrow::driver {

using namespace Constants;

bool Content::Load()
{
    container.BindSingle<DatabaseService>();
    container.BindSingle<TILED_DataProvider>();
    database = &container.Resolve<DatabaseService>();
    // Without the manifest no other path can be looked up, so nothing more is tried.
    if (!Attempt([&] { LoadManifest(); }))
        return false;

    bool isWhole = true;
    for (const DesignTable& table : DesignTables()) {
        // `&=` does not short-circuit, so the remaining tables are still read after one has
        // failed, and a single run reports the faults of them all.
        isWhole &= Attempt([&] {
            Parse(database->GetAssetPath(table.dataKey), [&](const JsonIn& in) { tables.push_back(table.parse(in)); });
            // `store` works on the table just added, hence back(). Each key it returns is reported
            // as taken, but such a fault does not make Load return false.
            for (const std::string& key : table.store(tables.back(), *database))
                RowCheck(*this, table.dataKey, key).Require(false, "id", "is taken already");
        });
    }
    isWhole &= Attempt([&] {
        LoadFile<Table<PirateLevelConfig>>(PATH_PIRATE_LEVEL_DATA);
        LoadFile<Table<ActiveTutorial>>(database->GetAssetPath(DB_KEY_TUTORIALS));
        LoadFile<Table<TutorialStep>>(database->GetAssetPath(DB_KEY_TUTORIAL_STEPS));
        // Config() dereferences its row without a check, so a missing one has to stop the rules
        // from running.
        if (!Find<GameConfig>(DB_KEY_DEFAULT_GAME_CONFIG) || !Find<AIConfig>(DB_KEY_DEFAULT_AI_CONFIG))
            Fail("The rows {} and {} must exist", DB_KEY_DEFAULT_GAME_CONFIG, DB_KEY_DEFAULT_AI_CONFIG);
        // Needs the level rows from the tables above. A map that throws ends this loop, so later
        // maps are not read.
        for (const LevelDetailsData& level : All<LevelDetailsData>())
            LoadMap(level.id);
    });
    return isWhole;
}

template <class Root>
void Content::LoadFile(const std::string& path)
{
    // All finds a table by the exact type of this shared pointer, so Root must be the very type
    // that is asked for later.
    const auto root = std::make_shared<Root>();
    Parse(path, [&](const JsonIn& in) { ReadJson(in, *root); });
    tables.emplace_back(root);
}

void Content::Parse(const std::string& path, const std::function<void(const JsonIn&)>& read)
{
    // The context points to this local list, which the reader fills as it goes. If `read` throws,
    // the loop below is skipped and only the exception is reported.
    Ids unknownMembers;
    const JsonContext context{path, &unknownMembers};
    read(JsonIn(JsonDocument::Parse(Resources::ReadText(path), path).Root(), context));
    for (const std::string& place : unknownMembers)
        Report(place + ": unknown member");
}

void Content::LoadManifest()
{
    const std::string path = Resources::Load<ApplicationConfig>(PATH_APP_CONFIG).assetManifestPath;
    LoadFile<AssetManifest>(path);
    // AddReadonly returns whether the id was added; false is reported as a duplicate, and the loop
    // goes on.
    for (const Asset& asset : All<Asset>())
        RowCheck(*this, "asset_manifest", asset.id)
            .Require(database->AddReadonly(asset.id, asset.path, false, false), "id", "is taken already");
}

void Content::LoadMap(const std::string& levelId)
{
    auto& reader = container.Resolve<TILED_DataProvider>();
    const std::string path = database->GetAssetPath(levelId);
    // A map without layers gets no entry here, and HasLayer is then false for each name.
    for (const TILED_Layer& layer : reader.GetMapLayers(path))
        maps[levelId][layer.name] = reader.ReadLayer(path, layer.name);
}

std::vector<Ptr<const CommandData>> Content::Chain(const std::string& commandId) const
{
    std::vector<Ptr<const CommandData>> chain;
    Ids seen;
    // Stops at an id with no record or at one already seen, so commands that chain in a circle
    // still end: A to B to A gives A, B.
    for (auto link = Find<CommandData>(commandId); link && !Contains(seen, link->id);
         link = Find<CommandData>(link->chainedCommand)) {
        seen.push_back(link->id);
        chain.push_back(link);
    }
    return chain;
}

Ptr<const OrderListData> Content::StepOrder(const MissionData& step) const
{
    // Goes from the step's trigger object to its order list, then along the commands run on
    // completion. The list is returned only if one of these has the step's trigger as its output;
    // a missing object or list gives null.
    const auto object = Find<GridObject>(step.triggerObject);
    const auto order = object ? Find<OrderListData>(object->orderListId) : nullptr;
    const auto completesStep = [&](const auto& link) { return link->output == step.completeTrigger; };
    return order && std::ranges::any_of(Chain(order->onOrderCompleteCommand), completesStep) ? order : nullptr;
}

bool Content::HasLayer(const std::string& levelId, const std::string& name) const
{
    return maps.contains(levelId) && maps.at(levelId).contains(name);
}

const TiledObjects& Content::Layer(const std::string& levelId, const std::string& name) const
{
    // Static, so that the reference returned for an absent layer stays valid.
    static const TiledObjects none;
    return HasLayer(levelId, name) ? maps.at(levelId).at(name) : none;
}

bool Content::Attempt(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (...) {
        Report(DescribeCurrentException());
        return false;
    }
}

void Content::Report(std::string fault)
{
    // The same fault may be met by several rules or rows, and is listed once, in the order of
    // first discovery.
    if (!Contains(faults, fault))
        faults.push_back(std::move(fault));
}

Field::Field(std::string_view name, Ids values) : name(name), values(std::move(values))
{
    // `this->` is needed: the parameter of the same name has been moved from. With empty values
    // gone, an optional field left blank passes Each untested, and Filled can tell that nothing
    // was given.
    std::erase(this->values, "");
}

Ids ValuesOf(const TextPairs& pairs)
{
    Ids values;
    for (const auto& pair : pairs)
        values.push_back(pair.second);
    return values;
}

std::vector<Field> CommandsOf(const GridObject& object)
{
    // FIELD_OF takes the field's name from the member itself. A new command member has to be added
    // here too, or rules that go through this list will not see it.
    return {FIELD_OF(object, onDragEndCommand),   FIELD_OF(object, onTapCommand),
            FIELD_OF(object, onDoubleTapCommand), FIELD_OF(object, onLevelLoadCommand),
            FIELD_OF(object, onDiscoverCommand),  FIELD_OF(object, onSpawnCommand),
            FIELD_OF(object, onDestroyCommand),   FIELD_OF(object, onHarvestCommand),
            FIELD_OF(object, onTimeoutCommand),   FIELD_OF(object, onPremiumUnlockCommand)};
}

std::vector<Field> CommandsOf(const ZoneObjectData& object)
{
    return {FIELD_OF(object, onSpawnCommand),    FIELD_OF(object, onShipCollectCommand),
            FIELD_OF(object, onTimeoutCommand),  FIELD_OF(object, onDoubleTapCommand),
            FIELD_OF(object, onDestroyCommand),  FIELD_OF(object, onTapCommand),
            FIELD_OF(object, onLevelLoadCommand)};
}

RowCheck::RowCheck(Content& content, std::string_view file, std::string_view row)
    : content(content), place(fmt::format("{}: {}", file, row))
{
}

bool RowCheck::Require(bool holds, std::string_view field, std::string_view complaint) const
{
    // The result is handed back, so a caller can skip checks that depend on this one.
    if (!holds)
        content.Report(fmt::format("{}: {}: {}", place, field, complaint));
    return holds;
}

void RowCheck::Each(const Field& field, std::string_view what, const std::function<bool(const std::string&)>& is) const
{
    // Every bad value gets its own report, so one field can give several faults.
    for (const std::string& value : field.values) {
        if (!is(value))
            Require(false, field.name, fmt::format("'{}' is no {}", value, what));
    }
}

void RowCheck::NamesSprite(const Field& field) const
{
    Each(field, "sprite", [](const std::string& name) { return bool(Sprite::Find(name)); });
}

void RowCheck::NamesTemplate(const Field& field) const
{
    Each(field, "template in the manifest",
         [&](const std::string& id) { return Template::Exists(content.AssetPath(id)); });
}

void RowCheck::NamesGridType(const Field& field) const
{
    // Several objects may share a type, which is not their id, so the table is searched instead of
    // the database.
    Each(field, "type of grid object", [&](const std::string& id) {
        return FindIf(content.All<GridObject>(), [&](const GridObject& object) { return object.typeId == id; });
    });
}

void RowCheck::HasTerm(std::string_view category, const Field& field) const
{
    // Category and id are joined as they stand, so the category must end with its own separator:
    // "Items/" and "rope" give "Items/rope".
    Each(field, fmt::format("term under {}", category),
         [&](const std::string& id) { return Localization::HasTerm(std::string(category) + id); });
}

} // namespace saltmarrow::driver
