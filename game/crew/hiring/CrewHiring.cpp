#include "game/crew/hiring/CrewHiring.h"

#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/CrewMemberData.h"
#include "game/core/save/CrewData.h"
#include "game/screens/shop/ShopItemPanelSystem.h"
#include "game/sea/logic/GameCommands.h"
#include "game/sea/logic/IGameServiceLocator.h"

namespace saltmarrow::CrewHiring {

namespace {

bool TryPayFor(const CrewMemberData& data)
{
    const Inject<ShopItemPanelSystem> shop;
    const bool inGold = data.currencyType == CurrencyType::SOFT_CURR;
    if (!(inGold ? shop->TrySpendGold(data.hiringCost) : shop->TrySpendGems(data.hiringCost)))
        return false;
    const auto track = inGold ? AnalyticTracker::TrackSpendSC : AnalyticTracker::TrackSpendHC;
    track("crew", data.hiringCost, data.objectId, data.objectId);
    return true;
}

} // namespace

bool TryHire(const PlayerCrewMember& member)
{
    CrewData& crew = *Inject<DataProviderSystem>()->GetCrewData();
    if (crew.IsCrewMemberAvailable(member.id, member.uniqueId) ||
        !TryPayFor(*Inject<DatabaseService>()->Get<CrewMemberData>(member.id)))
        return false;
    crew.availableCrewMembers.push_back(member);
    return true;
}

void RewardXp(const CrewMemberData& hired, Vec3 screenPos)
{
    Inject<IGameServiceLocator>()->CommandService().ExecuteCommand(AddPirateXpCommand(hired.hireRewardXp, screenPos));
}

std::vector<std::int64_t> NewCrew()
{
    return Inject<DatabaseService>()->Get<std::vector<std::int64_t>>(Constants::DB_KEY_NEW_CREW, {});
}

void SetNewCrew(std::vector<std::int64_t> uniqueIds)
{
    Inject<DatabaseService>()->Set(Constants::DB_KEY_NEW_CREW, std::move(uniqueIds), true, false);
}

} // namespace saltmarrow::CrewHiring
