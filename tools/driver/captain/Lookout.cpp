#include "tools/driver/captain/Lookout.h"

#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "game/core/components/Components.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/camera/CameraService.h"
#include "game/islands/grid/GridService.h"
#include "tools/driver/Fingers.h"
#include "tools/driver/Game.h"
#include "tools/driver/Session.h"

namespace saltmarrow::driver {
namespace {

constexpr int kMostStrokes = 4;
// In fractions of the screen.
constexpr float kNearEnough = 0.06f;
const Vec2 kClearOfHud{0.36f, 0.3f}; // from the middle

Vec2 FromMiddle(Vec3 point)
{
    return Vec2(Camera::Active()->WorldToViewportPoint({point.x, 0, point.z})) - Vec2(0.5f);
}

bool IsInView(Vec3 point)
{
    const Vec2 offset = FromMiddle(point);
    return std::abs(offset.x) < kClearOfHud.x && std::abs(offset.y) < kClearOfHud.y;
}

void AwaitCamera(Session& session)
{
    const CameraService& camera = GameSystem<CameraService>();
    session.StepUntil([&] { return !camera.isTweening; }, 2);
}

// Drags the ground by that many pixels, or as far as the screen allows.
void Stroke(Session& session, Vec2 way)
{
    const Vec2 heading = way / Distance(way, Vec2(0));
    const Vec2 lead = heading * (Screen::Height() / 20.0f); // the ground follows from there on
    // The finger must still be over bare ground where the game takes its move for a drag, or the view stays put.
    const std::optional<Vec2> spot = FindSpotNear((Screen::Size() - way) / 2.0f, [&](Vec2 spot) {
        return IsBare(spot) && IsBare(spot + lead / 2.0f) && IsBare(spot + lead);
    });
    if (!spot)
        return;
    const Vec2 start = *spot + lead;
    const Vec2 end = glm::clamp(start + way, Vec2(2), Screen::Size() - Vec2(2));
    Press(session, *spot);
    MoveTo(session, start, 0);
    MoveTo(session, end, 0.2f);
    MoveTo(session, end + heading * 0.05f, 0); // the camera glides on at the speed of the last move
    Release(session);
}

void ZoomOut(Session& session)
{
    const float wide = Screen::Height() / 2.0f;
    const auto isClear = [&](Vec2 center) {
        return IsBare(center - Vec2(wide / 2, 0)) && IsBare(center + Vec2(wide / 2, 0));
    };
    if (const std::optional<Vec2> center = FindSpotNear(Screen::Size() / 2.0f, isClear)) {
        Pinch(session, *center, wide, wide / 3);
        session.StepSeconds(0.6f); // it springs back from beyond its limit
    }
}

} // namespace

bool IsBare(Vec2 spot)
{
    if (!ObstacleTo(Target{spot}).empty() || Physics::Pick(*Camera::Active(), spot))
        return false;
    const GameEntity cell = GameSystem<GridService>().GetCell(GameUtils::GetPlaneTouchPos(spot, Camera::Active()));
    return !cell || !cell.cell().occupant;
}

std::optional<Vec2> FindSpotNear(Vec2 wish, const std::function<bool(Vec2)>& suits)
{
    constexpr int kDivisions = 12;
    std::vector<Vec2> spots;
    for (int x = 1; x < kDivisions; ++x) {
        for (int y = 1; y < kDivisions; ++y)
            spots.push_back(Screen::Size() * Vec2(x, y) / float(kDivisions));
    }
    std::ranges::stable_sort(spots, {}, [&](Vec2 spot) { return Distance(spot, wish); });
    const auto spot = std::ranges::find_if(spots, suits);
    return spot == spots.end() ? std::nullopt : std::optional(*spot);
}

void PanTo(Session& session, Vec3 point, Vec2 fromMiddle)
{
    AwaitCamera(session);
    for (int strokes = 0; strokes < kMostStrokes; ++strokes) {
        const Vec2 offset = FromMiddle(point) - fromMiddle;
        if (Distance(offset, Vec2(0)) < kNearEnough)
            return;
        Stroke(session, -offset * Screen::Size());
    }
}

void BringIntoView(Session& session, Vec3 from, Vec3 to)
{
    const auto areInView = [&] { return IsInView(from) && IsInView(to); };
    AwaitCamera(session);
    if (!areInView())
        PanTo(session, (from + to) / 2.0f);
    if (!areInView()) {
        ZoomOut(session);
        PanTo(session, (from + to) / 2.0f);
    }
}

} // namespace saltmarrow::driver
