// A picture under `content/Sprites/`, by name. Cheap to copy; nothing is read until it is measured or drawn.
#pragma once

#include "engine/base/Math.h"
#include "engine/json/Fields.h"

#include <memory>
#include <string>
#include <vector>

namespace saltmarrow {

class JsonIn;
class SpriteArt;

// Sprite pixels to a world unit. On the canvas a sprite pixel is one unit of the 1920 x 1080 frame.
inline constexpr float kPixelsPerUnit = 96;

// Widths of the four edges. In JSON: [left, top, right, bottom], or one number for all.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Sum() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const;
    bool operator==(const Insets&) const = default;
};
void ReadJson(const JsonIn& in, Insets& insets);

class Sprite {
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}

    // By the file's bare name; false when there is none.
    static Sprite Find(std::string_view name);
    // Throws when there is none.
    static Sprite Get(std::string_view name);
    // Reads the folders anew at the next look-up.
    static void ClearIndex();

    explicit operator bool() const { return art != nullptr; }
    bool operator==(const Sprite&) const = default;

    // Empty for no sprite.
    const std::string& Name() const;
    // These throw for no sprite, and for a file that is not a usable SVG.
    Vec2 Size() const;
    // In pixels from the lower left corner.
    Vec2 Pivot() const;
    Insets Border() const;
    SpriteArt& Art() const;
    // Asks for the art, for a walk that draws many.
    void Prefetch() const;

private:
    friend class SpriteAtlas;
    explicit Sprite(std::shared_ptr<SpriteArt> art) : art(std::move(art)) {}

    std::shared_ptr<SpriteArt> art;
};

// A name; null or an empty text is no sprite, and an unknown name is an error.
void ReadJson(const JsonIn& in, Sprite& sprite);

// The sprites of one folder.
class SpriteAtlas {
public:
    // One atlas for each folder in or below the resource folder, in the order of their paths.
    static std::vector<SpriteAtlas> LoadAll(const std::string& folder = "Sprites");

    const std::string& Name() const { return name; }
    const std::vector<Sprite>& Sprites() const { return sprites; }
    // False when the atlas has none of that name.
    Sprite GetSprite(std::string_view spriteName) const;

private:
    std::string name;
    std::vector<Sprite> sprites;
};

} // namespace saltmarrow
