/*
 * Lays highlights over cells from the start of an object's drag to its end. The start event makes
 * those that stay put, on merge partners and extension slots, while Execute lays the object's
 * footprint anew whenever the cell nearest to it changes. Start and cancel arrive as events, the
 * end as a gesture, and each goes through ClearAll, which destroys all that was made and forgets
 * the object.
 */
#include "game/islands/grid/GridHighlightSystem.h"

#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/EconomyData.h"
#include "game/core/entities/Contexts.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow {

using namespace Constants;

void GridHighlightSystem::Initialize()
{
    EventDispatcherService<GameEntity>::Subscribe(this, EVENT_ENTITY_START_DRAG);
    EventDispatcherService<GameEntity>::Subscribe(this, EVENT_ENTITY_CANCEL_DRAG);
}

void GridHighlightSystem::TearDown()
{
    ClearAll();
    EventDispatcherService<GameEntity>::Unsubscribe(this);
}

void GridHighlightSystem::Receive(const std::string& eventId, const GameEntity& entity)
{
    // Done for each event: a cancel needs nothing more, and a start must not add to what an
    // earlier drag left.
    ClearAll();
    if (eventId != EVENT_ENTITY_START_DRAG || !entity.hasGrid() || !entity.hasObjectIdentity())
        return;
    dragged = entity;
    ShowMergePartners();
    if (Contains(entity.grid().positionOnTypeCells, TILE_EXTENSION_ID))
        Highlight(gridService->GetAllCellsWithTypeId(TILE_EXTENSION_ID), TILE_EXTEINSION_EQUIP_HIGHLIGHT_PREFAB);
}

void GridHighlightSystem::ShowMergePartners()
{
    const auto combo = dataProvider->GetMergeComboDataForInput(dragged.objectId());
    if (!combo)
        return;
    for (GameEntity other : Entities(GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::ObjectIdentity)))
        if (other != dragged && other.objectId() == combo->target && !GridService::StandsOnLockedCell(other))
            Highlight(other.grid().cells, TILE_MERGE_HIGHLIGHT_PREFAB);
}

void GridHighlightSystem::Execute()
{
    // Compared with the empty handle rather than tested, so that an object destroyed during the
    // drag gets past this line and its highlights are cleared below.
    if (dragged == GameEntity())
        return;
    if (!dragged.hasView() || !dragged.hasGrid())
        return ClearAll();
    const GameEntity cell = gridService->GetClosestCell(dragged.position());
    if (cell == draggedOnCell)
        return;
    draggedOnCell = cell;
    ClearFootprint();
    dragHighlights = Highlight(gridService->GetCells(cell, dragged.grid().footprint), TILE_DRAG_HIGHLIGHT_PREFAB);
}

bool GridHighlightSystem::HandleDragEnd(Vec2)
{
    ClearAll();
    return false;
}

std::vector<GameEntity> GridHighlightSystem::Highlight(const std::vector<GameEntity>& cells,
                                                       const std::string& templateKey)
{
    std::vector<GameEntity> highlights;
    for (GameEntity cell : cells) {
        // Each highlight goes into two lists: the one returned, which only the footprint's caller
        // keeps, and `made`, from which ClearAll destroys the rest.
        const GameEntity highlight = highlights.emplace_back(factoryEntity->CreateHighlight(templateKey));
        made.push_back(highlight);
        highlight.SetPosition(cell.position());
        // One above the cell's own order, so that the highlight is drawn over its cell.
        GameUtils::SetSpriteSortingOrder(highlight, GameUtils::GetBaseSortingOrder(cell) + 1);
    }
    return highlights;
}

void GridHighlightSystem::ClearFootprint()
{
    // Those destroyed here stay in `made` as dead handles until ClearAll sifts them out.
    for (GameEntity highlight : std::exchange(dragHighlights, {}))
        if (highlight)
            highlight.Destroy();
}

void GridHighlightSystem::ClearAll()
{
    ClearFootprint();
    // The living ones, in the order of the store's list of highlights.
    std::vector<GameEntity> highlights = std::exchange(made, {});
    std::erase_if(highlights, [](GameEntity highlight) { return !highlight || !highlight.isHighlight(); });
    for (GameEntity highlight : highlights)
        highlight.Destroy();
    dragged = {};
    draggedOnCell = {};
}

} // namespace saltmarrow
