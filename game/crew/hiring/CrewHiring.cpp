/*
 * Holds the steps that the ways of hiring share: payment, the entry among the available members,
 * the XP reward, the notice about waiting ashore and the stored list of new members. Nothing is
 * kept here between calls; the functions fetch their services when called and change the crew data
 * or the database. TryHire neither puts the member aboard nor marks them as new, so its callers do
 * what follows from a hire, and only when it returns true.
 */
#include "game/crew/hiring/CrewHiring.h"

#include "engine/base/Strings.h"
#include "engine/render/Screen.h"
#include "engine/text/Localization.h"
#include "engine/tweens/Tween.h"
#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/CrewMemberData.h"
#include "game/core/save/CrewData.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/screens/shop/ShopItemPanelSystem.h"
#include "game/sea/logic/GameCommands.h"
#include "game/sea/logic/IGameServiceLocator.h"

namespace saltmarrow::CrewHiring {

namespace {

// As the notice of a candidate left behind, in the middle of the screen; after the word "HIRED" at the member has
// gone, and his picture has flown to the crew button, when there is one.
constexpr float kNoticeDelay = 0.5f;
constexpr float kAfterHiredDelay = 1.7f;
constexpr char kNoticeTextVfx[] = "notice_text_fx";
constexpr float kNoticeRise = 60;
// A share of the screen height: on a screen 2000 high the notice starts at 600.
constexpr float kNoticeHeight = 0.3f;

bool TryPayFor(const CrewMemberData& data)
{
    const Inject<ShopItemPanelSystem> shop;
    // Any currency other than SOFT_CURR is paid in gems.
    const bool inGold = data.currencyType == CurrencyType::SOFT_CURR;
    // Spending comes before tracking, so a refused payment is not recorded as spent.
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
    // The test for an earlier hire comes first and cuts the condition short, so nobody pays twice
    // for the same member.
    if (crew.IsCrewMemberAvailable(member.id, member.uniqueId) ||
        !TryPayFor(*Inject<DatabaseService>()->Get<CrewMemberData>(member.id)))
        return false;
    // Reached only once the payment has gone through.
    crew.availableCrewMembers.push_back(member);
    return true;
}

void RewardXp(const CrewMemberData& hired, Vec3 screenPos)
{
    Inject<IGameServiceLocator>()->CommandService().ExecuteCommand(AddPirateXpCommand(hired.hireRewardXp, screenPos));
}

void SayWaitsAshore(const PlayerCrewMember& member, bool noBerth)
{
    const std::string name = Inject<DataProviderSystem>()->GetCrewMemberDetails(member.id, member.uniqueId).GetName();
    const std::string words =
        FormatNumbered(Localization::Translate(noBerth ? "General/HiredWaitsAshore" : "General/WaitsAshore"), {name});
    // The text is captured by copy, because the call runs after this function has returned.
    // Ignoring the time scale lets the notice come on time even while the game is slowed or
    // paused.
    Tween::DelayedCall(Owner::Process(), noBerth ? kAfterHiredDelay : kNoticeDelay, [words] {
        Inject<FactoryGUI>()->DisplayFloatingTextScreenPos(
            words, Vec3(Screen::Width() * 0.5f, Screen::Height() * kNoticeHeight, 0), kNoticeTextVfx, kNoticeRise);
    }).IgnoreTimeScale();
}

std::vector<std::int64_t> NewCrew()
{
    // The empty list is the default for a key with nothing stored.
    return Inject<DatabaseService>()->Get<std::vector<std::int64_t>>(Constants::DB_KEY_NEW_CREW, {});
}

// Replaces the whole list. To add one id, read NewCrew, append to it and pass the result back.
void SetNewCrew(std::vector<std::int64_t> uniqueIds)
{
    Inject<DatabaseService>()->Set(Constants::DB_KEY_NEW_CREW, std::move(uniqueIds), true, false);
}

} // namespace saltmarrow::CrewHiring
