#pragma once

#include "game/core/Ptr.h"
#include "game/core/design/ZoneObjectData.h"
#include "game/core/entities/GameEntity.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The components of ships, bullets and everything else at sea.
namespace saltmarrow {

struct ZoneObjectComponent {
    bool IsVisibleOnMap = false;
};

struct ZoneObjectStatsComponent {
    std::string DisplayName;
    std::optional<Vec3> targetDirection; // absent while nothing steers it
    std::optional<Vec3> currentVelocityVector;
    float currentVelocity = 0;
    float currentTurnVelocity = 0;
    std::string movementType;
    float acceleration = 0;
    float turnAcceleration = 0;
    float maxSpeed = 0;
    float maxTurnSpeed = 0;
    float hp = 0;
    float maxHp = 0;
    float armor = 0;
    std::vector<std::string> groupId;
    bool isPlayer = false;
};

enum class AIShipState { ROAMING, FIGHT };

struct AIShipComponent {
    AIShipState currentState = AIShipState::ROAMING;
    GameEntity lastHitter;
    GameEntity fightTarget;
    Vec3 moveToPosition = Vec3(0);
    float thinkTime = 0; // seconds until it decides again
    float stateTime = 0;
    Vec3 spawnPos = Vec3(0);
    float frontDistance = 0; // where it places itself, ahead of and beside its target
    float sideDistance = 0;

    // Forgets the fight target and the times, but not the last hitter.
    void ChangeState(AIShipState newState);
    void ChooseRandomDistanceValues();
};

struct Weapon {
    WeaponStatsData baseStats;
    float currentReloadTime = 0;

    // Copies the stats; the damage becomes the whole part of damage * modifier.
    Weapon(const WeaponStatsData& stats, float modifier);
};

struct WeaponsComponent {
    std::vector<Weapon> weapons;
};

struct BulletComponent {
    Vec3 shootPos = Vec3(0);
    Vec3 previousPos = Vec3(0);
    Vec3 targetPos = Vec3(0);
    GameEntity shooter;
    WeaponStatsData weaponStats; // a copy, since a bullet may outlive its weapon
    float currentLerpPos = 0;
};

struct GroupSpawnerComponent {
    GroupSpawnerType type = GroupSpawnerType::NONE;
    int initGroupSize = 0;
    int maxSize = 0;
    std::string containedObjectId;
    std::vector<std::string> containedArrayObjectIds;
    std::vector<std::int64_t> containedUniqueIds; // the living members
    bool destroyIfGroupEmpty = false;

    bool IsFull() const;
    // False when the group is full or already holds the id.
    bool AddInGroup(std::int64_t uniqueId);
    bool RemoveFromGroup(std::int64_t uniqueId);
};

struct ThiefZoneObjectComponent {
    std::int64_t uniqueId = 0; // of the thief it belongs to
};

struct ZoneObjectStateVFXComponent {
    ObjectRef smokeVFX;

    void Cleanup() const;
};

struct PointOfInterestComponent {
    GameEntity pointEntity;
};

struct MarkerPathComponent {
    GameEntity from;
    GameEntity target;
};

} // namespace saltmarrow
