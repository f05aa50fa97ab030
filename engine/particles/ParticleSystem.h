// Emits small sprites that fly, grow, turn and fade, in the plane of the picture.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <vector>

namespace saltmarrow {

// Lengths are world units and times engine seconds. A `Vec2` called a range is [least, most], drawn for each particle.
class ParticleSystem final : public Drawable {
public:
    Sprite sprite;
    // Emitted at once, in the effect's first frame.
    int burst = 0;
    // Emitted each second, for `duration` seconds or, with 0, for ever.
    float rate = 0;
    float duration = 0;
    // Emitted for each unit that the object travels; a jump does not count.
    float ratePerDistance = 0;
    int maxParticles = 200;
    // Where they start: a rectangle of the object's own x and z, which scales with it.
    Vec2 area{0};
    // Whether they stay behind when the object moves.
    bool worldSpace = false;

    Vec2 lifetime{1};    // range
    Vec2 speed{0};       // range
    float direction = 0; // degrees clockwise from up
    float spread = 360;  // degrees around it
    float gravity = 0;   // down the screen
    float drag = 0;      // the share of the speed lost each second, roughly
    Vec2 size{1};        // range; a factor of the sprite's own size
    float growth = 1;    // the factor by which the size has changed at the end
    Vec2 angle{0};       // range; degrees clockwise
    Vec2 spin{0};        // range; degrees each second

    Color color;
    // Each particle is tinted by one of these as well.
    std::vector<Color> palette;
    std::optional<Color> endColor;
    // Shares of the lifetime.
    float fadeIn = 0;
    float fadeOut = 0.4f;
    FIELDS_AFTER(Drawable, sprite, burst, rate, duration, ratePerDistance, maxParticles, area, worldSpace, lifetime,
                 speed, direction, spread, gravity, drag, size, growth, angle, spin, color, palette, endColor, fadeIn,
                 fadeOut)

    // Starts the effect anew, or goes on after a pause. Enabling it starts it too.
    void Play();
    // Everything stands still, and stays in sight.
    void Pause() { isPaused = true; }
    // Emits no more; the particles there are live on.
    void Stop() { isEmitting = false; }
    void Clear() { particles.clear(); }
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Draw(Painter& painter, const Camera& camera) const override;
    Rect ScreenBounds(const Camera& camera) const override;

private:
    struct Particle {
        Vec3 origin; // in the world, or in the object's own space
        Vec2 flight; // from there, right and up
        Vec2 velocity;
        float age, lifetime, size, angle, spin;
        Color tint;
    };

    void OnEnable() override;
    void LateUpdate() override;
    void EmitDue(float seconds);
    Color ColorOf(const Particle& particle) const;

    std::vector<Particle> particles;
    Vec3 lastPosition{0};
    float elapsed = 0;
    float owed = 0; // the part of a particle that the rate has earned
    bool isEmitting = false;
    bool isBurstDue = false;
    bool isPaused = false;
};

} // namespace saltmarrow
