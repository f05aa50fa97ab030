#include "game/framework/factory/FadesUnderPanels.h"

#include "engine/app/Engine.h"
#include "engine/base/Lists.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/framework/gui/CanvasLayers.h"
#include "game/framework/gui/DrawnBoxes.h"

namespace saltmarrow {
namespace {

constexpr std::string_view kWorldLayers[] = {kWidgetLayer, kFloatingLayer};

// A branch of the canvas that is the world's: a layer of widgets or floating things, or a thing that fades itself.
// Most of the canvas's branches are panels that are put away, and are told by their flags alone.
bool IsOfTheWorld(const SceneObject& branch)
{
    return !Canvas::BelongsToParent(branch) ||
           std::ranges::find(kWorldLayers, branch.Name()) != std::end(kWorldLayers) ||
           branch.FindComponent<FadesUnderPanels>();
}

// The same test as `Rect::Overlaps`, without making the intersection.
bool Touch(const Rect& one, const Rect& other)
{
    return std::min(one.x + one.width, other.x + other.width) - std::max(one.x, other.x) > 0 &&
           std::min(one.y + one.height, other.y + other.height) - std::max(one.y, other.y) > 0;
}

bool AnyTouch(const std::vector<Rect>& boxes, const std::vector<Rect>& others)
{
    return std::ranges::any_of(boxes, [&](const Rect& box) {
        return std::ranges::any_of(others, [&](const Rect& other) { return Touch(box, other); });
    });
}

// Pictures and texts of a branch, whose glyphs are listed when first asked for. Its lists keep their room from frame
// to frame.
class Pieces {
public:
    void Clear() { pieces.clear(); }
    void Add(const SceneObject& branch) { ListDrawn(branch, pieces); }

    // Readies what was added to be asked about.
    void Close()
    {
        // What its clip hides wholly is not there.
        std::erase_if(pieces, [](const DrawnPiece& piece) { return piece.ShownBounds().IsEmpty(); });
        shownBounds.clear();
        for (const DrawnPiece& piece : pieces)
            shownBounds.push_back(piece.ShownBounds());
        if (boxes.size() < pieces.size())
            boxes.resize(pieces.size());
        isListed.assign(pieces.size(), false);
    }

    std::size_t Count() const { return pieces.size(); }
    const Rect& BoundsOf(std::size_t index) const { return shownBounds[index]; }
    // Holds every piece.
    Rect Bounds() const { return saltmarrow::BoundsOf(shownBounds); }

    const std::vector<Rect>& BoxesOf(std::size_t index)
    {
        std::vector<Rect>& listed = boxes[index];
        if (!isListed[index]) {
            isListed[index] = true;
            if (pieces[index].label)
                pieces[index].ShownBoxes(listed);
            else
                listed.assign(1, shownBounds[index]);
        }
        return listed;
    }

private:
    std::vector<DrawnPiece> pieces;
    std::vector<Rect> shownBounds;
    std::vector<std::vector<Rect>> boxes;
    std::vector<bool> isListed;
};

// The pictures and texts that a widget must not touch, filed by where they stand on the screen so that a widget looks
// only at those near it.
class CoverSet final : public Pieces {
public:
    // Files what was added; nothing may be added after.
    void File();

    // Calls `near` with the index of each piece whose bounds touch `bounds`, until it says true.
    template <class Near>
    bool AnyNear(const Rect& bounds, const Near& near) const;

private:
    static constexpr int kCells = 8; // a side

    struct CellSpan {
        int left, right, bottom, top;
    };
    CellSpan CellsOf(const Rect& bounds) const;

    Rect area; // holds every piece
    std::vector<std::uint32_t> cells[kCells * kCells];
};

void CoverSet::File()
{
    Close();
    area = Bounds();
    for (std::vector<std::uint32_t>& cell : cells)
        cell.clear();
    for (std::uint32_t index = 0; index < Count(); ++index) {
        const CellSpan span = CellsOf(BoundsOf(index));
        for (int row = span.bottom; row <= span.top; ++row) {
            for (int column = span.left; column <= span.right; ++column)
                cells[row * kCells + column].push_back(index);
        }
    }
}

CoverSet::CellSpan CoverSet::CellsOf(const Rect& bounds) const
{
    const auto cell = [](float at, float low, float size) {
        return size > 0 ? std::clamp(static_cast<int>((at - low) / size * kCells), 0, kCells - 1) : 0;
    };
    return {cell(bounds.x, area.x, area.width), cell(bounds.Max().x, area.x, area.width),
            cell(bounds.y, area.y, area.height), cell(bounds.Max().y, area.y, area.height)};
}

template <class Near>
bool CoverSet::AnyNear(const Rect& bounds, const Near& near) const
{
    if (Count() == 0 || !Touch(bounds, area))
        return false;
    const CellSpan span = CellsOf(bounds);
    for (int row = span.bottom; row <= span.top; ++row) {
        for (int column = span.left; column <= span.right; ++column) {
            for (const std::uint32_t index : cells[row * kCells + column]) {
                if (Touch(bounds, BoundsOf(index)) && near(index))
                    return true;
            }
        }
    }
    return false;
}

// What covers the widgets of a canvas, found once a frame: the panels and bars, and the floating texts.
struct CanvasCovers {
    Handle<Canvas> canvas;
    std::int64_t frame = -1;
    CoverSet interface;
    CoverSet floatingTexts;
};

// The covers of each canvas that has faders, and a list for the pieces of the one that is asked about, both kept from
// frame to frame for their room. A canvas that has gone takes its covers with it, and a new engine begins afresh.
struct Kept {
    std::vector<CanvasCovers> covers;
    Pieces own;
};
Kept kept;
[[maybe_unused]] const bool forgets = (Engine::ForgetAtEnd([] { kept = {}; }), true);

void Find(CanvasCovers& covers, const SceneObject& canvas)
{
    covers.interface.Clear();
    covers.floatingTexts.Clear();
    for (const SceneObject* branch : canvas.ChildList()) {
        if (!IsOfTheWorld(*branch))
            covers.interface.Add(*branch);
        else if (branch->Name() == kFloatingLayer) {
            // One that is put away draws nothing. One that answers a touch on the interface stands over it, and
            // over the widget that was touched, which stays to be read.
            for (const SceneObject* floating : branch->ChildList()) {
                const auto fade = floating->ActiveSelf() ? floating->FindComponent<FadesUnderPanels>() : nullptr;
                if (fade && fade->Enabled())
                    covers.floatingTexts.Add(*floating);
            }
        }
    }
    covers.interface.File();
    covers.floatingTexts.File();
}

CanvasCovers& CoversOf(Canvas& canvas)
{
    std::erase_if(kept.covers, [](const CanvasCovers& covers) { return !covers.canvas; });
    CanvasCovers* covers =
        FindIf(kept.covers, [&](const CanvasCovers& known) { return known.canvas.Get() == &canvas; });
    if (!covers)
        covers = &kept.covers.emplace_back(CanvasCovers{.canvas = &canvas});
    if (covers->frame != Time::FrameCount()) {
        covers->frame = Time::FrameCount();
        Find(*covers, canvas.ObjectUnchecked());
    }
    return *covers;
}

// Whether the object is part of an entity's widget, which a floating text stands in front of.
bool IsOfAWidget(const SceneObject& object)
{
    for (ObjectRef parent = object.Parent(); parent; parent = parent->Parent()) {
        if (parent->Name() == kWidgetLayer)
            return true;
    }
    return false;
}

// Whether a glyph or picture of the object touches one of the covers. Only pieces whose bounds touch are listed.
bool Touches(Pieces& own, CoverSet& covers)
{
    for (std::size_t mine = 0; mine < own.Count(); ++mine) {
        const bool touches = covers.AnyNear(
            own.BoundsOf(mine), [&](std::size_t cover) { return AnyTouch(own.BoxesOf(mine), covers.BoxesOf(cover)); });
        if (touches)
            return true;
    }
    return false;
}

} // namespace

REGISTER_BEHAVIOUR(FadesUnderPanels)

void FadesUnderPanels::OnEnable()
{
    isFresh = true;
}

void FadesUnderPanels::LateUpdate()
{
    // It goes at once, so that nothing is muddled for a moment, and comes back softly.
    const bool isFirst = std::exchange(isFresh, false);
    if (isFirst || Object()->Parent() != seenParent)
        FindPlace();
    if (IsOverInterface())
        shown = 0;
    else
        shown = isFirst || fadeTime <= 0 ? 1 : MoveTowards(shown, 1, Time::RealDelta() / fadeTime);
}

void FadesUnderPanels::FindPlace()
{
    seenParent = Object()->Parent();
    canvas = Object()->GetComponentInParent<Canvas>();
    isWidget = IsOfAWidget(*Object());
}

bool FadesUnderPanels::IsOverInterface() const
{
    if (!canvas)
        return false;
    CanvasCovers& covers = CoversOf(*canvas);
    // Most things stand far from every cover, and are let go on their whole bounds before a glyph is listed.
    Pieces& own = kept.own;
    own.Clear();
    own.Add(*Object());
    own.Close();
    const Rect bounds = own.Bounds();
    const auto isNear = [&](const CoverSet& some) { return some.AnyNear(bounds, [](std::size_t) { return true; }); };
    // A widget also gives way to a floating text that has come to stand on it as the camera moved: the text says
    // what just happened, and goes soon.
    const bool nearInterface = isNear(covers.interface);
    const bool nearText = isWidget && isNear(covers.floatingTexts);
    return (nearInterface && Touches(own, covers.interface)) || (nearText && Touches(own, covers.floatingTexts));
}

} // namespace saltmarrow
