// What a player can reach and make at a point of the story, leaving aside the shop, traders and gems.
#pragma once

#include "tools/driver/content/Content.h"

#include <set>

namespace saltmarrow::driver {

class Supply {
public:
    explicit Supply(const Content& content);

    // Finds everything that follows from the pirate level and the steps completed so far.
    void Explore(int pirateLevel);
    void Complete(const MissionData& step);

    bool Has(const std::string& objectId) const { return objects.contains(objectId); }
    bool HasReached(const std::string& levelId) const { return levels.contains(levelId); }
    // The order lists that stand somewhere within reach and take deliveries.
    std::vector<Ptr<const OrderListData>> OpenOrders() const;
    // The ingredients with no endless source. One that can be had only once may have been sold.
    Ids Lacking(const OrderListData& order) const;

private:
    enum class Amount { Some, Endless };

    void Add(const std::string& objectId, Amount amount);
    void AddLoot(const std::string& lootId, Amount amount);
    void Run(const std::string& commandId, Amount amount);
    void Visit(const LevelDetailsData& level);
    void Use(const GridObject& object, Amount amount);
    void Use(const ZoneObjectData& object, Amount amount);
    bool IsOpen(const OrderListData& order) const;
    bool IsEndless(const std::string& objectId) const;

    const Content& content;
    int pirateLevel = 0;
    std::set<std::string> completedSteps;
    std::set<std::string> levels;
    std::map<std::string, Amount> objects;
};

} // namespace saltmarrow::driver
