/*
 * Draws a crew member onto widgets that the caller hands in, so cards, the HUD and the details
 * panel follow the same rules. The design data, found by the member's id, decides picture, stars
 * and icons, while the name comes from details looked up with the unique id as well. The icon
 * functions release what a parent held before they add to it, which lets a reused widget be filled
 * again. CrewMemberCard::Show also keeps the member and the data for the derived card.
 */
#include "game/crew/hiring/CrewLooks.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/CrewMemberData.h"
#include "game/core/utils/GameUtils.h"
#include "game/crew/hiring/CrewCardExpanded.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/gui/SpriteAtlasService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

using namespace Constants;

void CrewLooks::ShowMember(const PlayerCrewMember& member, Handle<Image> icon, Handle<Label> name, Handle<Image> stars)
{
    const Ptr<const CrewMemberData> data = Inject<DatabaseService>()->Get<CrewMemberData>(member.id);
    icon->SetSprite(Inject<SpriteAtlasService>()->GetSprite(data->icon));
    // Follows SetSprite, since the native size is that of the sprite now set.
    icon->SetNativeSize();
    name->SetText(Inject<DataProviderSystem>()->GetCrewMemberDetails(member.id, member.uniqueId).GetName());
    ShowStars(*data, stars);
}

void CrewLooks::ShowStars(const CrewMemberData& data, Handle<Image> stars)
{
    stars->SetFillAmount(data.starLevel / MAX_STAR_LEVEL);
}

void CrewLooks::SetWorkerIcons(const CrewMemberData& data, ObjectRef parent, IconSize size)
{
    const bool isLarge = size == IconSize::Large;
    WidgetParts::ReleaseChildren(parent);
    // The two tests are independent: a member who harvests and merges gets both icons, and one who
    // does neither leaves the parent empty.
    if (data.canHarvest)
        WidgetParts::AddPooled(isLarge ? PREFAB_ICON_HARVEST_WORKER_64 : PREFAB_ICON_HARVEST_WORKER_32, parent);
    if (!data.mergeables.empty())
        WidgetParts::AddPooled(isLarge ? PREFAB_ICON_EVOLVE_WORKER_64 : PREFAB_ICON_EVOLVE_WORKER_32, parent);
}

void CrewLooks::SetMergeableIcons(const CrewMemberData& data, ObjectRef parent)
{
    WidgetParts::ReleaseChildren(parent);
    for (const std::string& objectId : data.mergeables) {
        const auto item = Inject<DatabaseService>()->Get<GridObjectDataExtension>(objectId);
        // Ids without a record or an icon are passed over, so there may be fewer icons than
        // mergeables.
        if (item && !item->icon.empty())
            WidgetParts::AddItemIcon(*item, parent);
    }
}

void CrewLooks::ShowDetails(const PlayerCrewMember& member)
{
    // The panel is opened first, because that call gives the view which is then filled with the
    // member.
    Inject<GUIService>()
        ->OpenPanelView(GUIPanels::kCrewMemberCard)
        .As<CrewCardExpanded>()
        ->Open(member.id, member.uniqueId);
}

std::vector<PlayerCrewMember> CrewLooks::ByStars(const std::vector<PlayerCrewMember>& members,
                                                 const std::function<bool(const PlayerCrewMember&)>& accept)
{
    std::vector<PlayerCrewMember> sorted;
    // Filtering and sorting both happen in this call. It gives pairs of unique id and design data,
    // which are turned back into members here, with objectId as the member's id.
    for (const auto& [uniqueId, data] : GameUtils::GetSortedCrewMembers(*Inject<DatabaseService>(), accept, &members))
        sorted.push_back({data->objectId, uniqueId});
    return sorted;
}

void CrewMemberCard::Show(PlayerCrewMember shown)
{
    // From here on only `member` may be read, since `shown` has been moved from.
    member = std::move(shown);
    // Kept for the derived card; CrewCard reads its price and worker icons from it.
    crewMemberData = Inject<DatabaseService>()->Get<CrewMemberData>(member.id);
    CrewLooks::ShowMember(member, icon, displayName, starLevel);
}

} // namespace saltmarrow
