// Words that sail the player's ship by real touches on the joystick, and facts about the ship.
#include "engine/input/InputFeed.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/LevelData.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/sea/ships/Afloat.h"
#include "tools/driver/Fingers.h"
#include "tools/driver/Game.h"
#include "tools/driver/Session.h"
#include "tools/driver/words/Sailing.h"

#include <algorithm>

namespace saltmarrow::driver {
namespace {

constexpr float kDefaultLimitSeconds = 90;
constexpr float kArrivalDistance = 1.5f;
constexpr float kGunRange = 4.5f;
constexpr float kHarbourDistance = 6; // from an island's centre
constexpr float kBowOnDegrees = 40;

GameEntity Ship()
{
    return GameSystem<SceneSystem>().GetPlayerShip();
}

GameEntity RequireShip()
{
    if (!Ship())
        Fail("the player's ship is not at sea");
    return Ship();
}

// What has been collected and is flying aboard no longer counts.
GameEntity Nearest(const std::string& id)
{
    std::vector<GameEntity> objects = ObjectsWithId(id);
    std::erase_if(objects, [](GameEntity object) { return !object.hasZoneObject(); });
    if (objects.empty())
        Fail("there is no '{}' at sea", id);
    return std::ranges::min(objects, {},
                            [ship = RequireShip()](GameEntity object) { return SqrDistance(ship, object); });
}

GameEntity Nearest(Arguments& arguments)
{
    return Nearest(arguments.Text("an object id"));
}

// Where the thumb goes down: below the ship, or the nearest place that is clear of the interface, since a drag that
// begins on a button or a bubble does not steer.
Vec2 ThumbPlace(float reach)
{
    const Vec2 wish = Screen::Size() * Vec2(0.5f, 0.42f);
    std::vector<Vec2> places;
    for (float x = 0.2f; x <= 0.8f; x += 0.05f) {
        for (float y = 0.25f; y <= 0.65f; y += 0.05f)
            places.push_back(Screen::Size() * Vec2(x, y));
    }
    std::ranges::stable_sort(places, {}, [&](Vec2 place) { return Distance(place, wish); });
    // The drag begins a little way from where the thumb went down, in whichever direction the course lies.
    const auto isClear = [&](Vec2 place) {
        for (float degrees = 0; degrees < 360; degrees += 45) {
            const Vec2 way{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
            if (!IsOnScreen(place + way * reach))
                return false;
            for (float share : {0.25f, 0.5f}) {
                if (!ObstacleTo(Target{place + way * reach * share}).empty())
                    return false;
            }
        }
        return ObstacleTo(Target{place}).empty();
    };
    const auto place = std::ranges::find_if(places, isClear);
    return place == places.end() ? wish : *place;
}

// A thumb on the joystick.
class Helm {
public:
    explicit Helm(Session& session) : session(session), ship(RequireShip()) {}

    // Steers along `course` until `isOver`, and lets go. It also ends when the ship is gone or something stops the
    // game. A ship that gets nowhere for a while is pressed against land or another hull: unless `holdsOn` says that
    // it is meant to be, it turns away for a moment, as a person would, and then tries its course again.
    void Sail(
        float limitSeconds, const std::function<Vec3()>& course, const std::function<bool()>& isOver,
        const std::function<bool()>& holdsOn = [] { return false; })
    {
        constexpr float kStallSeconds = 3, kStallDistance = 0.5f, kTurnAwaySeconds = 2;
        const auto hasEnded = [&] { return !ship || GameTimeSystem::TimeStopped() || isOver(); };
        // The thumb stays inside the joystick's ring, which a thumb beyond it would drag along, and the ship would
        // then follow the ring's new centre rather than the course.
        const float reach = 0.9f * GameSystem<DataProviderSystem>().GetGameConfig()->joystickRadius * Screen::Height() /
                            Constants::SCREEN_HEIGHT;
        const Vec2 center = ThumbPlace(reach);
        Vec3 stallPlace = ship.position(), awayHeading{0};
        double stallSince = Time::RealNow(), awayUntil = 0;
        const auto nextHeading = [&] {
            const Vec3 wanted = Normalized(course());
            const double now = Time::RealNow();
            if (now < awayUntil)
                return awayHeading;
            if (holdsOn() || Distance(ship.position(), stallPlace) > kStallDistance) {
                stallPlace = ship.position();
                stallSince = now;
            } else if (now - stallSince > kStallSeconds) {
                awayHeading = -wanted;
                awayUntil = now + kTurnAwaySeconds;
                stallSince = awayUntil;
                return awayHeading;
            }
            return wanted;
        };
        Press(session, center);
        const bool isInTime = session.StepUntil(
            [&] {
                if (hasEnded())
                    return true;
                const Vec3 heading = nextHeading();
                finger = Swing(finger, heading, reach);
                InputFeed::FingerMove(0, center + Vec2(finger.x, finger.z));
                return false;
            },
            limitSeconds);
        Release(session);
        if (!isInTime)
            Fail("the ship is still under way, at world {:.1f} {:.1f}", ship.xPosition(), ship.zPosition());
    }

    // The thumb goes out from the joystick's centre along the heading, and then round its ring the short way to a new
    // one, never across the centre, so that the ship turns the way the course does.
    static Vec3 Swing(Vec3 finger, Vec3 heading, float reach)
    {
        constexpr float kMostDegrees = 45; // in a frame
        const float out = Magnitude(finger);
        if (out < 0.99f * reach)
            return Normalized(heading) * std::min(out + reach / 4, reach);
        return AngleAxis(std::clamp(SignedAngle(finger, heading, kUp), -kMostDegrees, kMostDegrees), kUp) * finger;
    }

    // The open heading nearest to the way to `goal`, looked along only as far as the goal.
    Vec3 CourseTo(Vec3 goal, GameEntity destination = {})
    {
        const Vec3 straight = goal - ship.position();
        return OpenHeading(straight, Magnitude(straight), destination);
    }

    // The open heading nearest to `way`, for a ship that goes on along it.
    Vec3 CourseAlong(Vec3 way) { return OpenHeading(way, std::numeric_limits<float>::max(), {}); }

    float DistanceTo(Vec3 point) const { return Distance(ship.position(), point); }

    Session& session;
    const GameEntity ship;

private:
    static constexpr float kLookAhead = 7, kClearance = 1.3f;

    // It keeps to one side of an obstacle, so as not to dither.
    Vec3 OpenHeading(Vec3 straight, float reach, GameEntity destination)
    {
        for (float degrees = 0; degrees <= 120; degrees += 15) {
            for (float turn : {side, degrees <= 60 && isDetouring ? side : -side}) {
                const Vec3 heading = AngleAxis(degrees * turn, kUp) * straight;
                if (IsOpen(Normalized(heading), reach, destination)) {
                    side = turn;
                    isDetouring = degrees > 0;
                    return heading;
                }
            }
        }
        return straight;
    }

    // Clear of land, and of the shores of islands where a bow that points in takes the ship ashore, other than the one
    // it is bound for.
    bool IsOpen(Vec3 heading, float reach, GameEntity destination) const
    {
        const LayerMask land = LayerMask::Of({Constants::LAYER_MASK_ZONE_ISLAND, Constants::LAYER_MASK_INVISIBLE_WALL});
        const float farthest = std::min(kLookAhead, reach - kClearance);
        for (float ahead = 1.5f; ahead < farthest; ++ahead) {
            for (const auto& obstacle : Physics::OverlapSphere(ship.position() + heading * ahead, kClearance, land))
                if (!destination || obstacle->Object() != destination.viewObject())
                    return false;
        }
        // Short of the goal, a ship let go still runs on for a while.
        const ZoneObjectStatsComponent& stats = ship.zoneObjectStats();
        const float runOn = 1 + Squared(stats.currentVelocity) / std::max(stats.acceleration, 1.0f);
        for (float ahead = 0; ahead < std::max(farthest, runOn); ++ahead) {
            if (IsBowOn(ship.position() + heading * ahead, heading, destination))
                return false;
        }
        return !TurnsBowOn(heading, destination);
    }

    // Whether a bow along `way` at that point would point at a harbour close by.
    bool IsBowOn(Vec3 point, Vec3 way, GameEntity destination) const
    {
        return std::ranges::any_of(harbour.islands, [&](GameEntity island) {
            const Vec3 toIsland = (island.position() - point) * Vec3(1, 0, 1);
            return island.hasView() && island != destination && Magnitude(toIsland) < harbour.reach &&
                   Angle(way, toIsland) < harbour.bowOnDegrees;
        });
    }

    // Whether the bow, as the ship turns the short way round to `heading` and goes on meanwhile, would sweep across a
    // harbour close by. A bow that points at one already may turn out of it.
    bool TurnsBowOn(Vec3 heading, GameEntity destination) const
    {
        constexpr float kStepDegrees = 10;
        const ZoneObjectStatsComponent& stats = ship.zoneObjectStats();
        const float stepLength = stats.currentVelocity * kStepDegrees / std::max(stats.maxTurnSpeed, 1.0f);
        const Vec3 bow = Normalized(-ship.transform().Right() * Vec3(1, 0, 1));
        const float turn = SignedAngle(bow, heading, kUp);
        Vec3 point = ship.position();
        bool isClear = !IsBowOn(point, bow, destination);
        for (float degrees = kStepDegrees; degrees < std::abs(turn); degrees += kStepDegrees) {
            const Vec3 way = AngleAxis(std::copysign(degrees, turn), kUp) * bow;
            point += way * stepLength;
            const bool isOn = IsBowOn(point, way, destination);
            if (isOn && isClear)
                return true;
            isClear = isClear || !isOn;
        }
        return false;
    }

    // The islands that let in a ship which points its bow at them close by, with a margin for a bow that lags behind
    // the helm.
    struct Harbours {
        Harbours()
        {
            DataProviderSystem& facts = GameSystem<DataProviderSystem>();
            reach = facts.GetGameConfig()->minIslandAutoEntranceDistance + 1;
            bowOnDegrees = 180 - facts.GetGameConfig()->islandAutoEntranceAngle + 35;
            for (GameEntity object : Entities(GameMatcher::ZoneObject)) {
                if (!object.hasObjectIdentity())
                    continue;
                const auto level = facts.GetLevelDetailsFromZoneObjectId(object.objectId());
                if (level && !level->isShip)
                    islands.push_back(object);
            }
        }
        std::vector<GameEntity> islands;
        float reach = 0, bowOnDegrees = 0;
    } harbour;

    Vec3 finger{0}; // from the joystick's centre
    float side = 1;
    bool isDetouring = false;
};

float Limit(Arguments& arguments)
{
    return arguments.Accept("within") ? arguments.Seconds() : kDefaultLimitSeconds;
}

std::function<bool()> After(float seconds)
{
    return [end = Time::RealNow() + seconds] { return Time::RealNow() >= end; };
}

Vec3 GroundPoint(Arguments& arguments)
{
    const float x = arguments.Number("x");
    return {x, 0, arguments.Number("z")};
}

void Steer(Session& session, Arguments& arguments)
{
    const Vec3 heading = GroundPoint(arguments);
    arguments.Require("for");
    const float seconds = arguments.Seconds();
    Helm(session).Sail(
        seconds + 1, [&] { return heading; }, After(seconds), [] { return true; });
}

void SailTo(Session& session, Arguments& arguments)
{
    const GameEntity object = arguments.Accept("world") ? GameEntity() : Nearest(arguments);
    const bool followsObject = object.isEnabled();
    Vec3 goal = followsObject ? object.position() : GroundPoint(arguments);
    const float near = arguments.Accept("near") ? arguments.Number("a distance") : kArrivalDistance;

    Helm helm(session);
    helm.Sail(
        Limit(arguments), [&] { return helm.CourseTo(goal, object); },
        [&] {
            if (object)
                goal = object.position();
            return helm.DistanceTo(goal) < near || (followsObject && !object);
        });
}

void ChaseWord(Session& session, Arguments& arguments)
{
    const std::string id = arguments.Text("an object id");
    const float forSeconds = arguments.Accept("for") ? arguments.Seconds() : std::numeric_limits<float>::max();
    Chase(session, id, Limit(arguments), forSeconds);
}

void DockAtWord(Session& session, Arguments& arguments)
{
    const std::string id = arguments.Text("an object id");
    DockAt(session, id, Limit(arguments));
}

std::string ShipFact(Session&, Arguments& arguments)
{
    const GameEntity ship = RequireShip();
    const ZoneObjectStatsComponent& stats = ship.zoneObjectStats();
    const std::map<std::string, float> values = {
        {"x", ship.xPosition()}, {"z", ship.zPosition()}, {"hp", stats.hp}, {"speed", stats.currentVelocity}};
    const auto value = values.find(arguments.Text("x, z, hp or speed"));
    if (value == values.end())
        Fail("a ship has x, z, hp and speed");
    return fmt::format("{:.2f}", value->second);
}

const bool addedWords = Add<Word>({
    {"steer", "EAST NORTH for TIME", "holds the joystick in that direction", Steer},
    {"sail-to", "ID|world X Z [near DISTANCE] [within TIME]", "steers round the land to the nearest such object",
     SailTo},
    {"chase", "ID [for TIME] [within TIME]", "follows the nearest such object until it is sunk, caught or collected",
     ChaseWord},
    {"dock-at", "ID [within TIME]", "heads for an island until the ship enters it or is asked something", DockAtWord},
});

const bool addedFacts = Add<Fact>({
    {"afloat", "", "whether the player's ship is at sea", [](Session&, Arguments&) { return Say(Ship().isEnabled()); }},
    {"ship", "x|z|hp|speed", "of the player's ship at sea", ShipFact},
    {"distance-to", "ID", "from the player's ship to the nearest such object",
     [](Session&, Arguments& arguments) {
         return Say(Distance(RequireShip().position(), Nearest(arguments).position()));
     }},
    {"under-attack", "", "whether a ship is fighting the player's",
     [](Session&, Arguments&) { return Say(GameSystem<SceneSystem>().IsPlayerShipUnderAttack()); }},
});

} // namespace

void Chase(Session& session, const std::string& objectId, float limitSeconds, float forSeconds)
{
    const GameEntity prey = Nearest(objectId);
    Helm helm(session);
    const auto course = [&] {
        const Vec3 toPrey = prey.position() - helm.ship.position();
        const bool isInGunRange = prey.isDamageable() && Magnitude(toPrey) < kGunRange;
        return isInGunRange ? helm.CourseAlong(Cross(kUp, toPrey)) : helm.CourseTo(prey.position());
    };
    const auto isTimeUp = After(forSeconds);
    helm.Sail(limitSeconds, course, [&] { return !prey.hasZoneObject() || isTimeUp(); });
}

void DockAt(Session& session, const std::string& islandId, float limitSeconds)
{
    const GameEntity island = Nearest(islandId);
    Helm helm(session);
    const auto course = [&] {
        const Vec3 shore = island.position();
        return helm.DistanceTo(shore) < kHarbourDistance ? shore - helm.ship.position() : helm.CourseTo(shore, island);
    };
    // At the shore a bow that points at the island is pressed against it until the ship is let in; a ship that lies
    // wedged beside it with its bow elsewhere first gets free.
    const auto pointsAtIsland = [&] {
        const Vec3 toIsland = (island.position() - helm.ship.position()) * Vec3(1, 0, 1);
        return helm.DistanceTo(island.position()) < kHarbourDistance &&
               Angle(toIsland, -helm.ship.transform().Right()) < kBowOnDegrees;
    };
    helm.Sail(
        limitSeconds, course, [&] { return !island; }, pointsAtIsland);
}

} // namespace saltmarrow::driver
