/*
 * Brings layouts up to date once a frame: the objects on or above an enabled arranger form a
 * route, and each canvas is walked along it. Going down, layout groups size their children, so
 * that widths are known before content is measured. Coming back up, objects are fitted to their
 * content, then children are placed, and scroll views are held within bounds last. Rebuild does
 * the same walk for one branch at once, without a route.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Lists.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace saltmarrow {
namespace {

// Holds each behaviour at most once. One that is gone or inactive is dropped by the next
// RouteToArrangers and comes back through OnEnable.
std::vector<Handle<Behaviour>> arrangers;

// The objects on or above an arranger; no other needs a visit. An object is asked about for each child of the
// objects on the way, which may be hundreds, so the set is a table open by address rather than a sorted list.
class Route {
public:
    // Keeps the table's memory for the next frame.
    void Clear()
    {
        std::ranges::fill(table, nullptr);
        count = 0;
    }

    // False when it is there already.
    bool Add(const SceneObject* object)
    {
        // Growing first keeps at least half the places free, so the open-ended loops here and in
        // Contains meet a null and stop. With 32 objects in 64 places, the next doubles the table.
        if ((count + 1) * 2 > table.size())
            Grow();
        for (std::size_t i = Home(object);; i = (i + 1) & mask) {
            if (table[i] == object)
                return false;
            if (!table[i]) {
                table[i] = object;
                ++count;
                return true;
            }
        }
    }

    bool Contains(const SceneObject* object) const
    {
        if (table.empty())
            return false;
        for (std::size_t i = Home(object);; i = (i + 1) & mask) {
            if (table[i] == object)
                return true;
            if (!table[i])
                return false;
        }
    }

private:
    std::size_t Home(const SceneObject* object) const
    {
        // The product mixes the address into its upper bits, and the shift keeps as many as the
        // table needs: 64 places give a shift of 58, so an index from 0 to 63.
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(object) * 0x9E3779B97F4A7C15u) >> shift) &
               mask;
    }

    void Grow()
    {
        std::vector<const SceneObject*> old(std::max<std::size_t>(table.size() * 2, 64), nullptr);
        old.swap(table);
        // Add finds places through mask and shift and counts anew, so these are set before the old
        // entries go back in.
        mask = table.size() - 1;
        shift = 64 - std::countr_zero(table.size());
        count = 0;
        for (const SceneObject* object : old) {
            if (object)
                Add(object);
        }
    }

    std::vector<const SceneObject*> table; // a power of two long, at most half full; null is a free place
    std::size_t mask = 0;
    int shift = 0;
    std::size_t count = 0;
};

const Route& RouteToArrangers()
{
    std::erase_if(arrangers, [](Handle<Behaviour> arranger) { return !arranger || !arranger->IsActiveAndEnabled(); });
    static Route route;
    route.Clear();
    for (const Handle<Behaviour> arranger : arrangers) {
        // Above an object that is there already, all are.
        for (const SceneObject* object = &arranger->ObjectUnchecked(); object && route.Add(object);
             object = object->Parent().Get())
            ;
    }
    return route;
}

// Asks for the component's own switch, not whether its object is active, so that Rebuild also
// works on an inactive branch.
template <class T>
T* FindEnabled(const SceneObject& object)
{
    T* found = object.FindComponent<T>();
    return found && found->Enabled() && object.HasRect() ? found : nullptr;
}

Vec2 SizeOf(const SceneObject* object)
{
    return object->Rect().Size();
}

bool Stretches(const SceneObject* object, int axis)
{
    return object->Rect().AnchorMin()[axis] != object->Rect().AnchorMax()[axis];
}

void SetExtent(SceneObject& object, int axis, float extent)
{
    Vec2 delta = object.Rect().SizeDelta();
    // Changing the delta by the difference suits fixed and stretched objects alike: one 380 wide
    // with a delta of -20 gets 0 to become 400.
    if (const float change = extent - SizeOf(&object)[axis]; std::abs(change) > 0.001f) {
        delta[axis] += change;
        object.Rect().SetSizeDelta(delta);
    }
}

// A child that stretched with a parent that fits its children would make both grow for ever.
void StopStretching(SceneObject& object, int axis)
{
    if (!Stretches(&object, axis))
        return;
    // Read before the anchors meet, since that changes the size. Under a parent 400 wide, anchors
    // 0 and 1 with a delta of -20 give 380; with both at 0 it would be -20 until SetExtent
    // restores it.
    const float extent = SizeOf(&object)[axis];
    Vec2 anchorMax = object.Rect().AnchorMax();
    anchorMax[axis] = object.Rect().AnchorMin()[axis];
    object.Rect().SetAnchors(object.Rect().AnchorMin(), anchorMax);
    SetExtent(object, axis, extent);
}

void PlaceCorner(SceneObject& object, Vec2 lowerLeft)
{
    object.SetLocalPosition({lowerLeft + SizeOf(&object) * object.Rect().Pivot(), 0});
}

// Widths are handed down, and sizes that follow from content are handed back up. Without a route it goes
// everywhere, also into what is inactive.
void Arrange(SceneObject& object, const Route* route)
{
    LayoutGroup* group = FindEnabled<LayoutGroup>(object);
    const auto arrangeChildren = [&] {
        if (group)
            group->SizeChildren();
        for (SceneObject* child : object.ChildList()) {
            if (!route || (route->Contains(child) && Canvas::BelongsToParent(*child)))
                Arrange(*child, route);
        }
    };

    arrangeChildren();
    if (FitToContent* fit = FindEnabled<FitToContent>(object)) {
        const Vec2 before = SizeOf(&object);
        fit->Fit();
        // A new size reaches stretched children, whose content may then need another height, so
        // they are arranged and measured once more. There is no third round, even if the sizes
        // have not settled.
        if (SizeOf(&object) != before) {
            arrangeChildren();
            fit->Fit();
        }
    }
    // Placing reads the sizes of the children and of this object, so it waits until both are
    // settled.
    if (group)
        group->PlaceChildren();
    if (ScrollView* view = FindEnabled<ScrollView>(object))
        view->KeepWithinBounds();
}

} // namespace

REGISTER_BEHAVIOUR(HorizontalLayout)
REGISTER_BEHAVIOUR(VerticalLayout)
REGISTER_BEHAVIOUR(GridLayout)
REGISTER_BEHAVIOUR(FitToContent)
REGISTER_BEHAVIOUR(IgnoreLayout)

void Layout::Rebuild(ObjectRef root)
{
    Arrange(*root, nullptr);
}

void Layout::RebuildAll()
{
    Canvas::FitAllToScreen();
    const Route& route = RouteToArrangers();
    for (const Canvas* canvas : Canvas::All())
        Guard("Laying out the interface", [&] { Arrange(canvas->ObjectUnchecked(), &route); });
}

void Layout::Enlist(Handle<Behaviour> arranger)
{
    if (!Contains(arrangers, arranger))
        arrangers.push_back(arranger);
}

std::vector<SceneObject*> LayoutGroup::Members() const
{
    std::vector<SceneObject*> members;
    for (SceneObject* child : ObjectUnchecked().ChildList()) {
        if (child->ActiveSelf() && child->HasRect() && !FindEnabled<IgnoreLayout>(*child))
            members.push_back(child);
    }
    return members;
}

Rect LayoutGroup::InnerRect() const
{
    return padding.Shrink(ObjectUnchecked().Rect().LocalRect());
}

Rect LayoutGroup::Aligned(Vec2 size) const
{
    return Aligned(InnerRect(), size);
}

Rect LayoutGroup::Aligned(const Rect& inner, Vec2 size) const
{
    // The vertical share is counted from the top while y grows upwards, hence the 1 - share. With
    // 100 units spare and a share of 0.25, the block stands 75 above the lower edge.
    const Vec2 corner = inner.Min() + (inner.Size() - size) * Vec2(ShareBefore(align), 1 - ShareBefore(verticalAlign));
    return {corner.x, corner.y, size.x, size.y};
}

Vec2 LineLayout::PreferredSize() const
{
    return LineSize(Members());
}

Vec2 LineLayout::LineSize(const std::vector<SceneObject*>& members) const
{
    const int across = 1 - axis;
    Vec2 size(0);
    size[axis] = spacing * std::max(Count(members) - 1, 0);
    for (const SceneObject* member : members) {
        size[axis] += SizeOf(member)[axis];
        // A member stretched across takes its size from this object. Counting it would feed that
        // size back, and a line fitted to its content could not shrink.
        if (!Stretches(member, across))
            size[across] = std::max(size[across], SizeOf(member)[across]);
    }
    return size + padding.Sum();
}

void LineLayout::SizeChildren()
{
    // Sizing the members leaves this object's own rectangle as it is.
    const float across = stretchChildren ? InnerRect().Size()[1 - axis] : 0;
    for (SceneObject* member : Members()) {
        StopStretching(*member, axis);
        if (stretchChildren)
            SetExtent(*member, 1 - axis, across);
    }
}

void LineLayout::PlaceChildren()
{
    // Placing the members changes neither who they are nor their sizes.
    const std::vector<SceneObject*> members = Members();
    const Rect inner = InnerRect();
    const Rect block = Aligned(inner, LineSize(members) - padding.Sum());
    float passed = 0;
    for (SceneObject* member : members) {
        const Vec2 size = SizeOf(member);
        Vec2 corner = Aligned(inner, size).Min();
        // A row runs from the left, a column from the top down: with the top at 100, members 30
        // high and a spacing of 10, the lower edges are at 70 and 30.
        corner[axis] = axis == 0 ? block.x + passed : block.Max().y - passed - size.y;
        PlaceCorner(*member, corner);
        passed += size[axis] + spacing;
    }
}

Vec2 GridLayout::Cell() const
{
    Vec2 largest(0);
    for (const SceneObject* member : Members())
        largest = {std::max(largest.x, SizeOf(member).x), std::max(largest.y, SizeOf(member).y)};
    return {cellSize.x > 0 ? cellSize.x : largest.x, cellSize.y > 0 ? cellSize.y : largest.y};
}

int GridLayout::ColumnCount() const
{
    if (columns > 0)
        return columns;
    // A column count wins over a row count. Rounds up, so 7 members in 3 rows get 3 columns.
    if (rows > 0)
        return std::max((Count(Members()) + rows - 1) / rows, 1);
    // The last column needs no spacing after it, so one is added to the width: 320 with cells of
    // 100 and a spacing of 10 gives 330.01 / 110, so 3. The 0.01 keeps an exact fit from losing a
    // column to rounding, and the result of at least 1 can be divided by.
    return std::max(FloorToInt((InnerRect().width + spacing + 0.01f) / std::max(Cell().x + spacing, 1.0f)), 1);
}

Vec2 GridLayout::PreferredSize() const
{
    const int count = Count(Members());
    if (count == 0)
        return padding.Sum();
    const int perRow = ColumnCount();
    // Seven members at three to a row take 3 by 3 cells, as (7 - 1) / 3 + 1 is 3. Without the
    // early return, an empty grid could count a row.
    const Vec2 cells(std::min(count, perRow), (count - 1) / perRow + 1);
    return cells * (Cell() + spacing) - spacing + padding.Sum();
}

void GridLayout::SizeChildren()
{
    for (SceneObject* member : Members()) {
        for (const int axis : {0, 1}) {
            // A stretching member takes the cell's size where one is given, else it keeps its
            // present size. One of fixed size is left alone.
            if (Stretches(member, axis) && cellSize[axis] > 0)
                SetExtent(*member, axis, cellSize[axis]);
            StopStretching(*member, axis);
        }
    }
}

void GridLayout::PlaceChildren()
{
    const Rect block = Aligned(PreferredSize() - padding.Sum());
    const Vec2 cell = Cell();
    const Vec2 firstCenter(block.x + cell.x / 2, block.Max().y - cell.y / 2);
    const int perRow = ColumnCount();
    int index = 0;
    for (SceneObject* member : Members()) {
        // Whole-number division gives the row: index 4 with three to a row is column 1 of row 1,
        // counted from 0. Rows go down, so their offset is negative.
        const Vec2 center = firstCenter + Vec2(index % perRow, -(index / perRow)) * (cell + spacing);
        PlaceCorner(*member, center - SizeOf(member) / 2.0f);
        ++index;
    }
}

void FitToContent::Fit()
{
    // The width first, since a label's height follows from it.
    for (const int axis : {0, 1}) {
        // With nothing to measure, the size stays. The extra is added before clamping, so the
        // limits hold for the final size: 90 plus 20 with a maximum of 100 gives 100.
        if (const std::optional<float> wanted = (axis == 0 ? width : height) ? ContentSize(axis) : std::nullopt)
            SetExtent(ObjectUnchecked(), axis, Clamp(*wanted + extra[axis], minSize[axis], maxSize[axis]));
    }
}

std::optional<float> FitToContent::ContentSize(int axis) const
{
    const SceneObject& source = content ? *content : ObjectUnchecked();
    // Content of a size of its own is taken as it is; content that stretches with this object is asked what it needs.
    if (&source != &ObjectUnchecked() && !Stretches(&source, axis))
        return SizeOf(&source)[axis];
    if (const LayoutGroup* group = FindEnabled<LayoutGroup>(source))
        return group->PreferredSize()[axis];
    if (const Label* label = FindEnabled<Label>(source))
        return axis == 0 ? label->PreferredWidth() : label->PreferredHeight();
    return std::nullopt;
}

} // namespace saltmarrow
