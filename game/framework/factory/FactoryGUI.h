#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/framework/factory/FloatingUI.h"

#include <functional>
#include <optional>

namespace saltmarrow {

class CameraService;
class DatabaseService;
class FingerSlide;
class GUIService;

// The height on the screen to which a floating text will have risen.
struct FloatingTextRise {
    ObjectRef text;
    float top = 0;
};

// Makes what floats above the panels: flying rewards, rising texts and the tutorial's fingers. An `id` is the asset id
// of a template.
class FactoryGUI final : public IInitializeSystem {
public:
    void Initialize() override;

    // None when the template has no such behaviour. Without a parent it goes on the floating layer.
    template <class T = FloatingUI>
    Handle<T> CreateFloatingUI(const std::string& id, ObjectRef parent = {})
    {
        return Take(id, parent)->GetComponent<T>();
    }

    Handle<FloatingUI> AnimateFloatingUIWorldPos(const std::string& id, Vec3 worldPos, const std::string& panelId,
                                                 const std::string& viewId, float duration);
    Handle<FloatingUI> AnimateFloatingUIWorldPos(const std::string& id, Vec3 worldPos, Vec3 targetScreenPos,
                                                 float duration);

    // The text pops up, then rises by `moveAmount` pixels and fades. An empty effect id is the plain text. It keeps
    // clear of `clearOf` too, a place of the screen such as the player's ship.
    void DisplayFloatingTextWorldPos(const std::string& message, Vec3 worldPos, const std::string& vfxId = {},
                                     float moveAmount = 100, std::optional<Rect> clearOf = std::nullopt);
    void DisplayFloatingTextScreenPos(const std::string& message, Vec3 screenPos, const std::string& vfxId,
                                      float moveAmount);

    // The plain text, as a short answer to a tap.
    // An answer to a tap, at the thing tapped: like one at the finger, it stands over the interface and whole in the
    // window, rather than fade under a card.
    void DisplayAnswerAt(const std::string& message, Vec3 worldPos);
    // `raise` lifts it further, in pixels.
    void DisplayFloatingTextAtPointer(const std::string& message, float raise = 0);

    // The ScreenPos forms below take points of the 1920 x 1080 frame.
    void EnablePointerFinger();
    void DisablePointerFinger();
    void PointFingerToUIElement(const std::string& panelId, const std::string& viewId, float angle);
    void PointFingerToWorldPos(Vec3 worldPos, float angle);
    void PointFingerToScreenPos(Vec2 point, float angle);
    // The screen point at which the pointing finger points, while it is shown.
    std::optional<Vec2> PointedAt() const;

    void EnableFingerSlide();
    void DisableSliderFinger();
    // The screen points along which the sliding finger glides, while it is shown.
    std::vector<Vec2> SlidesAlong() const;
    void SlideFingerToWorldPos(const std::vector<Vec3>& worldPoints, float angle);
    // Converts the caller's points to screen pixels in place.
    void SlideFingerToScreenPos(std::vector<Vec2>& points, float angle);

private:
    ObjectRef Take(const std::string& id, ObjectRef parent = {});
    // A text of the world fades while it stands over a panel; an answer to a tap on the interface does not.
    void ShowFloatingText(const std::string& message, Vec3 screenPos, const std::string& vfxId, float moveAmount,
                          bool isOfTheWorld, std::optional<Rect> clearOf = std::nullopt);
    Vec3 ToScreen(Vec3 worldPos) const;
    // Given where its place is on the screen now.
    void PointFinger(const std::function<Vec2()>& place, float angle);
    // Given where the points are on the screen now.
    void SlideFinger(const std::function<std::vector<Vec2>()>& screenPoints, float angle);

    Inject<DatabaseService> database;
    Inject<GUIService> guiService;
    Inject<CameraService> cameraService;
    ObjectRef fingerPointer;
    Handle<FingerSlide> fingerSlider;
    ObjectRef floatingUIParent;
    // The height on the screen to which each floating text will have risen.
    std::vector<FloatingTextRise> rises;
};

} // namespace saltmarrow
