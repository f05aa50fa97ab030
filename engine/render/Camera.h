// Looks straight down on the world from its object's position, and converts between world and screen.
#pragma once

#include "engine/scene/Behaviour.h"

namespace saltmarrow {

enum class Projection {
    Flat,   // screen x = x, screen y = z
    Diamond // screen x = x, screen y = (4z - x) / 6: the skewed island lattice becomes 2:1 diamonds
};
ENUM_NAMES(Projection, "flat", "diamond")

// Height and the object's rotation play no part. Every conversion sees a move or a zoom at once.
class Camera final : public Behaviour {
public:
    // `WorldToDrawPoint` for many points, with the camera's share of the work done once. It gives the same answers
    // while the camera, its object and the screen stay as they were when it was made.
    class DrawPoints {
    public:
        Vec2 operator()(Vec3 world) const;
        bool operator==(const DrawPoints&) const = default;

    private:
        friend class Camera;

        Projection projection = Projection::Flat;
        float pixelsPerUnit = 0;
        Vec3 eye{0};
        Vec2 halfScreen{0};
        Vec2 corner{0}; // whole pixels
    };

    // What a frame draws with: the mapping, the scale, and a number that changes whenever either differs from what the
    // last view asked for held, so that what was placed for one view can be kept for the next that is the same.
    struct View {
        DrawPoints mapping;
        float pixelScale = 1;
        std::uint64_t version = 0; // never 0
    };

    Projection projection = Projection::Flat;
    // Half the screen's height, in world units.
    float orthographicSize = 5.625f;
    Color background{0.09f, 0.45f, 0.69f, 1};
    FIELDS(projection, orthographicSize, background)

    // The one that draws: the most recently enabled. False when none is enabled.
    static Handle<Camera> Active();

    // Pixels; z is 0.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // (0, 0) is the screen's lower left corner and (1, 1) its upper right; z is 0.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // At the camera's own height.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    // Where the ray through the screen point meets the ground.
    Vec3 ScreenToGround(Vec2 screen) const;

    // Screen pixels to a sprite pixel.
    float PixelScale() const;
    // For drawing: within half a pixel of `WorldToScreenPoint`. The diamond view pans by whole pixels, so that its
    // tiles do not shiver against each other; the flat view does not, so that a ship it follows stands still.
    Vec2 WorldToDrawPoint(Vec3 world) const;
    DrawPoints DrawMapping() const;
    // Main thread only.
    View CurrentView() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 Project(Vec3 world) const;
};

} // namespace saltmarrow
