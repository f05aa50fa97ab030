#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "game/framework/core/ServiceRect.h"

namespace saltmarrow {
class Camera;
class DatabaseService;
class Texture;
} // namespace saltmarrow

// Unique ids, and conversions between the reference frame, the screen and the viewport. Reading and writing are in
// UtilsFiles.h.

namespace saltmarrow::Utils {

// The saved counter's value, which then grows by one; the first id of a game is 0.
int GenerateUniqueId(DatabaseService& database);

// 1 on a 16:9 screen, less on a wider one.
float GetUIScaleFactor();
// From a reference resolution to the screen: scaled by height, about the horizontal centre.
Vec2 TransformScreenPos(Vec2 screenPos, Vec2 referenceResolution);
// The lower left corner, in the 1920 x 1080 frame, of a rectangle whose x and y go inwards from the anchor.
Vec2 GetScreenPos(const ServiceRect& rect, UIAnchor anchor);

// Strictly inside the viewport, widened on every side by that fraction of it.
bool IsVisible(Vec3 position, Handle<Camera> camera, float addedViewportBoundary);
// The same for a point on the screen, in pixels.
bool IsScreenPointVisible(Vec3 screenPoint, float addedViewportBoundary);
bool IsRenderedOnScreen(Vec3 position, Handle<Camera> camera);

// In debug lines, in the plane across `forward`.
void DrawEllipse(Vec3 pos, Vec3 forward, Vec3 up, float radiusX, float radiusY, int segments, Color color,
                 float duration);
// Opens a soft elliptical hole in the texture's alpha. `y` is negative: it counts down from the top edge.
Texture& ClearTexture(Texture& texture, Color color, int x, int y, int radius);

} // namespace saltmarrow::Utils
