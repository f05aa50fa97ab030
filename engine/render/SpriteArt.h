// One SVG file: its measures, and its rasters at the sizes lately shown.
#pragma once

#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace saltmarrow {

struct ScaledRaster {
    std::shared_ptr<const Raster> raster;
    // Raster pixels to a sprite pixel.
    float scale = 1;
};

class SpriteArt {
public:
    struct Measures {
        Vec2 size{0};
        Vec2 pivot{0};
        Insets border;
    };

    SpriteArt(std::string name, std::string path) : name(std::move(name)), path(std::move(path)) {}

    const std::string& Name() const { return name; }
    const Measures& Measure();

    // Within half a pixel of that size.
    ScaledRaster Exact(float scale);
    bool IsExact(const ScaledRaster& raster, float scale);
    // Exact once the size has held for some frames. Until then one of about that size stands in, so that a zoom or a
    // pop does not rasterise in every frame.
    ScaledRaster Settled(float scale);
    // Where `Settled` found a raster already held at the size it was asked for.
    struct HeldAt {
        int side = 0;
        std::size_t index = 0;
    };
    // The same, telling where when it found one.
    ScaledRaster Settled(float scale, std::optional<HeldAt>& found);
    // The raster that `Settled` found there, counted as shown as `Settled` counts it, while it is held at that size;
    // `at` follows it among the held. Null once it is not.
    const ScaledRaster* Held(HeldAt& at);
    // Asks for what finding a raster reads, for a walk that draws many.
    void Prefetch() const
    {
        __builtin_prefetch(this);
        __builtin_prefetch(&entries);
        if (!entries.empty())
            __builtin_prefetch(entries.data());
    }
    // At the next power of two.
    ScaledRaster Coarse(float scale);
    // Fills that many pixels; the border, if any, keeps `borderScale`.
    std::shared_ptr<const Raster> Stretched(int width, int height, float borderScale);

    // Counts a drawn frame, and frees the rasters that have not been shown for a while.
    static void BeginFrame();
    // Of all the rasters held, shown lately or not.
    static std::int64_t HeldPixels();

private:
    // A plain raster is known by its longer side alone.
    struct Key {
        int side = 0, width = 0, height = 0;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        ScaledRaster raster;
        std::int64_t lastUsed = 0;
        // How long it took to make.
        std::chrono::steady_clock::duration cost{};
    };
    struct Wish {
        int side = 0;
        std::int64_t since = 0, last = 0;
    };

    static void FreeUnused();
    // The large rasters that have not been drawn in this frame.
    static void FreeUndrawn();
    // Of those that fit in `room`, which they take from.
    static std::vector<const Entry*> CostlyToRemake(std::int64_t& room);
    static std::int64_t Pixels(const Entry& entry);
    float LongerSide();
    int SideAt(float scale);
    const ScaledRaster* Lookup(const Key& key, std::size_t* index = nullptr);
    ScaledRaster Store(const Key& key, ScaledRaster raster, std::chrono::steady_clock::duration cost = {});
    ScaledRaster WithSide(int side);
    bool HasHeld(int side);
    int NearestSide(int side) const;

    std::string name;
    std::string path;
    std::optional<Measures> measures;
    std::vector<Entry> entries;
    std::vector<Wish> wishes;
};

// Every sprite that the index holds.
const std::vector<Sprite>& IndexedSprites();

} // namespace saltmarrow
