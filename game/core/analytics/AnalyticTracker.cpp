/*
 * Turns game happenings into named events with text fields and hands them to the analytics
 * service; all of them leave through SendEvent. InitPayload registers functions that supply
 * context values such as currency, frame rate and memory. Counters and clocks at namespace level
 * carry state between calls, and Forget clears them when an engine ends. Durations depend on call
 * order: SendLevelDetailsEvent has to start the level clock before a zone, arena or level exit
 * reports its time.
 */
#include "game/core/analytics/AnalyticTracker.h"

#include "engine/app/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/Contexts.h"
#include "game/core/startup/GameServices.h"
#include "game/core/startup/Installers.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/core/utils/GameUtils.h"

#include <optional>

namespace saltmarrow::AnalyticTracker {

namespace {

using Fields = tolvane::EventData;

constexpr char kGameIndexKey[] = "game_index";
constexpr float kPingSeconds = 20;
// 1024 * 1024. Dividing byte counts by it in integers drops the remainder, so 1.9 megabytes are
// sent as 1.
constexpr std::int64_t kMegabyte = 1048576;

// Raised when an arena is entered and left alone otherwise, so the enter event and the later
// events of one fight carry the same number.
int arenaUniqueId = 0;
int loadFunnelStep = 0;
double levelStartTime = 0;
double sessionDuration = 0;
float pingTime = 0;
// The frame whose heap reading the events share; frames are counted afresh by each engine.
std::optional<std::int64_t> memoryReadInFrame;

// A game that an engine starts after another one counts its fights and its time afresh.
void Forget()
{
    arenaUniqueId = loadFunnelStep = 0;
    levelStartTime = sessionDuration = 0;
    pingTime = 0;
    memoryReadInFrame.reset();
    ArmedShipKilled = NonArmedShipKilled = DamageTaken = DamageDealt = 0;
}

// The initialiser registers Forget while static objects are being set up, before any tracker
// function is needed. The comma expression yields true only to give the constant a value.
[[maybe_unused]] const bool forgets = (Engine::ForgetAtEnd(Forget), true);

DataProviderSystem& Data()
{
    // Resolved anew on each call, so no reference to a system outlives the engine that made it.
    return GameSystemInstaller::Resolve<DataProviderSystem>();
}

std::string Text(std::integral auto value)
{
    // bool is an integral type too, but the plain bool overload below wins for it, so a flag is
    // sent as True and not as 1.
    return std::to_string(value);
}

std::string Text(float value)
{
    // At most seven significant digits: 0.5 stays 0.5, and 12345678 becomes 1.234568E+07.
    return fmt::format("{:.7G}", value);
}

std::string Text(bool value)
{
    return value ? "True" : "False";
}

std::string LevelId()
{
    return Data().GetPlayerData()->currentLevelId;
}

std::string LevelDuration()
{
    // Until SendLevelDetailsEvent has set levelStartTime it is 0, and the result is then simply
    // the engine clock's reading.
    return Text(TruncToInt(Time::EngineNow() - levelStartTime));
}

int GameIndex()
{
    return GameServices::DB().GetInt(kGameIndexKey, 0);
}

std::string ConnectionType()
{
    switch (Platform::Reachability()) {
    case NetworkReachability::ViaCarrierDataNetwork:
        return "carrier_data_network_connection";
    case NetworkReachability::ViaLocalAreaNetwork:
        return "wifi_or_cable_connection";
    // Any other reachability value counts as offline.
    default:
        return "not_connected";
    }
}

std::string LastMissionId()
{
    const Ptr<MissionData> mission = Data().GetMissionProgressionData()->currentMission;
    // The Ptr is tested first because reading through an empty one throws. With no current mission
    // the field is an empty string.
    return mission ? mission->missionId : std::string();
}

void Spend(const char* currency, const std::string& type, int amount, const std::string& item,
           const std::string& targetId)
{
    // The common form of all spending events. FillOrder uses it as well, with order_item in place
    // of a currency.
    SendEvent("econ_spend", {{"currency", currency},
                             {"type", type},
                             {"item", item},
                             {"amount", Text(amount)},
                             {"target_id", targetId},
                             {"level_id", LevelId()}});
}

void Earn(const char* currency, const std::string& type, int amount, const std::string& targetId)
{
    SendEvent("econ_earn", {{"currency", currency},
                            {"type", type},
                            {"amount", Text(amount)},
                            {"target_id", targetId},
                            {"level_id", LevelId()}});
}

// What the objects of a type that stand anywhere but on the ship's deck add up to.
std::string Leftover(const std::string& typeId, int (*worth)(GameEntity))
{
    std::int64_t total = 0;
    for (GameEntity object :
         Entities(GameMatcher::AllOf(GameMatcher::View, GameMatcher::ObjectIdentity, GameMatcher::Grid))) {
        // The object's pivot is the cell it stands on. The cell's identity is checked before its
        // type is read, and objects on cells without one are not counted. Two matching objects
        // worth 3 and 9 on grid cells and a third on a ship cell give 12.
        const GameEntity cell = object.grid().pivot;
        if (object.typeId() == typeId && cell.hasObjectIdentity() && cell.typeId() != Constants::TILE_SHIP_ID)
            total += worth(object);
    }
    return Text(total);
}

int OrderValue(GameEntity object)
{
    return GameUtils::Level2OrderValue(object.objectIdentity().level);
}

int Stock(GameEntity object)
{
    // An object without a container adds nothing to the total.
    return object.hasObjectContainer() ? object.objectContainer().currentAmount : 0;
}

// Reading the heap's figures walks the whole heap, so the events sent in one frame share a reading.
const MemoryUsage& MemoryThisFrame()
{
    static MemoryUsage memory;
    // An empty optional equals no frame number, so the first call reads the heap, and so does the
    // first call after Forget, even if the new engine has reached the same frame number. The
    // returned reference is to the static, which a later frame overwrites.
    if (memoryReadInFrame != Time::FrameCount()) {
        memory = Device::Memory();
        memoryReadInFrame = Time::FrameCount();
    }
    return memory;
}

} // namespace

void InitPayload()
{
    // The context functions can be registered only on this concrete service. With any other
    // implementation the cast gives null and the function ends without registering anything.
    auto* service = dynamic_cast<tolvane::AnalyticsService*>(&GameServices::Analytics());
    if (!service)
        return;

    // Functions are handed over, not values, so each figure is worked out when its provider is
    // called. The lambdas capture nothing, which lets them convert to plain function pointers that
    // stay valid after this array is gone. used_heap_size and managed_used_size both report
    // heapUsed.
    const std::pair<const char*, std::string (*)()> providers[] = {
        {"pirate_level", [] { return Text(Data().GetProgressionData()->pirateLevel); }},
        {"pirate_points", [] { return Text(Data().GetProgressionData()->pirateXp); }},
        {"sc", [] { return Text(Data().GetCurrencyData()->softCurrency); }},
        {"hc", [] { return Text(Data().GetCurrencyData()->hardCurrency); }},
        {"quick_travel", [] { return Text(Data().GetPlayerData()->quickTravelCharges); }},
        {"game_index", [] { return Text(GameIndex()); }},
        {"last_taken_mission_id", &LastMissionId},
        {"crew_member_count", [] { return Text(Data().GetCrewData()->availableCrewMembers.size()); }},
        {"battery_level", [] { return Text(Device::BatteryLevel()); }},
        {"fps", &GameUtils::GetFramesPerSecond},
        {"used_heap_size", [] { return Text(MemoryThisFrame().heapUsed / kMegabyte); }},
        {"total_reserved_memory", [] { return Text(MemoryThisFrame().resident / kMegabyte); }},
        {"managed_used_size", [] { return Text(MemoryThisFrame().heapUsed / kMegabyte); }},
        {"managed_heap_size", [] { return Text(MemoryThisFrame().heapReserved / kMegabyte); }},
        {"texture_memory", [] { return Text(MemoryThisFrame().textures / kMegabyte); }},
        {"connection_type", &ConnectionType},
    };
    for (const auto& [key, provider] : providers)
        service->AddConfigFromContext(key, provider);
}

void UpdatePingTime()
{
    // Has to be called once per frame, since each call adds that frame's unscaled time. The frame
    // that finds the interval full sends the ping and does not add its own time to pingTime. With
    // frames of 0.5 seconds, forty calls bring it to 20 and the forty-first sends. sessionDuration
    // counts that frame too.
    sessionDuration += GameTimeSystem::unscaledDeltaTime();
    if (pingTime < kPingSeconds) {
        pingTime += GameTimeSystem::unscaledDeltaTime();
        return;
    }
    pingTime = 0;
    SendPingEvent();
}

void FillOrder(const std::string& itemType, int amount, const std::string& targetId)
{
    // The item type goes into the item field; the amount is a number of items, not of coins.
    Spend("order_item", "fill_order", amount, itemType, targetId);
}

void TrackSpendSC(const std::string& type, int amount, const std::string& item, const std::string& targetId)
{
    Spend("sc", type, amount, item, targetId);
}

void TrackSpendHC(const std::string& type, int amount, const std::string& item, const std::string& targetId)
{
    Spend("hc", type, amount, item, targetId);
}

void TrackGainSC(const std::string& type, int amount, const std::string& targetId)
{
    Earn("sc", type, amount, targetId);
}

void TrackGainHC(const std::string& type, int amount, const std::string& targetId)
{
    Earn("hc", type, amount, targetId);
}

void CompleteOrder(const std::string& targetId)
{
    SendEvent("order_complete", {{"target_id", targetId}, {"level_id", LevelId()}});
}

void TrackLeftoverResourcesOnLevel()
{
    // Each name yields two fields from two object types. For wood, wood_res_amount adds up the
    // order values of wood objects, and wood_raw_amount adds up what the containers of wood_raw
    // objects hold. Every field takes its own pass over the entities, eight in all.
    const std::string resources[] = {"wood", "rope", "cloth", "iron"};
    Fields fields;
    for (const std::string& resource : resources)
        fields[resource + "_res_amount"] = Leftover(resource, &OrderValue);
    for (const std::string& resource : resources)
        fields[resource + "_raw_amount"] = Leftover(resource + "_raw", &Stock);
    fields["level_id"] = LevelId();
    SendEvent("resource_leftover", fields);
}

void SendLeaveZoneEvent(const std::string& zoneId)
{
    SendEvent("leave_zone", {{"zone_id", zoneId},
                             {"duration", LevelDuration()},
                             {"armed_ships_destroyed", Text(ArmedShipKilled)},
                             {"non_armed_ships_destroyed", Text(NonArmedShipKilled)},
                             {"damage_taken", Text(DamageTaken)},
                             {"damage_dealt", Text(DamageDealt)}});
    // Cleared only after the event has copied them into text, so the next zone starts from zero.
    ArmedShipKilled = NonArmedShipKilled = DamageTaken = DamageDealt = 0;
}

void SendLevelDetailsEvent(const std::string& levelId, const std::string& type, const std::string& levelType)
{
    Fields fields{{"type", type}, {"level_id", levelId}, {"level_type", levelType}};
    // Only exit reports a duration. Any other type restarts the level clock, which the zone and
    // arena events also use.
    if (type == "exit")
        fields["duration"] = LevelDuration();
    else
        levelStartTime = Time::EngineNow();
    SendEvent("level_details", fields);
}

void SendArenaEvent(const std::string& type, const std::string& arenaId)
{
    DatabaseService& database = GameSystemInstaller::Resolve<DatabaseService>();
    // Read before the branch because both cases send it. With 4 stored, entering writes and sends
    // 5; the event on leaving reads 5 and sends it unchanged.
    int levelIndex = database.Get<int>(Constants::DB_KEY_LEVEL_INDEX, 0);
    Fields fields;
    if (type == "enter") {
        ++arenaUniqueId;
        database.Set(Constants::DB_KEY_LEVEL_INDEX, ++levelIndex, true, false);
    } else {
        // The arena has no revives, but the collector expects the field.
        fields = {{"damage_taken", Text(DamageTaken)}, {"damage_dealt", Text(DamageDealt)}, {"revives", "0"}};
    }
    // The common fields come after the branch because the assignment in it replaces the whole map.
    // The damage counters are reported here but not cleared; SendLeaveZoneEvent does that.
    fields["type"] = type;
    fields["unique_id"] = Text(arenaUniqueId);
    fields["arena_level"] = arenaId;
    fields["level_index"] = Text(levelIndex);
    fields["duration"] = LevelDuration();
    SendEvent("arena", fields);
}

void SendLevelUpEvent()
{
    SendEvent("level_up", {});
}

void SendTaskEvent(const std::string& type, const std::string& taskId, const std::string& reward, int amount)
{
    SendEvent("task", {{"type", type}, {"task_id", taskId}, {"reward", reward}, {"amount", Text(amount)}});
}

void SendCloudEvent(const std::string& cloudId, const std::string& areaId)
{
    SendEvent("cloud_unlock", {{"level_id", LevelId()}, {"cloud_id", cloudId}, {"area_id", areaId}});
}

void SendMissionEvent(const std::string& missionId, const std::string& status, const std::string& missionZone,
                      const std::string& missionStep)
{
    // The keys mission_Id and missionStep are sent exactly as spelled, so whatever reads the event
    // has to look for the same mixed case.
    SendEvent(
        "mission",
        {{"mission_Id", missionId}, {"status", status}, {"mission_zone", missionZone}, {"missionStep", missionStep}});
}

void TrackTutorial(const std::string& id, int stepIndex)
{
    SendEvent("tutorial", {{"id", id}, {"step", Text(stepIndex)}});
}

void SendUiEvent(const std::string& type, const std::string& screen)
{
    SendEvent("ui", {{"type", type}, {"screen", screen}});
}

void SendDeviceInfoEvent()
{
    const GraphicsInfo& graphics = Device::Graphics();
    SendEvent("device_info", {{"deviceName", Device::Model()},
                              {"graphicsDeviceName", graphics.name},
                              {"graphicsDeviceType", graphics.api},
                              {"graphicsDeviceVendor", graphics.vendor},
                              {"graphicsDeviceVersion", graphics.version},
                              {"graphicsMemorySize", Text(graphics.memoryMegabytes)},
                              {"graphicsMultiThreaded", Text(graphics.multiThreaded)},
                              {"graphicsShaderLevel", Text(graphics.shaderLevel)},
                              {"processorCount", Text(Device::ProcessorCount())},
                              {"processorType", Device::ProcessorType()},
                              {"processorFrequency", Text(Device::ProcessorMegahertz())},
                              {"systemMemorySize", Text(Device::SystemMemoryMegabytes())}});
}

void SendStartEvent(const std::string& type)
{
    // A new game raises the stored index before the event goes out, so a provider called during
    // sending already sees the new number. The first new game moves it from 0 to 1.
    if (type == "newg")
        GameServices::DB().SetInt(kGameIndexKey, GameIndex() + 1, true);
    SendEvent("start", {{"type", type}});
}

void SendLoadFunnel(const std::string& type)
{
    // Raised before it is used, so the first step is 1. All types share the one counter, which
    // gives the order of the loading steps within an engine's run.
    SendEvent("load_funnel",
              {{"type", type}, {"step", Text(++loadFunnelStep)}, {"online_status", Text(Platform::IsOnline())}});
}

void SendPingEvent()
{
    // Sends the time summed by UpdatePingTime since the engine began, not the time since the last
    // ping.
    SendEvent("ping", {{"duration", Text(TruncToInt(sessionDuration))}});
}

void SendEvent(const std::string& eventName, const Fields& eventData)
{
    // The single way out to the service; a change that must affect all events belongs here.
    GameServices::Analytics().TrackEvent(eventName, eventData);
}

} // namespace saltmarrow::AnalyticTracker
