// Aims and facts about the game's entities and its saved records.
#include "engine/base/Lists.h"
#include "engine/render/Screen.h"
#include "game/core/Constants.h"
#include "game/core/components/GridComponents.h"
#include "game/core/entities/Contexts.h"
#include "tools/driver/Game.h"
#include "tools/driver/Script.h"

namespace saltmarrow::driver {
namespace {

// Lets scripts aim at entities and grid cells and read what the game has recorded. An aim gathers
// candidates, picks one by an optional "nth", and turns it into a target on the screen, with an
// empty entity or target standing for nothing found. Facts such as gold, gems and level come from
// saved records, while counts and occupants come from the live entities.
GameEntity NthOf(const std::vector<GameEntity>& entities, Arguments& arguments)
{
    const int place = arguments.Accept("nth") ? arguments.Integer("a number") : 1;
    // Places count from one. With two entities, "nth 2" gives the last, and "nth 0" or "nth 3"
    // gives an empty entity instead of reading outside the list.
    return place >= 1 && place <= Count(entities) ? entities[place - 1] : GameEntity();
}

std::optional<Target> Nth(const std::vector<GameEntity>& entities, Arguments& arguments)
{
    const GameEntity entity = NthOf(entities, arguments);
    return entity ? TargetOf(entity) : std::nullopt;
}

// The entity, or the part of its picture that another is drawn over.
std::optional<Target> FindObject(Session&, Arguments& arguments)
{
    // The "nth" before "under" belongs to the first id, and one after the second id to the cover.
    // So "a nth 2 under b" takes the second a and the first b.
    const GameEntity entity = NthOf(ObjectsWithId(arguments.Text("an object id")), arguments);
    if (!arguments.Accept("under"))
        return entity ? TargetOf(entity) : std::nullopt;
    const GameEntity cover = NthOf(ObjectsWithId(arguments.Text("an object id")), arguments);
    return entity && cover ? TargetUnder(entity, cover) : std::nullopt;
}

GameEntity NamedCell(Arguments& arguments)
{
    // Read in a statement of its own, because C++ leaves the order of evaluating a call's
    // arguments open, and row and column could otherwise be swapped.
    const int row = arguments.Integer("a row");
    return CellAt(row, arguments.Integer("a column"));
}

std::optional<Target> FindFreeCell(Session&, Arguments& arguments)
{
    const std::string type = arguments.Accept("type") ? arguments.Text("a type id") : "";
    // Sorts the cells by distance. It has to be a multimap, since cells on opposite sides of the
    // middle can be equally far away, and a map would drop all but one of them.
    std::multimap<float, GameEntity> byDistance;
    for (GameEntity cell : Entities(GameMatcher::Cell)) {
        // Occupied and locked cells are left out. Without "type", a cell of any type will do.
        if (cell.cell().occupant || cell.cell().lockCell || (!type.empty() && cell.typeId() != type))
            continue;
        // A cell without a target on the screen is dropped here, so "nth" does not count it.
        if (const std::optional<Target> target = TargetOf(cell))
            byDistance.emplace(Distance(target->position, Screen::Size() / 2.0f), cell);
    }
    std::vector<GameEntity> cells;
    for (const auto& [distance, cell] : byDistance)
        cells.push_back(cell);
    return Nth(cells, arguments);
}

std::string Occupant(Session&, Arguments& arguments)
{
    const GameEntity cell = NamedCell(arguments);
    // A place where there is no cell gives the same answer as a free cell.
    return cell && cell.cell().occupant ? cell.cell().occupant.objectId() : "none";
}

std::string Saved(Session&, Arguments& arguments)
{
    const std::string key = arguments.Text("a record's key");
    // The path is optional, and is read only if the fact's words do not end after the key. Without
    // one, the lookup gets an empty path.
    return SavedValue(key, IsFactOver(arguments) ? "" : arguments.Text("a path"));
}

void PrintObjects(Session&, Arguments&)
{
    for (GameEntity object :
         Entities(GameMatcher::AllOf(GameMatcher::ObjectIdentity, GameMatcher::View).NoneOf(GameMatcher::Cell))) {
        // An object on the grid is listed once, by its pivot cell, even if it covers several. One
        // without a pivot is listed by its place in the world, like those that have no grid at
        // all.
        const GameEntity cell = object.hasGrid() ? object.grid().pivot : GameEntity();
        if (cell)
            fmt::print("{} on cell {} {}\n", object.objectId(), cell.row(), cell.column());
        else
            fmt::print("{} at world {:.1f} {:.1f}\n", object.objectId(), object.xPosition(), object.zPosition());
    }
}

const bool addedAims = Add<Aim>({
    {"object", "ID [nth N] [under ID [nth N]]",
     "an entity, oldest first; a final * matches any ending. Under another, a point of its picture that one covers",
     FindObject},
    {"cell", "ROW COLUMN", "a cell of the grid",
     [](Session&, Arguments& arguments) { return TargetOf(NamedCell(arguments)); }},
    {"free-cell", "[type TYPE] [nth N]", "a free cell, from the middle of the screen outwards", FindFreeCell},
});

// The count uses the same lookup as the "object" aim, so a final * works here too: "count
// crew_member_*" takes in every ending.
const bool addedFacts = Add<Fact>({
    {"running", "", "whether the game has loaded", [](Session&, Arguments&) { return Say(IsGameRunning()); }},
    {"level", "", "the current level's id",
     [](Session&, Arguments&) { return SavedValue(Constants::DB_KEY_PLAYER_DATA, "currentLevelId"); }},
    {"gold", "", "", [](Session&, Arguments&) { return SavedValue(Constants::DB_KEY_CURRENCY_DATA, "softCurrency"); }},
    {"gems", "", "", [](Session&, Arguments&) { return SavedValue(Constants::DB_KEY_CURRENCY_DATA, "hardCurrency"); }},
    {"pirate-level", "", "",
     [](Session&, Arguments&) { return SavedValue(Constants::DB_KEY_PROGRESSION_DATA, "pirateLevel"); }},
    {"xp", "", "", [](Session&, Arguments&) { return SavedValue(Constants::DB_KEY_PROGRESSION_DATA, "pirateXp"); }},
    {"saved", "KEY [PATH]", "a record of the data store, or a value in it", Saved},
    {"count", "ID", "how many entities have the object id",
     [](Session&, Arguments& arguments) { return Say(ObjectsWithId(arguments.Text("an object id")).size()); }},
    {"occupant", "ROW COLUMN", "the object id on that cell, or none", Occupant},
});

const bool addedWords = Add<Word>({{"objects", "", "lists the entities and their places", PrintObjects}});

} // namespace
} // namespace saltmarrow::driver
