/*
 * Stages heavy scenes in the running game and measures them. A scene opens a Session, lets
 * StagePlayer provide a ship and a crew, crowds a level, and passes a round of script lines to
 * Measure, which repeats it under a FrameMeter and returns the mean logic time. The hour scene
 * instead replays one long round and compares resident memory early and late. Script lines do most
 * of the driving, with direct calls into the game's systems for crowding, saving and switching
 * levels. The order matters: the game must be running before its systems are touched, and a map
 * overlaid before the trip to it.
 */
#include "tools/driver/bench/Scenes.h"

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/CommandData.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/CrewData.h"
#include "game/framework/core/Utils.h"
#include "game/islands/levels/LevelLoaderSystem.h"
#include "game/islands/levels/LevelPersistentSystem.h"
#include "game/sea/zones/ZoneLevelObjectsLoaderSystem.h"
#include "tools/driver/Game.h"
#include "tools/driver/Script.h"
#include "tools/driver/Session.h"
#include "tools/driver/bench/Measure.h"

#include <filesystem>

namespace saltmarrow::driver {
namespace {

constexpr int kIslandObjects = 900;
constexpr int kCrew = 10;
constexpr int kZoneObjects = 300;
constexpr int kShips = 30;
constexpr float kFightRadius = 10;
constexpr int kMeasuredFrames = 1800;
// Thirty frames to a second of play, so kMeasuredFrames is one minute.
constexpr int kFramesPerMinute = 60 * 30;

constexpr char kCrowdedIsland[] = "island_level_2";
constexpr char kZone[] = "zone_level_0";

// The views may point into temporaries, such as a formatted line, that last only until this call
// returns, so none may be kept.
void Play(Session& session, std::initializer_list<std::string_view> lines)
{
    for (std::string_view line : lines)
        RunLine(session, line);
}

void HireCrew(int count)
{
    constexpr std::array kinds{"crew_member_harvester_w_1", "crew_member_lumberjack", "crew_member_rigger",
                               "crew_member_sailmaker", "crew_member_stoker"};
    CrewData& crew = *GameSystem<DataProviderSystem>().GetCrewData();
    crew.shipCrewSize = count;
    // The kinds take turns: a crew of ten has two of each, a crew of three only the first three.
    for (int i = 0; i < count; ++i)
        crew.activeCrewMembers.push_back(
            {kinds[i % kinds.size()], Utils::GenerateUniqueId(GameSystem<DatabaseService>())});
    crew.availableCrewMembers = crew.activeCrewMembers;
}

// A player with an armed ship, a crew and every button, on the first island.
void StagePlayer(Session& session, int crew)
{
    Play(session,
         {"network off", "tap NoticeDialog/Accept", "wait until running within 60", "skip-tutorials", "wait 3",
          "run-command launch_ship_1", "wait 8", "run-command ui_enable_set_sail",
          "run-command ui_enable_world_map_ashore", "run-command ui_enable_shop_HUD", "run-command ui_enable_crew_HUD",
          "set pirate-level 3", "spawn weapon_1_2", "drag object weapon_1_2 to free-cell type extension"});
    HireCrew(crew);
}

// The tileset keys its tiles by their own number as text, and the map counts on from `first`: with
// `first` 101, the tile under "7" is 108. Throws when no tile has the object.
int TileNumber(const std::string& tileset, int first, std::string_view objectId)
{
    const Json tiles = Json::parse(Resources::ReadText("Maps/" + tileset))["tileproperties"];
    for (const auto& [number, tile] : tiles.items()) {
        if (tile["objectId"] == objectId)
            return first + std::stoi(number);
    }
    Fail("{} has no tile for {}", tileset, objectId);
}

// A square of meadow, four fifths of it covered with goods, things to harvest, plants and chests.
Json CrowdedIslandMap(int objects)
{
    std::vector<int> things;
    for (const char* id : {"wood_raw_0", "wood_1", "rope_raw_1", "rope_2", "cloth_raw_0", "cloth_1", "iron_raw_1",
                           "iron_0", "coin_1", "gem_0", "catch_1", "wood_3", "crate_wood", "chest_small", "deco_palm",
                           "deco_bush", "wood_node", "rope_node", "wood_stump"})
        things.push_back(TileNumber("tileset_objects", 101, id));
    // The extra quarter leaves room for the gaps: 900 objects give 1125, whose root 33.5 becomes a
    // side of 34, or 1156 cells. The loop below then ends at cell 1123; with too small a side it
    // would write past the end.
    const int side = CeilToInt(std::sqrt(objects * 1.25f));
    std::vector<int> occupants(side * side);
    for (int cell = 0, left = objects; left > 0; ++cell) {
        // Leaves every fifth cell at 0, which is empty. `left` counts down through the things in
        // turn, so their shares differ by at most one.
        if (cell % 5 != 4)
            occupants[cell] = things[--left % things.size()];
    }

    Json map = Json::parse(Resources::ReadText(fmt::format("Maps/{}", kCrowdedIsland)));
    map["width"] = map["height"] = side;
    for (Json& layer : map["layers"]) {
        layer["width"] = layer["height"] = side;
        // Ground under the whole square, the occupants in their own layer, and 0 in any other
        // layer, whose old data would not fit the new size.
        const int fill = layer["name"] == "Tiles" ? TileNumber("tileset_ground", 1, "tile_meadow") : 0;
        layer["data"] = layer["name"] == "Objects" ? occupants : std::vector(occupants.size(), fill);
    }
    return map;
}

void OverlayCrowdedIsland(int objects)
{
    const std::string overlay = Files::InDataFolder("overlay");
    std::filesystem::create_directories(overlay + "/Maps");
    // The altered copy bears the name of the real map, so the overlay is what a later trip to the
    // island loads.
    Files::WriteAtomically(fmt::format("{}/Maps/{}.json", overlay, kCrowdedIsland), CrowdedIslandMap(objects).dump());
    Resources::AddOverlay(overlay);
}

void SpawnAtSea(const std::string& objectId, Vec3 position)
{
    const CommandData spawn{.type = Constants::COMMAND_SPAWN_IN_ZONE, .output = objectId, .count = 1, .animate = false};
    GameSystem<CommandSystem>().Execute({}, spawn, position, GameEntity());
}

// Flotsam and fish all over the zone, and a ring of warships round the player.
void CrowdZone(int objects)
{
    constexpr std::array kinds{"flotsam_wood", "flotsam_rope", "flotsam_cargo", "flotsam_chest", "sea_fish"};
    ZoneLevelObjectsLoaderSystem& zone = GameSystem<ZoneLevelObjectsLoaderSystem>();
    // Points far outside come back as the zone's corners, which bound the random places below.
    const Vec3 low = zone.ClampPosition(kZone, Vec3(-1e6f, 0, -1e6f));
    const Vec3 high = zone.ClampPosition(kZone, Vec3(1e6f, 0, 1e6f));
    // Starts from what the zone already holds, so `objects` is the total and not the number added;
    // a fuller zone gets nothing.
    for (std::size_t i = Entities(GameMatcher::ZoneObject).size(); std::cmp_less(i, objects); ++i)
        SpawnAtSea(kinds[i % kinds.size()], {Random::Range(low.x, high.x), 0, Random::Range(low.z, high.z)});

    const Vec3 player = GameSystem<SceneSystem>().GetPlayerShip().position();
    // The ships stand 12 degrees apart, at a random distance from 6 to 10. Every third is a
    // frigate: 10 of the 30.
    for (int i = 0; i < kShips; ++i)
        SpawnAtSea(i % 3 ? "company_cutter" : "company_frigate",
                   player + Euler({0, 360.0f * i / kShips, 0}) * kForward * Random::Range(6.0f, kFightRadius));
}

// Nobody sinks or loses sight of the player, so that the fight stays as large as it began.
void KeepShipsFighting()
{
    const GameEntity playerShip = GameSystem<SceneSystem>().GetPlayerShip();
    // The hook stays on after the zone is left, when there may be no ship.
    if (!playerShip)
        return;
    const Vec3 player = playerShip.position();
    for (GameEntity ship : Entities(GameMatcher::ZoneObjectStats)) {
        ship.zoneObjectStats().hp = ship.zoneObjectStats().maxHp = 10'000;
        // Moves a strayed ship along its own bearing: one that is 15 away is put back at 10.
        if (ship.hasAIShip() && Magnitude(ship.position() - player) > kFightRadius)
            ship.SetPosition(player + Normalized(ship.position() - player) * kFightRadius);
    }
}

// Everything from leaving one level to the first picture of the next.
double TimeSwitch(Session& session, FrameMeter& meter, std::string_view levelId)
{
    // Needs a meter that draws on each frame: the last drawing is then that of the frame in which
    // the wait ended. Earlier drawings, made while the level was loading, are left out of the sum.
    meter.Reset();
    GameSystem<LevelLoaderSystem>().LoadLevelWithLoadingScreen(std::string(levelId));
    RunLine(session, fmt::format("wait until level = {}", levelId));
    return meter.logic.Sum() + meter.drawing.values.back();
}

// On the wall clock, since much of it is waiting for the disk.
double TimeSave()
{
    Samples saves;
    for (int i = 0; i < 9; ++i) {
        const double start = WallMilliseconds();
        GameSystem<LevelPersistentSystem>().SavePlayerCurrentLevel(true, false);
        saves.values.push_back(WallMilliseconds() - start);
    }
    return saves.Percentile(50);
}

double Measure(Session& session, const std::string& scene, const std::string& levelId, int scale,
               std::initializer_list<std::string_view> round)
{
    FrameMeter meter(session);
    RunLine(session, "wait 4");
    meter.Reset();
    // Only whole rounds are played, so the samples may run past kMeasuredFrames.
    while (meter.logic.values.size() < kMeasuredFrames)
        Play(session, round);
    // Taken now, since TimeSwitch resets the meter; for the same reason the percentiles are
    // printed before the switches. The save comes before them too, as it writes the level that the
    // player is in.
    const double meanLogic = meter.logic.Mean();
    session.Screenshot(fmt::format("{}_{}", scene, scale));
    if (scale != 1)
        return meanLogic;

    PrintFigure(scene + "_logic_p99", meter.logic.Percentile(99), "ms");
    PrintFigure(scene + "_draw_mean", meter.drawing.Mean(), "ms");
    PrintFigure(scene + "_draw_p99", meter.drawing.Percentile(99), "ms");
    PrintFigure(scene + "_save", TimeSave(), "ms");
    PrintFigure(scene + "_leave", TimeSwitch(session, meter, "island_level_0"), "ms");
    PrintFigure(scene + "_enter", TimeSwitch(session, meter, levelId), "ms");
    return meanLogic;
}

// It ends as it began, so that any memory that it leaves behind is a leak.
void PlayRound(Session& session)
{
    Play(session, {"travel island_level_1",
                   "wait 3",
                   "spawn wood_3",
                   "spawn wood_3",
                   "drag object wood_3 to object wood_3 nth 2",
                   "wait 2",
                   "pinch in",
                   "wait 2",
                   "pinch out",
                   "tap ShopButton",
                   "wait 3",
                   "tap ItemShopPanel/Close",
                   "tap LevelHud/CrewButton",
                   "wait 3",
                   "tap CrewSelectionPanel/Close",
                   "tap LevelHud/MapButton",
                   "wait 3",
                   "tap ZoneMapPanel/Close",
                   "away 10",
                   "wait 20"});
    // The two wood_3 have merged into this; left alone, it would pile up with each round and pass
    // for a leak.
    for (GameEntity merged : ObjectsWithId("wood_4"))
        merged.Destroy();
    Play(session, {"travel tavern_level_2", "wait 20", "travel island_level_0", "wait 20", "travel zone_level_0"});
    SpawnAtSea("company_skiff", GameSystem<SceneSystem>().GetPlayerShip().position() + Vec3(5, 0, 0));
    Play(session, {"chase company_skiff", "steer 1 0 for 3", "steer -1 0 for 3", "wait 20"});
}

} // namespace

double BenchIsland(const CommandLine& commandLine, int scale)
{
    Session session(commandLine);
    OverlayCrowdedIsland(kIslandObjects * scale);
    StagePlayer(session, kCrew);
    Play(session, {fmt::format("travel {}", kCrowdedIsland), "wait 2", "look-at cell 12 12"});
    // The crew merge by themselves, while the player carries things about and moves the view.
    return Measure(session, "island", kCrowdedIsland, scale,
                   {"drag screen 0.5 0.5 by 0.15 0.1 in 1", "wait 1", "drag screen 0.65 0.6 by -0.15 -0.1 in 1",
                    "wait 1", "look-at cell 14 14", "wait 0.5", "look-at cell 12 12"});
}

double BenchZone(const CommandLine& commandLine, int scale)
{
    Session session(commandLine);
    StagePlayer(session, 2);
    Play(session, {"travel zone_level_0", "steer 1 -1 for 3"});
    CrowdZone(kZoneObjects * scale);
    // Added before Measure, so that the fight already keeps its size during the settling wait.
    session.frameEnded.Add(KeepShipsFighting);
    return Measure(session, "zone", kZone, scale,
                   {"steer 1 0 for 1", "steer 0 1 for 1", "steer -1 0 for 1", "steer 0 -1 for 1"});
}

void BenchHour(const CommandLine& commandLine)
{
    Session session(commandLine);
    StagePlayer(session, 3);
    FrameMeter meter(session, 10);
    Samples resident;
    session.frameEnded.Add([&resident] {
        if (Time::FrameCount() % 30 == 0)
            resident.values.push_back(MemoryMiB("self", "VmRSS"));
    });
    // Pictures come and go all the time, so only a mean says anything.
    const auto meanMemoryOver = [&](int minutes) {
        resident = {};
        // Emptying the meter after each round keeps its own samples from showing up as growth. A
        // round is not cut short, so a period may run over its minutes: ten are at least 18,000
        // frames.
        for (const std::int64_t end = Time::FrameCount() + minutes * kFramesPerMinute; Time::FrameCount() < end;
             meter.Reset())
            PlayRound(session);
        return resident.Mean();
    };
    meanMemoryOver(3); // everything is loaded once
    const double first = meanMemoryOver(10);
    meanMemoryOver(50);
    // Compares two ten-minute means with some fifty minutes between them: 510 MiB after 500 gives
    // (510 / 500 - 1) * 100 = 2 percent.
    PrintFigure("hour_memory_growth", (meanMemoryOver(10) / first - 1) * 100, "%");
    PrintFigure("hour_memory_peak", MemoryMiB("self", "VmHWM"), "MiB");
}

void SaveReturningPlayer(const CommandLine& commandLine)
{
    Session session(commandLine);
    StagePlayer(session, 3);
    PlayRound(session);
    // The game is left on the camp island, where the window scenes expect it to open.
    RunLine(session, "travel camp_island_level");
    session.Quit();
}

} // namespace saltmarrow::driver
