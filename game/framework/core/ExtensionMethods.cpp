/*
 * Stateless helpers for text lists, vector conversions and interface rectangles. The size setters
 * all go through SetSize, and the corner setters through PlaceCorner, which turns a corner's
 * target into one for the pivot.
 */
#include "game/framework/core/ExtensionMethods.h"

#include "engine/base/Lists.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace saltmarrow::ExtensionMethods {

namespace {

// `corner` is in fractions of the rectangle.
void PlaceCorner(ObjectRef trans, Vec2 corner, Vec2 position)
{
    // With pivot (0.5, 0.5), size (100, 40) and corner (0, 1) wanted at (10, 20), the offset is
    // (50, -20) and the pivot goes to (60, 0).
    SetPositionOfPivot(trans, position + (trans->Rect().Pivot() - corner) * GetSize(trans));
}

} // namespace

bool ContainsAtLeastOneSame(const TextList& collection, const TextList& check)
{
    // An empty list on either side gives false, as the search then returns the end.
    return std::ranges::find_first_of(collection, check) != collection.end();
}

bool Contains(const TextList& collection, std::string_view text)
{
    // The qualified name is needed: unqualified, the call would find this very function and
    // recurse without end.
    return saltmarrow::Contains(collection, text);
}

TextList Collect(const TextList& collection, const TextList& filter)
{
    // Works on a copy, so the caller's list is untouched. Duplicates that pass the filter all
    // stay, and an empty filter gives an empty list.
    TextList kept = collection;
    std::erase_if(kept, [&](const std::string& text) { return !Contains(filter, text); });
    return kept;
}

FloatVector2 ToFloatVector2(Vec2 vector)
{
    return vector;
}

FloatVector3 ToFloatVector3(Vec3 vector)
{
    return vector;
}

IntVector2 ToIntVector2(Vec2 vector)
{
    // (2.9, -2.9) becomes (2, -2), where rounding down would give (2, -3).
    return {TruncToInt(vector.x), TruncToInt(vector.y)};
}

IntVector3 ToIntVector3(Vec3 vector)
{
    return {TruncToInt(vector.x), TruncToInt(vector.y), TruncToInt(vector.z)};
}

Vec2 ToVector2(const FloatVector2& vector)
{
    return vector;
}

Vec2 ToVector2(const IntVector2& vector)
{
    return {vector.x, vector.y};
}

Vec3 ToVector3(const FloatVector3& vector)
{
    return vector;
}

Vec3 ToVector3(const IntVector3& vector)
{
    return {vector.x, vector.y, vector.z};
}

ServiceRect ToServiceRect(const Rect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

ServiceRect CopyRect(const ServiceRect& rect)
{
    return rect;
}

void SetDefaultScale(ObjectRef trans)
{
    trans->SetLocalScale(Vec3(1));
}

void SetPivotAndAnchors(ObjectRef trans, Vec2 value)
{
    trans->Rect().SetPivot(value);
    // Both anchors get the same value, which ties the rectangle to one point of its parent instead
    // of stretching it between two.
    trans->Rect().SetAnchors(value, value);
}

Vec2 GetSize(ObjectRef trans)
{
    return trans->Rect().Size();
}

float GetWidth(ObjectRef trans)
{
    return GetSize(trans).x;
}

float GetHeight(ObjectRef trans)
{
    return GetSize(trans).y;
}

void SetSize(ObjectRef trans, Vec2 newSize)
{
    trans->Rect().SetSize(newSize);
}

void SetWidth(ObjectRef trans, float width)
{
    // Passes the current height back in, so only the width changes.
    SetSize(trans, {width, GetHeight(trans)});
}

void SetHeight(ObjectRef trans, float height)
{
    SetSize(trans, {GetWidth(trans), height});
}

void SetAlpha(ObjectRef trans, float value, bool recursive)
{
    // Without an image the loop has nothing to visit and the call does nothing.
    for (Handle<Image> image : recursive ? trans->GetComponentsInChildren<Image>(true) : trans->GetComponents<Image>())
        image->SetAlpha(value);
}

void SetAllActive(const std::vector<ObjectRef>& objects, bool active)
{
    for (const ObjectRef& object : objects)
        object->SetActive(active);
}

void SetX(ObjectRef trans, float x)
{
    trans->SetPosition({x, trans->Position().y, trans->Position().z});
}

void SetY(ObjectRef trans, float y)
{
    trans->SetPosition({trans->Position().x, y, trans->Position().z});
}

void SetPositionOfPivot(ObjectRef trans, Vec2 position)
{
    // Keeps the local z, so only the place within the parent's plane changes.
    trans->SetLocalPosition(Vec3(position, trans->LocalPosition().z));
}

void SetLeftBottomPosition(ObjectRef trans, Vec2 position)
{
    // Corner fractions run from left to right and from bottom to top.
    PlaceCorner(trans, {0, 0}, position);
}

void SetLeftTopPosition(ObjectRef trans, Vec2 position)
{
    PlaceCorner(trans, {0, 1}, position);
}

void SetRightBottomPosition(ObjectRef trans, Vec2 position)
{
    PlaceCorner(trans, {1, 0}, position);
}

void SetRightTopPosition(ObjectRef trans, Vec2 position)
{
    PlaceCorner(trans, {1, 1}, position);
}

} // namespace saltmarrow::ExtensionMethods
