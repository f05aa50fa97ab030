// The shipped content, read with the game's own loaders, and the faults found in it so far.
#pragma once

#include "engine/di/Container.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/design/ApplicationConfig.h"
#include "game/framework/tiled/TILED_Map.h"

#include <any>
#include <functional>
#include <map>

namespace saltmarrow::driver {

using GridObject = GridObjectDataExtension;
using Ids = std::vector<std::string>;

class Content {
public:
    // False when a table cannot be read at all, so that no rule can run.
    bool Load();

    template <class Row>
    const std::vector<Row>& All() const
    {
        for (const std::any& table : tables) {
            if (const auto* rows = std::any_cast<std::shared_ptr<Table<Row>>>(&table))
                return (*rows)->root;
        }
        Fail("There is no table of {}", TypeName<Row>());
    }

    // A row that is stored under its own id.
    template <class Row>
    Ptr<const Row> Find(std::string_view id) const
    {
        return database->Find<Row>(id);
    }

    // The first row of a table that has the value in that field, or null.
    template <class Row>
    const Row* Find(std::string Row::*field, std::string_view value) const
    {
        for (const Row& row : All<Row>()) {
            if (row.*field == value)
                return &row;
        }
        return nullptr;
    }

    const GameConfig& Config() const { return *Find<GameConfig>(Constants::DB_KEY_DEFAULT_GAME_CONFIG); }
    const LevelDetailsData* Level(std::string_view id) const { return Find(&LevelDetailsData::id, id); }
    // Empty for an unknown id.
    std::string AssetPath(std::string_view id) const { return database->Get<std::string>(id); }
    // The record of that id and those chained to it, each once.
    std::vector<Ptr<const CommandData>> Chain(const std::string& commandId) const;
    // The order list whose completion completes the step, if that is how it is done.
    Ptr<const OrderListData> StepOrder(const MissionData& step) const;
    // The layers of the level's map by name; an absent layer is empty.
    const TiledObjects& Layer(const std::string& levelId, const std::string& name) const;
    bool HasLayer(const std::string& levelId, const std::string& name) const;

    // Runs `work`, and takes an exception for a fault.
    bool Attempt(const std::function<void()>& work);
    void Report(std::string fault);
    const Ids& Faults() const { return faults; }

private:
    template <class Root>
    void LoadFile(const std::string& path);
    void Parse(const std::string& path, const std::function<void(const JsonIn&)>& read);
    void LoadManifest();
    void LoadMap(const std::string& levelId);

    Container container;
    DatabaseService* database = nullptr;
    std::vector<std::any> tables;
    std::map<std::string, std::map<std::string, TiledObjects>> maps;
    Ids faults;
};

// One field of a row: its name, and the ids or texts that it holds. Empty ones are left out.
struct Field {
    Field(std::string_view name, Ids values);
    Field(std::string_view name, const std::string& value) : Field(name, Ids{value}) {}

    std::string_view name;
    Ids values;
};
#define FIELD_OF(row, name) ::saltmarrow::driver::Field(#name, (row).name)

template <class Value>
Ids KeysOf(const std::vector<std::pair<std::string, Value>>& pairs)
{
    Ids keys;
    for (const auto& pair : pairs)
        keys.push_back(pair.first);
    return keys;
}
Ids ValuesOf(const TextPairs& pairs);

// Every field that holds a command id.
std::vector<Field> CommandsOf(const GridObject& object);
std::vector<Field> CommandsOf(const ZoneObjectData& object);

// States what must hold of one row, and reports by file, row and field what does not.
class RowCheck {
public:
    RowCheck(Content& content, std::string_view file, std::string_view row);

    bool Require(bool holds, std::string_view field, std::string_view complaint) const;
    void Filled(const Field& field) const { Require(!field.values.empty(), field.name, "must not be empty"); }
    void Positive(std::string_view field, float value) const { Require(value > 0, field, "must be above 0"); }

    // Each value of the field must pass the test.
    void Each(const Field& field, std::string_view what, const std::function<bool(const std::string&)>& is) const;

    template <class Row>
    void Names(const Field& field) const
    {
        Each(field, TypeName<Row>(), [&](const std::string& id) { return bool(content.Find<Row>(id)); });
    }
    template <class Row>
    void Names(const Field& field, std::string Row::*key) const
    {
        Each(field, TypeName<Row>(), [&](const std::string& id) { return content.Find(key, id) != nullptr; });
    }
    void NamesSprite(const Field& field) const;
    void NamesTemplate(const Field& field) const;
    void NamesGridType(const Field& field) const;
    void HasTerm(std::string_view category, const Field& field) const;

private:
    Content& content;
    std::string place;
};

} // namespace saltmarrow::driver
