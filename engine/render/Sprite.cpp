/*
 * Finds sprites by bare file name or by folder, and passes questions about a sprite on to the art
 * it shares. The first look-up by name lists the folders through `SpriteAtlas::LoadAll` and builds
 * an index that is kept until `ClearIndex`. Atlases loaded in between take their art from the same
 * map by path, so their sprites compare equal to the indexed ones.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Error.h"
#include "engine/json/Serialize.h"
#include "engine/render/SpriteArt.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <map>
#include <optional>

namespace saltmarrow {
namespace {

struct Index {
    std::vector<Sprite> all;
    // Where two folders hold a file of the same name, `emplace` keeps the sprite of the folder
    // whose path sorts first, while `all` lists both.
    std::map<std::string, Sprite, std::less<>> byName;
};

std::optional<Index> knownSprites;
// So that the atlases and the index share each file's rasters.
std::map<std::string, std::shared_ptr<SpriteArt>> artByPath;

const Index& TheIndex()
{
    if (!knownSprites) {
        // Built aside and moved in when whole, so that an exception on the way leaves no
        // half-filled index behind.
        Index built;
        for (const SpriteAtlas& atlas : SpriteAtlas::LoadAll()) {
            for (const Sprite& sprite : atlas.Sprites()) {
                built.all.push_back(sprite);
                built.byName.emplace(sprite.Name(), sprite);
            }
        }
        knownSprites = std::move(built);
    }
    return *knownSprites;
}

} // namespace

Rect Insets::Shrink(const Rect& rect) const
{
    // The rectangle's y runs upwards, so the bottom edge moves its origin. Insets wider than the
    // rectangle give a negative size.
    return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
}

void ReadJson(const JsonIn& in, Insets& insets)
{
    if (in.IsArray() && in.ArraySize() != 4)
        in.Reject("expected [left, top, right, bottom] or one number");
    // Moves on only for an array; a single number is read again for each of the four edges.
    std::size_t position = 0;
    for (float* edge : {&insets.left, &insets.top, &insets.right, &insets.bottom})
        ReadJson(in.IsArray() ? in.Element(position++) : in, *edge);
}

const std::vector<Sprite>& IndexedSprites()
{
    return TheIndex().all;
}

Sprite Sprite::Find(std::string_view name)
{
    const auto& byName = TheIndex().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? Sprite() : found->second;
}

Sprite Sprite::Get(std::string_view name)
{
    Sprite sprite = Find(name);
    if (!sprite)
        Fail("There is no sprite '{}'", name);
    return sprite;
}

void Sprite::ClearIndex()
{
    // Both go together, or the next listing would hand out the old art again. Sprites still held
    // keep theirs alive, but no longer equal those found afterwards.
    knownSprites.reset();
    artByPath.clear();
}

const std::string& Sprite::Name() const
{
    static const std::string none;
    return art ? art->Name() : none;
}

void Sprite::Prefetch() const
{
    if (art)
        art->Prefetch();
}

SpriteArt& Sprite::Art() const
{
    if (!art)
        Fail("There is no sprite to measure or draw");
    return *art;
}

Vec2 Sprite::Size() const
{
    return Art().Measure().size;
}

Vec2 Sprite::Pivot() const
{
    return Art().Measure().pivot;
}

Insets Sprite::Border() const
{
    return Art().Measure().border;
}

void ReadJson(const JsonIn& in, Sprite& sprite)
{
    std::string name;
    ReadJson(in, name);
    sprite = name.empty() ? Sprite() : Sprite::Find(name);
    if (!sprite && !name.empty())
        in.Reject(fmt::format("there is no sprite '{}'", name));
}

std::vector<SpriteAtlas> SpriteAtlas::LoadAll(const std::string& folder)
{
    constexpr std::string_view extension = ".svg";
    std::map<std::string, SpriteAtlas> byFolder;
    for (const std::string& path : Resources::List(folder, extension)) {
        const std::size_t slash = path.rfind('/');
        const std::string parent = path.substr(0, slash);
        std::shared_ptr<SpriteArt>& art = artByPath[path];
        // For "Sprites/Trees/oak.svg" the last slash is at 13 of 21 characters, so the name is the
        // 3 from 14 on: "oak".
        if (!art)
            art = std::make_shared<SpriteArt>(path.substr(slash + 1, path.size() - slash - 1 - extension.size()), path);
        SpriteAtlas& atlas = byFolder[parent];
        // A parent without a slash is kept whole, since `npos + 1` is 0.
        atlas.name = parent.substr(parent.rfind('/') + 1);
        atlas.sprites.push_back(Sprite(art));
    }
    std::vector<SpriteAtlas> atlases;
    for (auto& [path, atlas] : byFolder)
        atlases.push_back(std::move(atlas));
    return atlases;
}

Sprite SpriteAtlas::GetSprite(std::string_view spriteName) const
{
    const auto found = std::ranges::find(sprites, spriteName, &Sprite::Name);
    return found == sprites.end() ? Sprite() : *found;
}

} // namespace saltmarrow
