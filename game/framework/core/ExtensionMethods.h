#pragma once

#include "engine/scene/SceneFwd.h"
#include "game/core/ValueTypes.h"
#include "game/framework/core/ServiceRect.h"

#include <string>
#include <vector>

// Small operations on text lists, vectors and the rectangles of interface objects.

namespace saltmarrow::ExtensionMethods {

using TextList = std::vector<std::string>;

bool ContainsAtLeastOneSame(const TextList& collection, const TextList& check);
bool Contains(const TextList& collection, std::string_view text);
// The elements that the filter holds, in their own order.
TextList Collect(const TextList& collection, const TextList& filter);

FloatVector2 ToFloatVector2(Vec2 vector);
FloatVector3 ToFloatVector3(Vec3 vector);
// These two truncate towards zero.
IntVector2 ToIntVector2(Vec2 vector);
IntVector3 ToIntVector3(Vec3 vector);
Vec2 ToVector2(const FloatVector2& vector);
Vec2 ToVector2(const IntVector2& vector);
Vec3 ToVector3(const FloatVector3& vector);
Vec3 ToVector3(const IntVector3& vector);
ServiceRect ToServiceRect(const Rect& rect);
ServiceRect CopyRect(const ServiceRect& rect);

void SetDefaultScale(ObjectRef trans);
void SetPivotAndAnchors(ObjectRef trans, Vec2 value);
Vec2 GetSize(ObjectRef trans);
float GetWidth(ObjectRef trans);
float GetHeight(ObjectRef trans);
// These three resize about the pivot.
void SetSize(ObjectRef trans, Vec2 newSize);
void SetWidth(ObjectRef trans, float width);
void SetHeight(ObjectRef trans, float height);
// Of the object's image or, with `recursive`, of every image of the branch.
void SetAlpha(ObjectRef trans, float value, bool recursive);
// Shows or hides every object of the list.
void SetAllActive(const std::vector<ObjectRef>& objects, bool active);

// World coordinates.
void SetX(ObjectRef trans, float x);
void SetY(ObjectRef trans, float y);
// These put the pivot, or a corner, at a point in the parent's space.
void SetPositionOfPivot(ObjectRef trans, Vec2 position);
void SetLeftBottomPosition(ObjectRef trans, Vec2 position);
void SetLeftTopPosition(ObjectRef trans, Vec2 position);
void SetRightBottomPosition(ObjectRef trans, Vec2 position);
void SetRightTopPosition(ObjectRef trans, Vec2 position);

} // namespace saltmarrow::ExtensionMethods
