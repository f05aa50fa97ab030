/*
 * Moves, emits and removes particles in LateUpdate, and draws them from the state left there. Each
 * has a fixed origin and a flight that builds up from it in the picture plane, so speed and
 * gravity ignore how the object is turned. Play arms the burst and the rate, EmitDue turns time
 * and travel into whole particles, and Emit draws their random values. Origins are read through
 * the current worldSpace, so change it only while no particles live.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/time/Time.h"

#include <glm/common.hpp>

#include <random>

namespace saltmarrow {
namespace {

constexpr float kJumpDistance = 2;

// Not the game's generator: retouching an effect must not change what a seed plays like.
std::minstd_rand generator;

float Within(Vec2 range)
{
    return Lerp(range.x, range.y, static_cast<float>(generator()) / static_cast<float>(std::minstd_rand::max()));
}

float Around(float width)
{
    return Within({-width / 2, width / 2});
}

} // namespace

REGISTER_BEHAVIOUR(ParticleSystem)

void ParticleSystem::Play()
{
    // After a pause this only resumes: the burst is not repeated, and elapsed and owed are kept.
    if (std::exchange(isPaused, false))
        return;
    isEmitting = isBurstDue = true;
    elapsed = owed = 0;
}

void ParticleSystem::Emit(int count)
{
    // Particles beyond maxParticles are dropped, not made up for later.
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        const Vec3 start{Around(area.x), 0, Around(area.y)};
        // A heading of 0 gives (0, 1), up, and one of 90 degrees gives (1, 0), right.
        const float heading = (direction + Around(spread)) * kDegToRad;
        particles.push_back({.origin = worldSpace ? Object()->TransformPoint(start) : start,
                             .velocity = Vec2(std::sin(heading), std::cos(heading)) * Within(speed),
                             .lifetime = Within(lifetime),
                             .size = Within(size),
                             .angle = Within(angle),
                             .spin = Within(spin),
                             .tint = palette.empty() ? Color() : palette[generator() % palette.size()]});
    }
}

void ParticleSystem::Draw(Painter& painter, const Camera& camera) const
{
    if (!sprite)
        return;
    const float pixelScale = camera.PixelScale();
    for (const Particle& particle : particles) {
        const Vec3 origin = worldSpace ? particle.origin : ObjectUnchecked().TransformPoint(particle.origin);
        const float grown = Lerp(1.0f, growth, particle.age / particle.lifetime);
        painter.DrawParticle(sprite,
                             {camera.WorldToDrawPoint(origin) + particle.flight * kPixelsPerUnit * pixelScale,
                              Vec2(particle.size * grown * pixelScale), -particle.angle},
                             {ColorOf(particle)});
    }
}

Rect ParticleSystem::ScreenBounds(const Camera& camera) const
{
    // Inverted at first, so that the first point included sets both corners.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    const auto include = [&](Vec3 world) {
        const Vec2 point(camera.WorldToScreenPoint(world));
        low = glm::min(low, point);
        high = glm::max(high, point);
    };
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
        include(ObjectUnchecked().TransformPoint(Vec3(area.x * corner.x, 0, area.y * corner.y) / 2.0f));

    float reach = 0;
    for (const Particle& particle : particles) {
        reach = std::max(reach, Magnitude(particle.flight) * kPixelsPerUnit);
        if (worldSpace)
            include(particle.origin);
    }
    // The whole diagonal covers every angle: a 3 by 4 sprite at size 2 and growth 1 adds 5 * 2 =
    // 10. A growth below 1 counts as 1, since particles start at full size.
    reach += sprite ? Magnitude(sprite.Size()) * size.y * std::max(growth, 1.0f) : 1;
    return Rect::FromCorners(low - reach * camera.PixelScale(), high + reach * camera.PixelScale());
}

void ParticleSystem::OnEnable()
{
    // Cleared first, or Play would take this for a resume and start nothing.
    isPaused = false;
    Clear();
    Play();
}

void ParticleSystem::LateUpdate()
{
    if (isPaused)
        return;
    const float seconds = Time::EngineDelta();
    // The loss does not depend on frame length: with drag 1, two steps of 0.5 s keep as much as
    // one of 1 s, about 0.37.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept - Vec2(0, gravity * seconds);
        particle.flight += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Comes after the movement, so new particles are first drawn at their origin, with age 0.
    if (isEmitting)
        EmitDue(seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds)
{
    if (std::exchange(isBurstDue, false))
        Emit(burst);
    const float travelled = Distance(std::exchange(lastPosition, Object()->Position()), Object()->Position());
    // A rate of 30 at 60 frames a second earns 0.5 a frame, so one particle every second frame,
    // with the fraction carried over. Travel of 2 units or more in one frame is a jump and earns
    // nothing.
    owed += rate * seconds + (travelled < kJumpDistance ? ratePerDistance * travelled : 0);
    Emit(FloorToInt(owed));
    owed -= std::floor(owed);
    elapsed += seconds;
    isEmitting = duration <= 0 || elapsed < duration;
}

Color ParticleSystem::ColorOf(const Particle& particle) const
{
    const float progress = particle.age / particle.lifetime;
    Color now = Lerp(color, endColor.value_or(color), progress) * particle.tint;
    // At progress 0.8 a fadeOut of 0.4 scales alpha by 0.2 / 0.4 = 0.5. A fade of 0 fails its
    // test, so nothing is divided by 0.
    if (progress < fadeIn)
        now.a *= progress / fadeIn;
    if (1 - progress < fadeOut)
        now.a *= (1 - progress) / fadeOut;
    return now;
}

} // namespace saltmarrow
