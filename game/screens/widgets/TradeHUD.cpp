/*
 * Runs the panel of a trade building from three things: the object on its trade cell, the cooldown
 * flag and the lock. UpdateHUD compares them with what the views last showed and calls BuildViews
 * on a change, which picks the containers and fills in the catalogue or the offer.
 * FindTradeForObject decides what an item is exchanged for, both for the views and for OnTrade. A
 * trade sets the cooldown flag, removes the given item and then spawns the received one, while a
 * quick open only runs the clock out.
 */
#include "game/screens/widgets/TradeHUD.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/EconomyData.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/ObjectData.h"
#include "game/core/save/PlayerData.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gui/SpriteAtlasService.h"
#include "game/islands/grid/GridService.h"
#include "game/screens/shop/ShopItemPanelSystem.h"
#include "game/screens/widgets/ObjectIcons.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(TradeHUD)

namespace {
constexpr int kTradeCellMark = 3;
constexpr float kFlashTime = 0.5f;
} // namespace

TradeHUD::TradeHUD() : DropOffHUD(kTradeCellMark, Constants::TILE_TRADE_ID) {}

void TradeHUD::Setup(const std::string& hudId, GameEntity owner)
{
    DropOffHUD::Setup(hudId, owner);
    WidgetParts::Rebind(onTradeButton, {this, &TradeHUD::OnTrade});
    WidgetParts::Rebind(quickOpenButton, {this, &TradeHUD::OnQuickOpen});

    const TradeData& trade = Trade();
    quickOpenCostText->SetText(std::to_string(trade.quickOpenHCCost));
    for (const Handle<Label>& title : tradeTitles)
        title->SetText(trade.tradeTitle);
    tradeIcon->Object()->SetActive(!trade.tradeIcon.empty());
    if (!trade.tradeIcon.empty())
        tradeIcon->SetSprite(spriteAtlas->GetSprite(trade.tradeIcon));
    // Also copies the new owner's flags into isCooldown and isLocked, so that the first UpdateHUD
    // compares with this building and not with an earlier one.
    BuildViews();
}

void TradeHUD::Disable()
{
    ClearCatalogue();
    DropOffHUD::Disable();
}

void TradeHUD::UpdateHUD()
{
    GiveWayToDrags(tradeContainer);
    if (!entity.hasGrid() || !entity.hasTrade())
        return;
    const TradeComponent& trade = entity.trade();
    if (trade.isCooldown) {
        ForgetItem();
        tradeCooldownText->SetText(GameUtils::GetFormattedTime(trade.cooldown, true));
    }
    // TrackItem is not called while the building rests. Once the flag falls it runs before
    // BuildViews in the same frame, so the views are built with the item it has found.
    const bool itemChanged = !trade.isCooldown && TrackItem();
    if (itemChanged || trade.isCooldown != isCooldown || IsLocked() != isLocked)
        BuildViews();
}

const TradeData& TradeHUD::Trade() const
{
    return *dataProvider->GetTradeData(entity.trade().tradeId);
}

bool TradeHUD::IsLocked() const
{
    // The lock exists in the tavern alone and ends at the set level itself: with an unlock level
    // of 5, level 4 is locked and level 5 is open.
    return dataProvider->GetPlayerData()->currentLevelId == Constants::TAVERN_SAVE_LEVEL_ID &&
           dataProvider->GetProgressionData()->pirateLevel <
               dataProvider->GetGameConfig()->unlockTradeAtTavernAtShipLevel;
}

// A pair of types goes before a pair of objects.
TradeHUD::ObjectRow TradeHUD::FindTradeForObject() const
{
    if (!item || entity.trade().isCooldown)
        return nullptr;
    const auto partnerOf = [](const TextPairs& pairs, const std::string& given) {
        const auto pair = std::ranges::find(pairs, given, &TextPairs::value_type::first);
        return pair == pairs.end() ? nullptr : &pair->second;
    };
    // A trade by type keeps the level: a level 2 item gives the level 2 object of the partner
    // type. If that type has no such level, the search goes on to the object pairs.
    if (const std::string* typeId = partnerOf(Trade().tradeTypeMapping, item.typeId())) {
        if (ObjectRow sameLevel = dataProvider->GetObjectIdWithTypeAndLevel(*typeId, item.objectIdentity().level))
            return sameLevel;
    }
    const std::string* objectId = partnerOf(Trade().tradeObjectMapping, item.objectId());
    return objectId ? database->Get<GridObjectDataExtension>(*objectId) : nullptr;
}

void TradeHUD::BuildViews()
{
    isCooldown = entity.trade().isCooldown;
    isLocked = IsLocked();
    // When open, exactly one of three containers shows: no item, an item without a partner, or an
    // offer. The locked and cooldown containers don't exclude each other.
    const bool isOpen = !isLocked && !isCooldown;
    const ObjectRow tradeForObject = FindTradeForObject();

    lockedContainer->SetActive(isLocked);
    tradeCooldownContainer->SetActive(isCooldown);
    itemNotPositionedContainer->SetActive(isOpen && !item);
    cantTradeContainer->SetActive(isOpen && item && !tradeForObject);
    tradeContainer->SetActive(isOpen && tradeForObject);

    // Each rebuild starts from empty lists, or the icons would pile up.
    ClearCatalogue();
    if (!item && !isCooldown)
        ShowCatalogue();
    if (tradeForObject) {
        tradeObjectImage->SetSprite(ObjectIcons::OfGridObject(tradeForObject->objectId));
        tradeDescription->SetText(WidgetParts::ObjectDescription(tradeForObject->objectId));
    }
}

void TradeHUD::ShowCatalogue()
{
    const auto show = [](const ObjectRow& object, ObjectRef parent) {
        if (object)
            WidgetParts::AddItemIcon(*object, parent);
    };
    const TradeData& trade = Trade();
    for (const auto& [objectId, received] : trade.tradeObjectMapping)
        show(database->Get<GridObjectDataExtension>(objectId), tradeItemParent);
    // A type pair names no level, so the level 0 object stands for the type.
    for (const auto& [typeId, received] : trade.tradeTypeMapping)
        show(dataProvider->GetObjectIdWithTypeAndLevel(typeId, 0), tradeItemParent);
    for (const std::string& objectId : trade.bonusExchangeItems)
        show(database->Get<GridObjectDataExtension>(objectId), highExchangeRateParent);
    bonusTradeContainer->SetActive(!trade.bonusExchangeItems.empty());
}

void TradeHUD::ClearCatalogue()
{
    WidgetParts::ReleaseChildren(tradeItemParent);
    WidgetParts::ReleaseChildren(highExchangeRateParent);
}

// The cells of the item that is given count as free.
bool TradeHUD::HasRoomFor(const GridObjectDataExtension& received) const
{
    const Footprint footprint = received.footprintData.empty() ? Footprint{} : Footprint{received.footprintData};
    // A pivot fits if its footprint cells exist, have the type the object must stand on and hold
    // nothing but the item being given. One such pivot anywhere on the grid is enough.
    const auto fits = [&](GameEntity pivot) {
        return !gridService->IsThereAnyNullCell(pivot, footprint) &&
               gridService->AreFootprontCellOfEntityPositionType(pivot, footprint, received.positionOnTypeCells) &&
               std::ranges::all_of(gridService->GetOccupants(pivot, footprint),
                                   [this](GameEntity each) { return each == item; });
    };
    return !gridService->GetAllCells(fits).empty();
}

void TradeHUD::OnTrade()
{
    // OnTapped calls this without the button, so hiding the button is not enough and lock, place
    // and partner are tested again. During a cooldown FindTradeForObject gives null, which ends
    // the call too.
    const ObjectRow received = !IsLocked() && IsItemInPlace() ? FindTradeForObject() : nullptr;
    if (!received)
        return;
    if (!HasRoomFor(*received)) {
        ShowNoSpace(*factoryGUI, item.position());
        return;
    }
    const GameEntity building = entity;
    const GameEntity given = item;
    const GameEntity cell = given.grid().pivot;
    // Set before the item is removed: from here on FindTradeForObject returns null, so a second
    // press can't trade the same item again.
    building.trade().isCooldown = true;
    BuildViews();

    ReportItemToStarMissions(Constants::SM_TRADE);
    // The item has to leave the grid before the spawn, as HasRoomFor counted its cells as free.
    // The callback borrows `given` by reference, so it must run before this method returns.
    commandSystem->DestroyAfter(given, [&] {
        RunDestroyCommand(given);
        gridService->DeAttach(given);
    });
    commandSystem->Execute({}, SpawnOnGridRecord(received->objectId), cell, GameEntity());
    GameUtils::Flash2D(building, kFlashTime);
}

void TradeHUD::OnQuickOpen()
{
    const TradeData& trade = Trade();
    if (!shopPanel->TrySpendGems(trade.quickOpenHCCost))
        return;
    // Only the clock is set below zero here. The views change when UpdateHUD sees isCooldown fall.
    entity.trade().cooldown = -1;
    GameUtils::Flash2D(entity, kFlashTime);
    AnalyticTracker::TrackSpendHC("open_trade", trade.quickOpenHCCost, trade.tradeId, entity.objectId());
}

} // namespace saltmarrow
