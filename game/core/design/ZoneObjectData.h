/*
 * Describes sea objects in plain value structs, split by concern: identity, spawning, commands and
 * icons in one row, movement and fighting in another, weapons in a third. The rows hold no
 * pointers to one another and carry an objectId instead. Members have defaults, and the FIELDS
 * lists must be kept in step with them.
 */
#pragma once

#include "game/core/design/ObjectData.h"

#include <string>
#include <vector>

// Design rows of the things at sea.
namespace saltmarrow {

enum class GroupSpawnerType { NONE, SINGLE_OBJECT, ARRAY_OBJECTS };

// Shares only objectId, typeId and prefab with grid objects. Members such as level, icon and the
// command strings also occur in GridObjectDataExtension but are declared separately there, so a
// change meant for both has to be made twice. Copying a row into a plain ObjectData drops what is
// declared here.
struct ZoneObjectData : ObjectData {
    using Base = ObjectData;

    int level = 0;
    bool ignoreZoneCompletion = false;
    bool persistInZone = false;

    std::string singleGroupObjectId;
    GroupSpawnerType groupSpawnerType = GroupSpawnerType::NONE;
    std::vector<std::string> arrayGroupObjectIds;
    std::string onSpawnCommand;
    float groupSpawnRadius = 0;
    int groupInitSize = 0;
    int groupMaxSize = 0;
    bool destroyIfGroupEmpty = false;
    FloatRange groupSpawnTimeout;
    bool disableTimeoutOnAwake = false;

    std::string onShipCollectCommand;
    std::string onTimeoutCommand;
    std::string onDoubleTapCommand;
    std::string onDestroyCommand;
    std::string onTapCommand;
    std::string onLevelLoadCommand;

    std::string icon;
    std::string mapIcon;
    std::vector<std::string> islandUIIcons;
    bool showOnMap = false;

    // Names just what this struct adds to ObjectData; a new member has to be entered here as well
    // as declared.
    FIELDS_AFTER(ObjectData, level, ignoreZoneCompletion, persistInZone, singleGroupObjectId, groupSpawnerType,
                 arrayGroupObjectIds, onSpawnCommand, groupSpawnRadius, groupInitSize, groupMaxSize,
                 destroyIfGroupEmpty, groupSpawnTimeout, disableTimeoutOnAwake, onShipCollectCommand, onTimeoutCommand,
                 onDoubleTapCommand, onDestroyCommand, onTapCommand, onLevelLoadCommand, icon, mapIcon, islandUIIcons,
                 showOnMap)
};

using ZoneObjectsDataRoot = Table<ZoneObjectData>;

// How a zone object, the player's ship included, moves and fights.
struct ZoneObjectStatsData {
    std::string movementType;
    bool isDamageable = false;
    // This struct does not derive from ObjectData, so it declares the id itself and has no typeId
    // or prefab.
    std::string objectId;
    float acceleration = 0;
    float turnSpeed = 0;
    float maxSpeed = 0;
    float maxSpeedCap = 0;
    float hp = 0;
    float hpCap = 0;
    float armor = 0;
    std::vector<std::string> weaponList;
    std::vector<std::string> groupId; // objects that share a group do not fight each other

    FIELDS(movementType, isDamageable, objectId, acceleration, turnSpeed, maxSpeed, maxSpeedCap, hp, hpCap, armor,
           weaponList, groupId)
};

using ZoneObjectStatsRoot = Table<ZoneObjectStatsData>;

struct WeaponStatsData {
    std::string objectId;
    float range = 0;
    float damage = 0;
    float reloadTime = 0;
    float inaccuracy = 0;
    float criticalChance = 0;
    float bulletSpeed = 0;
    float AOEDamageRange = 0;
    std::string bulletPrefab;
    std::string bulletTrailPrefab;
    std::string spawnVfx;
    std::string missVfx;
    std::string hitVfx;
    std::string aimZoneShape;

    // A memberwise copy is deep here because the members are numbers and strings. Changing the
    // copy leaves the table's row as it was; a pointer member would end that.
    WeaponStatsData DeepCopy() const { return *this; }

    FIELDS(objectId, range, damage, reloadTime, inaccuracy, criticalChance, bulletSpeed, AOEDamageRange, bulletPrefab,
           bulletTrailPrefab, spawnVfx, missVfx, hitVfx, aimZoneShape)
};

using WeaponStatsDataRoot = Table<WeaponStatsData>;

} // namespace saltmarrow
