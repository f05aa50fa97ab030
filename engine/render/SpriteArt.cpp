#include "engine/render/SpriteArt.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/render/PixelRows.h"
#include "engine/render/Screen.h"
#include "engine/render/Surface.h"
#include "engine/resources/Resources.h"

#include <SDL_image.h>
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <map>

namespace saltmarrow {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesToSettle = 6;
constexpr int kFramesKeptUnused = 600;
constexpr std::size_t kRastersKept = 12;
// The rasters that are not being shown may have as many pixels as this many screens: a zoom passes through many
// sizes, and coming back to one soon costs less than keeping them all.
constexpr int kScreensKeptUnused = 1;
// Besides those, each picture may keep the one of its unused rasters that took longest to make, if that was at least
// this long, so that coming back to a place does not rasterise its large pictures all over again. Together these
// may have as many pixels as this many screens.
constexpr auto kCostlyToMake = std::chrono::milliseconds(4);
constexpr float kScreensKeptCostly = 0.5f;
// Both kinds have room only while those being shown leave some within this many screens, so that they add nothing to
// the memory of a view that shows many large pictures, as one zoomed in does.
constexpr int kScreensKept = 4;
// Freeing as many pixels as this hands the room back to the system, rather than leave it to the heap.
constexpr std::int64_t kPixelsWorthReturning = 256 * 1024;
// Rasterising that can wait is spread over frames.
constexpr auto kTimePerFrame = std::chrono::milliseconds(5);

std::int64_t frame = 0;
Clock::duration timeSpent{};
bool hasGrown = false;
// Of the rasters let go of since the heap last gave its free room back to the system.
std::int64_t pixelsUnreturned = 0;

// The numbers in an attribute of the root element; none when it is missing.
std::vector<float> Numbers(const std::string& root, const std::string& attribute, std::size_t count,
                           const std::string& path)
{
    const std::size_t at = root.find(" " + attribute + "=\"");
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + attribute.size() + 3;
    const std::string value = root.substr(start, root.find('"', start) - start);
    std::vector<float> numbers;
    for (const std::string& word : Split(ReplaceAll(ReplaceAll(value, "px", ""), ",", " "), ' ')) {
        if (!word.empty())
            numbers.push_back(ParseFloat(word).value_or(NAN));
    }
    if (numbers.size() != count || !std::ranges::all_of(numbers, [](float n) { return std::isfinite(n); }))
        Fail("{}: <svg {}=\"{}\"> needs {} number(s)", path, attribute, value, count);
    return numbers;
}

SpriteArt::Measures ReadMeasures(const std::string& path)
{
    const std::string svg = Resources::ReadText(path);
    const std::size_t start = svg.find("<svg");
    if (start == std::string::npos)
        Fail("{}: there is no <svg> element", path);
    std::string root = svg.substr(start, svg.find('>', start) - start);
    std::ranges::replace_if(
        root, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    std::ranges::replace(root, '\'', '"');

    SpriteArt::Measures measures;
    const std::vector<float> width = Numbers(root, "width", 1, path);
    const std::vector<float> height = Numbers(root, "height", 1, path);
    if (!width.empty() && !height.empty())
        measures.size = {width[0], height[0]};
    else if (const auto box = Numbers(root, "viewBox", 4, path); !box.empty())
        measures.size = {box[2], box[3]};
    if (measures.size.x <= 0 || measures.size.y <= 0)
        Fail("{}: <svg> needs a width and a height", path);

    const std::vector<float> pivot = Numbers(root, "data-pivot", 2, path);
    measures.pivot = pivot.empty() ? measures.size / 2.0f : Vec2(pivot[0], measures.size.y - pivot[1]);
    if (const auto border = Numbers(root, "data-border", 4, path); !border.empty())
        measures.border = {border[0], border[1], border[2], border[3]};
    return measures;
}

// A run of result pixels along one axis, and where in the source they are read.
struct Slice {
    int first, count;
    float source, step;
};

// Both borders and the middle. The borders are copied pixel for pixel unless there is no room for them.
std::array<Slice, 3> Slices(int length, int sourceLength, float lowBorder, float highBorder)
{
    const int low = std::clamp(RoundToInt(lowBorder), 0, sourceLength - 1);
    const int high = std::clamp(RoundToInt(highBorder), 0, sourceLength - 1 - low);
    const bool fits = low + high <= length;
    const int newLow = fits ? low : length * low / (low + high);
    const int newHigh = fits ? high : length - newLow;
    // From the centre of the first source pixel to that of the last, which never reads beyond the slice.
    const auto slice = [](int first, int count, int source, int sourceCount) {
        return Slice{first, count, float(source), count > 1 ? (sourceCount - 1.0f) / (count - 1) : 0};
    };
    return {slice(0, newLow, 0, low), slice(newLow, length - newLow - newHigh, low, sourceLength - low - high),
            slice(length - newHigh, newHigh, sourceLength - high, high)};
}

// Hands back to the system the room of a block that is read from front to back, and then freed, as the reading goes:
// what has been read reads as zeros afterwards. The picture that is being read and the one made from it are then never
// both held whole.
class ReadOnce {
public:
    explicit ReadOnce(const void* start, bool isSpent = true) : released(start), isSpent(isSpent) {}

    // All before `end` is read no more.
    void ReadTo(const void* end)
    {
        const auto bytes = [](const void* at) { return reinterpret_cast<std::uintptr_t>(at); };
        if (!isSpent || bytes(end) < bytes(released) + kBytesReleasedAtOnce)
            return;
#ifdef __linux__
        static const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
        const std::uintptr_t first = (bytes(released) + page - 1) & ~(page - 1);
        const std::uintptr_t last = bytes(end) & ~(page - 1);
        if (first < last)
            madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
#endif
        released = end;
    }

private:
    static constexpr std::uintptr_t kBytesReleasedAtOnce = 256 * 1024;

    const void* released;
    bool isSpent;
};

std::shared_ptr<Raster> Stretch(const Raster& source, const std::array<Slice, 3>& columns,
                                const std::array<Slice, 3>& rows, bool isSourceSpent)
{
    auto result = std::make_shared<Raster>(columns[2].first + columns[2].count, rows[2].first + rows[2].count);
    const auto fixed = [](float value) { return static_cast<int>(value * 65536); };
    // Each row reads that of the source at its place and the one below it, and the places only grow.
    ReadOnce reading(source.Row(-Raster::kMargin), isSourceSpent);
    for (const Slice& row : rows) {
        for (int y = 0; y < row.count; ++y) {
            const float place = row.source + row.step * y;
            for (const Slice& column : columns) {
                SampleRow(result->Row(row.first + y) + column.first,
                          {source.Row(0), source.Stride(), fixed(column.source), fixed(place), fixed(column.step), 0},
                          column.count);
            }
            reading.ReadTo(source.Row(std::max(FloorToInt(place), 0)) - Raster::kMargin);
        }
    }
    return result;
}

// From what SDL drew, which it frees.
std::shared_ptr<Raster> FromDrawn(SDL_Surface* drawn, const std::string& path)
{
    Surface surface(drawn);
    const bool isReversed = surface && surface->format->format == SDL_PIXELFORMAT_ABGR8888;
    if (!isReversed)
        surface = AdoptSurface(surface.release(), path);
    auto raster = std::make_shared<Raster>(surface->w, surface->h);
    ReadOnce reading(surface->pixels);
    const auto isClear = [](std::uint32_t pixel) { return pixel >> 24 == 0; };
    for (int y = 0; y < surface->h; ++y) {
        const Uint32* row = RowOf(surface, y);
        // The raster starts out clear, and its memory is only taken as it is written: the clear pixels at either end of
        // a row are left alone, so that pages of nothing but those never take any.
        const Uint32* end = row + surface->w;
        const Uint32* first = std::find_if_not(row, end, isClear);
        while (end != first && isClear(end[-1]))
            --end;
        std::transform(first, end, raster->Row(y) + (first - row), [isReversed](std::uint32_t pixel) {
            return Premultiply(isReversed ? (pixel & 0xff00ff00) | (pixel & 255) << 16 | (pixel >> 16 & 255) : pixel);
        });
        reading.ReadTo(row + surface->pitch / 4);
    }
    return raster;
}

} // namespace

const SpriteArt::Measures& SpriteArt::Measure()
{
    if (!measures)
        measures = ReadMeasures(path);
    return *measures;
}

float SpriteArt::LongerSide()
{
    return std::max(Measure().size.x, Measure().size.y);
}

int SpriteArt::SideAt(float scale)
{
    return std::max(RoundToInt(LongerSide() * scale), 1);
}

const ScaledRaster* SpriteArt::Lookup(const Key& key, std::size_t* index)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key == key) {
            entries[i].lastUsed = frame;
            if (index)
                *index = i;
            return &entries[i].raster;
        }
    }
    return nullptr;
}

const ScaledRaster* SpriteArt::Held(HeldAt& at)
{
    if (at.index < entries.size() && entries[at.index].key == Key{at.side}) {
        entries[at.index].lastUsed = frame;
        return &entries[at.index].raster;
    }
    return Lookup({at.side}, &at.index);
}

ScaledRaster SpriteArt::Store(const Key& key, ScaledRaster raster, Clock::duration cost)
{
    if (entries.size() >= kRastersKept) {
        // The costliest to remake is kept, as it would be when unused.
        const auto costliest = std::ranges::max_element(entries, {}, &Entry::cost);
        auto oldest = entries.end();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            if (entry != costliest && (oldest == entries.end() || entry->lastUsed < oldest->lastUsed))
                oldest = entry;
        }
        if (frame - oldest->lastUsed > 1) {
            pixelsUnreturned += Pixels(*oldest);
            entries.erase(oldest);
        }
    }
    hasGrown = true;
    entries.push_back({key, raster, frame, cost});
    return raster;
}

ScaledRaster SpriteArt::WithSide(int side)
{
    side = std::min(side, Raster::kMaxSide);
    if (const ScaledRaster* known = Lookup({side}))
        return *known;

    const Clock::time_point start = Clock::now();
    const std::string svg = Resources::ReadText(path);
    SDL_RWops* stream = OpenBytes(svg);
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(stream, side, side);
    SDL_RWclose(stream);
    auto raster = FromDrawn(drawn, path);
    const Clock::duration cost = Clock::now() - start;
    timeSpent += cost;
    return Store({side}, {std::move(raster), side / LongerSide()}, cost);
}

ScaledRaster SpriteArt::Exact(float scale)
{
    return WithSide(SideAt(scale));
}

bool SpriteArt::IsExact(const ScaledRaster& raster, float scale)
{
    return SideAt(raster.scale) == SideAt(scale);
}

ScaledRaster SpriteArt::Coarse(float scale)
{
    return WithSide(std::bit_ceil(unsigned(std::clamp(SideAt(scale), 8, Raster::kMaxSide))));
}

ScaledRaster SpriteArt::Settled(float scale)
{
    std::optional<HeldAt> found;
    return Settled(scale, found);
}

ScaledRaster SpriteArt::Settled(float scale, std::optional<HeldAt>& found)
{
    const int side = std::min(SideAt(scale), Raster::kMaxSide);
    found.emplace(HeldAt{side});
    if (const ScaledRaster* known = Lookup({side}, &found->index))
        return *known;
    found.reset();

    const bool hasTime = timeSpent < kTimePerFrame;
    const int nearest = NearestSide(side);
    if (HasHeld(side) && hasTime)
        return WithSide(side);
    // One that is larger than the screen takes too long to draw at a size that is only passed through.
    if (side > Screen::Height())
        return WithSide(nearest != 0 ? nearest : side / 3 + 1);
    if (nearest == 0)
        return WithSide(side);
    const bool isTooFar = side > nearest * 1.3f || side * 2 < nearest;
    return WithSide(isTooFar && hasTime ? side : nearest);
}

bool SpriteArt::HasHeld(int side)
{
    std::erase_if(wishes, [](const Wish& wish) { return frame - wish.last > 1; });
    auto wish = std::ranges::find(wishes, side, &Wish::side);
    if (wish == wishes.end())
        wish = wishes.insert(wish, {side, frame});
    wish->last = frame;
    return frame - wish->since >= kFramesToSettle;
}

// 0 when there is no plain raster. Enlarging blurs more than shrinking does.
int SpriteArt::NearestSide(int side) const
{
    const auto loss = [side](int other) {
        return other < side ? 3.4f * (side - other) / other : float(other - side) / side;
    };
    int nearest = 0;
    for (const Entry& entry : entries) {
        if (entry.key.width == 0 && (nearest == 0 || loss(entry.key.side) < loss(nearest)))
            nearest = entry.key.side;
    }
    return nearest;
}

std::shared_ptr<const Raster> SpriteArt::Stretched(int width, int height, float borderScale)
{
    const auto [size, pivot, border] = Measure();
    const bool isSliced = border != Insets{};
    const auto [least, most] = std::minmax({width / size.x, height / size.y});
    const float scale = isSliced ? borderScale : std::min(most, 2 * least);
    const Key key{SideAt(scale), width, height};
    if (const ScaledRaster* known = Lookup(key))
        return known->raster;

    const Key sourceKey{std::min(SideAt(scale), Raster::kMaxSide)};
    const bool isMadeForThis = std::ranges::find(entries, sourceKey, &Entry::key) == entries.end();
    // A new backdrop hides what was drawn before it, and what it replaces is not drawn again: a loading screen comes
    // in the frame after the last of a scene. The large rasters that have not been drawn in this frame go before it
    // is made, rather than two frames after.
    if (isMadeForThis && width > Screen::Width() && height > Screen::Height())
        FreeUndrawn();
    const ScaledRaster source = Exact(scale);
    // A last row or column that the picture only partly covers would show as a seam.
    const int sourceWidth = std::clamp(FloorToInt(size.x * source.scale + 0.01f), 1, source.raster->Width());
    const int sourceHeight = std::clamp(FloorToInt(size.y * source.scale + 0.01f), 1, source.raster->Height());
    const auto columns = Slices(width, sourceWidth, border.left * source.scale, border.right * source.scale);
    const auto rows = Slices(height, sourceHeight, border.top * source.scale, border.bottom * source.scale);
    if (source.raster->Size() == Vec2(width, height) && sourceWidth == width && sourceHeight == height)
        return source.raster;
    // One larger than the screen, such as a backdrop, would be let go of as soon as it is not drawn, and so goes at
    // once, and as it is read.
    const bool isSpent = isMadeForThis && Pixels(entries.back()) > std::int64_t(Screen::Width()) * Screen::Height();
    if (isSpent)
        entries.pop_back();
    return Store(key, {Stretch(*source.raster, columns, rows, isSpent), source.scale}).raster;
}

void SpriteArt::FreeUndrawn()
{
    for (const Sprite& sprite : IndexedSprites()) {
        std::erase_if(sprite.Art().entries, [](const Entry& entry) {
            return entry.lastUsed != frame && Pixels(entry) >= kPixelsWorthReturning;
        });
    }
}

void SpriteArt::BeginFrame()
{
    timeSpent = {};
    if (++frame % 64 == 0 || std::exchange(hasGrown, false))
        FreeUnused();
}

// The costliest first, as many as fit in their room.
std::vector<const SpriteArt::Entry*> SpriteArt::CostlyToRemake(std::int64_t& room)
{
    std::vector<const Entry*> costly;
    for (const Sprite& sprite : IndexedSprites()) {
        const Entry* costliest = nullptr;
        for (const Entry& entry : sprite.Art().entries) {
            if (frame - entry.lastUsed > 1 && entry.cost >= kCostlyToMake &&
                (!costliest || entry.cost > costliest->cost))
                costliest = &entry;
        }
        if (costliest)
            costly.push_back(costliest);
    }
    std::ranges::sort(costly, std::greater{}, &Entry::cost);
    std::int64_t costlyRoom = std::min(room, std::int64_t(kScreensKeptCostly * Screen::Width() * Screen::Height()));
    std::erase_if(costly, [&](const Entry* entry) {
        if (Pixels(*entry) > costlyRoom)
            return true;
        costlyRoom -= Pixels(*entry);
        room -= Pixels(*entry);
        return false;
    });
    return costly;
}

// Of the sizes that a picture has been shown at, the last is the likeliest to be wanted again, by coming back to where
// it was shown; the others, passed through in a zoom, go before any such. Otherwise those shown longest ago go first.
void SpriteArt::FreeUnused()
{
    const std::int64_t screen = Screen::Width() * Screen::Height();
    std::int64_t shown = 0;
    for (const Sprite& sprite : IndexedSprites()) {
        for (const Entry& entry : sprite.Art().entries)
            shown += frame - entry.lastUsed > 1 ? 0 : Pixels(entry);
    }
    std::int64_t room = std::max(kScreensKept * screen - shown, std::int64_t(0));
    std::vector<const Entry*> spared = CostlyToRemake(room);
    std::ranges::sort(spared);
    const auto isSpared = [&](const Entry& entry) { return std::ranges::binary_search(spared, &entry); };
    const auto pixels = Pixels;
    // The order in which they are kept: the last sizes, and then the others, each from the one shown latest.
    const auto rank = [](const Entry& entry, std::int64_t lastShown) {
        return std::pair{entry.lastUsed != lastShown, frame - entry.lastUsed};
    };
    const auto lastShown = [](const SpriteArt& art) {
        return art.entries.empty() ? 0 : std::ranges::max(art.entries, {}, &Entry::lastUsed).lastUsed;
    };

    // One larger than the screen, such as a backdrop, would crowd out all the others, so it goes first.
    std::map<std::pair<bool, std::int64_t>, std::int64_t> pixelsByRank;
    std::int64_t freed = 0;
    const auto freeing = [&](const Entry& entry, bool frees) { return frees && (freed += pixels(entry), true); };
    for (const Sprite& sprite : IndexedSprites()) {
        std::erase_if(sprite.Art().entries, [&](const Entry& entry) {
            const std::int64_t age = frame - entry.lastUsed;
            return freeing(entry, age > 1 && (pixels(entry) > screen || age > kFramesKeptUnused) && !isSpared(entry));
        });
        const std::int64_t last = lastShown(sprite.Art());
        for (const Entry& entry : sprite.Art().entries) {
            if (frame - entry.lastUsed > 1 && !isSpared(entry))
                pixelsByRank[rank(entry, last)] += pixels(entry);
        }
    }
    room = std::min(room, kScreensKeptUnused * screen);
    const auto firstFreed =
        std::ranges::find_if(pixelsByRank, [&](const auto& group) { return (room -= group.second) < 0; });
    if (firstFreed != pixelsByRank.end()) {
        for (const Sprite& sprite : IndexedSprites()) {
            const std::int64_t last = lastShown(sprite.Art());
            std::erase_if(sprite.Art().entries, [&](const Entry& entry) {
                return freeing(entry, frame - entry.lastUsed > 1 && rank(entry, last) >= firstFreed->first &&
                                          !isSpared(entry));
            });
        }
    }
#ifdef __GLIBC__
    // Rasters come in all sizes, and the heap would keep the room of those freed for later ones. A zoom lets go of
    // many small ones a few at a time, so what is freed counts until it is worth giving back.
    if ((pixelsUnreturned += freed) >= kPixelsWorthReturning) {
        malloc_trim(0);
        pixelsUnreturned = 0;
    }
#endif
}

std::int64_t SpriteArt::HeldPixels()
{
    std::int64_t held = 0;
    for (const Sprite& sprite : IndexedSprites()) {
        for (const Entry& entry : sprite.Art().entries)
            held += Pixels(entry);
    }
    return held;
}

std::int64_t SpriteArt::Pixels(const Entry& entry)
{
    return std::int64_t(entry.raster.raster->Width()) * entry.raster.raster->Height();
}

} // namespace saltmarrow
