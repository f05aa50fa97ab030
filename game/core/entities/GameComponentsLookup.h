/*
 * Numbers the component slots of an entity from two macro lists, one for slots with data and one
 * for flags. A file passes its own macro to a list to generate code per slot: constants here, the
 * names in Contexts.cpp and the member functions in GameEntity.cpp. Both lists draw on one range
 * of numbers, which is why the data list jumps from 6 to 10: 7, 8 and 9 are flags. Numbers are
 * written out, so the order of the lines has no effect.
 */
#pragma once

#include <array>
#include <string_view>

// The slots that hold data, as X(slot, Name, getter). The component of a slot is the struct NameComponent.
#define GAME_DATA_SLOTS(X)                                                                                             \
    X(0, ShipExtension, shipExtension)                                                                                 \
    X(1, AIShip, aIShip)                                                                                               \
    X(2, BoxColliders, boxColliders)                                                                                   \
    X(3, Bullet, bullet)                                                                                               \
    X(4, Cloud, cloud)                                                                                                 \
    X(5, Command, command)                                                                                             \
    X(6, CrewMember, crewMember)                                                                                       \
    X(10, EntityFollow, entityFollow)                                                                                  \
    X(11, ExpeditionBuilding, expeditionBuilding)                                                                      \
    X(13, Flasher2D, flasher2D)                                                                                        \
    X(14, GridWeapon, gridWeapon)                                                                                      \
    X(15, GroupSpawner, groupSpawner)                                                                                  \
    X(17, HpRegeneration, hpRegeneration)                                                                              \
    X(19, LootHolder, lootHolder)                                                                                      \
    X(20, MarkerPath, markerPath)                                                                                      \
    X(22, ObjectContainer, objectContainer)                                                                            \
    X(23, ObjectHUD, objectHUD)                                                                                        \
    X(24, OrderList, orderList)                                                                                        \
    X(27, PointOfInterest, pointOfInterest)                                                                            \
    X(28, Rigidbody, rigidbody)                                                                                        \
    X(30, Thief, thief)                                                                                                \
    X(31, ThiefZoneObject, thiefZoneObject)                                                                            \
    X(32, TimedCommand, timedCommand)                                                                                  \
    X(33, Trade, trade)                                                                                                \
    X(34, UIFlasher, uIFlasher)                                                                                        \
    X(36, Weapons, weapons)                                                                                            \
    X(38, ZoneObject, zoneObject)                                                                                      \
    X(39, ZoneObjectStateVFX, zoneObjectStateVFX)                                                                      \
    X(40, ZoneObjectStats, zoneObjectStats)                                                                            \
    X(41, FSM, fSM)                                                                                                    \
    X(42, AutoDestroy, autoDestroy)                                                                                    \
    X(43, Cell, cell)                                                                                                  \
    X(44, ObjectIdentity, objectIdentity)                                                                              \
    X(45, Grid, grid)                                                                                                  \
    X(46, Resource, resource)                                                                                          \
    X(47, View, view)

// The slots that are only set or clear, as X(slot, Name). They are described in GameEntity.h.
#define GAME_FLAG_SLOTS(X)                                                                                             \
    X(7, Damageable)                                                                                                   \
    X(8, DestroyZoneEntity)                                                                                            \
    X(9, Draggable)                                                                                                    \
    X(12, Fish)                                                                                                        \
    X(16, Highlight)                                                                                                   \
    X(18, IgnoreZoneCompletion)                                                                                        \
    X(21, MinimapNavigator)                                                                                            \
    X(25, PersistLevelObject)                                                                                          \
    X(26, PersistZoneObject)                                                                                           \
    X(29, SideMission)                                                                                                 \
    X(37, ZoneCloud)

// The number and name of each of an entity's component slots.
namespace saltmarrow::GameComponentsLookup {

// X(5, Command, command) becomes "inline constexpr int Command = 5;" and X(7, Damageable) becomes
// "inline constexpr int Damageable = 7;". The trailing dots take up the getter that data slots
// have and flags lack, so one macro serves both lists. The constant has the bare name, while the
// struct that holds the data is CommandComponent.
#define GAME_SLOT_NUMBER(slot, Name, ...) inline constexpr int Name = slot;
// Both lists expand into the same namespace, so a name used twice, even once in each list, does
// not compile. A number used twice does compile, and the two components would then share one slot;
// a new entry must therefore take a number that neither list nor the reserved slot uses. The macro
// brings its own semicolon, hence none here.
GAME_DATA_SLOTS(GAME_SLOT_NUMBER)
GAME_FLAG_SLOTS(GAME_SLOT_NUMBER)
#undef GAME_SLOT_NUMBER

// Reserved: no entity ever holds it.
inline constexpr int VisibleRootRenderView = 35;

// One more than the highest slot, View at 47: 36 data slots, 11 flags and the reserved one. It has
// to grow with a new highest number. If it did not, the name table would be written past its end
// during constant evaluation, which the compiler rejects. Taking an entry out of the middle does
// not lower it, since the higher slots keep their numbers.
inline constexpr int TotalComponents = 48;

// Indexed by slot: entry 5 is "Command" and entry 35 is "VisibleRootRenderView". The texts are the
// bare names from the lists, without the Component suffix. A const at namespace scope would
// otherwise be private to each source file; extern makes them share the one array defined in
// Contexts.cpp.
extern const std::array<std::string_view, TotalComponents> componentNames;

} // namespace saltmarrow::GameComponentsLookup
