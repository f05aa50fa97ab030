// The rules of the world map, its areas and quick travel, and the facts from which it is drawn.
#pragma once

#include "game/sea/logic/Infos.h"

#include <string>
#include <vector>

namespace saltmarrow {

class IGameLogic;
struct ZoneMapData;

class IZoneDataProvider {
public:
    virtual ~IZoneDataProvider() = default;
    virtual Vec3 PlayerShipPosition() const = 0;
    virtual std::string CurrentZoneId() const = 0;
    virtual ZoneQuickTravelInfo GetQuickTravelInfo() const = 0;
    virtual Vec2 GetZoneMapUiSize(const std::string& zoneId) const = 0;
    virtual Vec2 GetZoneWorldSize(const std::string& zoneId) const = 0;
    virtual ZoneAreaInfo GetZoneAreaInfo(const std::string& zoneId, const std::string& areaId) const = 0;
    virtual std::vector<ZoneAreaInfo> GetZoneAreaInfoList(const std::string& zoneId) const = 0;
    // The islands and camps of the unlocked areas.
    virtual std::vector<ZoneIslandEntityInfo> GetZoneIslandEntityInfoList(const std::string& zoneId) const = 0;
    // The saved objects that show on the map; all that the unlocked areas start with when the zone has no save.
    virtual std::vector<ZoneEntityInfo> GetZoneEntityInfoList(const std::string& zoneId) const = 0;
};

class IZoneLogic : public IZoneDataProvider {
public:
    // Spends a charge unless travel is still free. Throws when there is none.
    virtual void QuickTravel(const std::string& levelId) = 0;
    virtual void RechargeQuickTravelCharges() = 0;
    // Throws unless the area is ready to unlock.
    virtual void UnlockArea(const std::string& zoneId, const std::string& areaId) = 0;
};

class ZoneLogic final : public IZoneLogic {
public:
    explicit ZoneLogic(IGameLogic& gameLogic) : gameLogic(gameLogic) {}

    void QuickTravel(const std::string& levelId) override;
    void RechargeQuickTravelCharges() override;
    void UnlockArea(const std::string& zoneId, const std::string& areaId) override;

    Vec3 PlayerShipPosition() const override;
    std::string CurrentZoneId() const override;
    ZoneQuickTravelInfo GetQuickTravelInfo() const override;
    Vec2 GetZoneMapUiSize(const std::string& zoneId) const override;
    Vec2 GetZoneWorldSize(const std::string& zoneId) const override;
    ZoneAreaInfo GetZoneAreaInfo(const std::string& zoneId, const std::string& areaId) const override;
    std::vector<ZoneAreaInfo> GetZoneAreaInfoList(const std::string& zoneId) const override;
    std::vector<ZoneIslandEntityInfo> GetZoneIslandEntityInfoList(const std::string& zoneId) const override;
    std::vector<ZoneEntityInfo> GetZoneEntityInfoList(const std::string& zoneId) const override;

private:
    Vec3 ConvertTiledToWorldPosition(Vec2 tiledPosition) const;
    ZoneAreaLockStateInfo GetZoneAreaLockStateInfo(const ZoneMapData& zoneMapData) const;
    ZoneAreaInfo DescribeArea(const ZoneMapData& area) const;
    Vec2 SizeInTiles(const std::string& zoneId) const;
    std::vector<std::string>& UnlockedAreas(const std::string& zoneId) const;

    IGameLogic& gameLogic;
};

} // namespace saltmarrow
