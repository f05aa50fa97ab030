#include "game/screens/hints/HintsHud.h"

#include "engine/base/Lists.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/design/EconomyData.h"
#include "game/core/design/LevelData.h"
#include "game/core/design/MissionData.h"
#include "game/core/design/ObjectData.h"
#include "game/core/save/MissionProgressionData.h"
#include "game/framework/core/ExtensionMethods.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/screens/hints/TextTypingCarouselView.h"
#include "game/sea/logic/IGameLogic.h"
#include "game/sea/logic/Messages.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(HintsHud)

namespace {

// A tip about the sea is of use at sea, or ashore while the story's step is to be done at sea; a tip about work ashore
// is of use ashore.
enum class Shore { Anywhere, Sea, Ashore };

// What a hint speaks of, so that it is typed only where and while that is at hand. Hints not listed fit anywhere.
struct HintFit {
    Shore shore = Shore::Anywhere;
    std::string_view wantedType; // only while the story's step asks for things of this type
    std::string_view lesson;     // only until this tutorial, which teaches the same, is done
    bool waitsAWhile = false;    // only once the player has stayed a while on the screen, not just after a panel
};

const std::map<std::string_view, HintFit> kFits = {
    {"merge", {.shore = Shore::Ashore, .lesson = "merge_and_order"}},
    {"tap_heap", {.shore = Shore::Ashore, .wantedType = "wood_raw"}},
    {"missions", {.waitsAWhile = true}},
    {"cargo", {.shore = Shore::Sea}},
    {"broadside", {.shore = Shore::Sea}},
    {"mortar", {.shore = Shore::Sea}},
    {"bales", {.shore = Shore::Sea}},
    {"sell", {.shore = Shore::Ashore}},
    {"crew", {.shore = Shore::Ashore}},
    {"gems", {.shore = Shore::Ashore}},
    {"mergers", {.shore = Shore::Ashore}},
    {"traders", {.shore = Shore::Ashore}},
    {"swap", {.shore = Shore::Ashore}},
    {"swordfish", {.shore = Shore::Ashore}},
    {"dragon", {.shore = Shore::Ashore}},
};

// How long a player who has just come back from a panel, such as the missions' Go!, is taken to know the way.
constexpr double kFindsTheWaySeconds = 90;

} // namespace

// The subscriptions end with the behaviour.
void HintsHud::Awake()
{
    carouselView->Init(*serviceLocator);
    closeButton->onClick.Add({this, &HintsHud::OnCloseClicked});
    serviceLocator->MessageBrokerService().Subscribe(this, &HintsHud::OnHintsTutorialEvent);
    Localization::OnLocalize().Add({this, &HintsHud::SetHint});
}

void HintsHud::Start()
{
    SetHint();
}

// Back from behind a panel, such as the missions' after their Go!.
void HintsHud::OnEnable()
{
    shownAgainAt = Time::RealNow();
}

// Without a hint the box stays shut for the carousel's rest, and then we look again.
void HintsHud::SetHint()
{
    const std::string text = TakeNextHint();
    content->SetActive(!text.empty() && !isHeldBack);
    label->SetText(text);
    ExtensionMethods::SetHeight(content, label->PreferredHeight());
    carouselView->SetText(text)->OnComplete({this, &HintsHud::SetHint});
}

// A tutorial's step is the tip at hand; the box stays shut until it is over.
void HintsHud::Update()
{
    // A hint that has stopped fitting, as the step or the place changed under it, makes way for the next at once.
    if (!shownKey.empty() && !Fits(shownKey))
        SetHint();
    if (isHeldBack == TutorialService::IsTutorialActive())
        return;
    isHeldBack = !isHeldBack;
    if (isHeldBack)
        content->SetActive(false);
    else
        SetHint();
}

std::string HintsHud::TakeNextHint()
{
    // The highest level has no row of its own, and keeps the hints of the one before.
    const IPirateLevelDataProvider& pirate = dataProvider->PirateLevelDataProvider();
    const int level = std::min(pirate.PirateLevel(), pirate.PirateMaxLevel() - 1);
    const std::vector<std::string>& hints = dataProvider->GameConfigs().GetPirateLevelConfig(level).hints;
    // The next hint in turn that fits the moment; none fits, none is shown.
    for (std::size_t tried = 0; tried < hints.size(); ++tried) {
        const std::size_t index = (hintsIndex < hints.size() ? hintsIndex : 0);
        hintsIndex = (index + 1) % hints.size();
        if (Fits(hints[index])) {
            shownKey = hints[index];
            return Localization::Translate("Hint/" + shownKey);
        }
    }
    shownKey.clear();
    return "";
}

bool HintsHud::Fits(const std::string& key)
{
    const auto found = kFits.find(key);
    if (found == kFits.end())
        return true;
    const HintFit& fit = found->second;
    const auto level = dataProvider->GetLevelDetails(dataProvider->LevelDataProvider().CurrentLevelId());
    const bool isAtSea = level && level->isZone;
    if ((fit.shore == Shore::Sea && !isAtSea && !IsStepAtSea()) || (fit.shore == Shore::Ashore && isAtSea))
        return false;
    if (!fit.lesson.empty() && TutorialService::IsTutorialComplete(std::string(fit.lesson)))
        return false;
    if (fit.waitsAWhile && Time::RealNow() - shownAgainAt < kFindsTheWaySeconds)
        return false;
    return fit.wantedType.empty() || StepWants(fit.wantedType);
}

bool HintsHud::IsStepAtSea()
{
    const MissionProgressionData& missions = *dataProvider->MissionProgressionData();
    return missions.currentMission && missions.currentMission->islandLevelLocation.empty() &&
           !Contains(missions.completedMissionSteps, missions.currentMissionStepId);
}

// Whether the story's current step is done with things of that type: made, as a merge step's object is, or delivered.
bool HintsHud::StepWants(std::string_view typeId)
{
    const MissionProgressionData& missions = *dataProvider->MissionProgressionData();
    if (!missions.currentMission || Contains(missions.completedMissionSteps, missions.currentMissionStepId))
        return false;
    const auto object = dataProvider->GetData<GridObjectDataExtension>(missions.currentMission->triggerObject);
    if (!object)
        return false;
    if (object->typeId == typeId)
        return true;
    const auto order = dataProvider->GetData<OrderListData>(object->orderListId);
    if (!order)
        return false;
    const auto isWanted = [&](const auto& entry) {
        const auto wanted = dataProvider->GetData<GridObjectDataExtension>(entry.first);
        return wanted && wanted->typeId == typeId;
    };
    return std::ranges::any_of(order->objectOrderList, isWanted) ||
           std::ranges::any_of(order->typeOrderList, [&](const auto& entry) { return entry.first == typeId; });
}

void HintsHud::OnCloseClicked()
{
    content->SetActive(false);
}

void HintsHud::OnHintsTutorialEvent(const HintsTutorialEvent& event)
{
    Object()->SetActive(event.IsEnabled);
}

} // namespace saltmarrow
