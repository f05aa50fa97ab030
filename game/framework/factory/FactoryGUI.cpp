#include "game/framework/factory/FactoryGUI.h"

#include "engine/base/Lists.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/core/Constants.h"
#include "game/core/behaviours/FingerSlide.h"
#include "game/core/components/Components.h"
#include "game/core/components/ViewEngineComponent.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/ObjectData.h"
#include "game/core/entities/Contexts.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/core/Utils.h"
#include "game/framework/factory/FactoryPool.h"
#include "game/framework/factory/FadesUnderPanels.h"
#include "game/framework/gui/CanvasLayers.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/framework/gui/GUIService.h"

namespace saltmarrow {

namespace {

Vec2 FrameToScreen(Vec2 point)
{
    return Utils::TransformScreenPos(point, {Constants::SCREEN_WIDTH, Constants::SCREEN_HEIGHT});
}

// Only the entity's clean-up frees the text, which also cancels these tweens; so neither can touch its next use.
void PopAndRise(GameEntity entity, const VFXData& effect, float moveAmount)
{
    const ObjectRef text = entity.viewObject();
    const Handle<CanvasGroup> group = text->GetComponent<CanvasGroup>();
    const float half = effect.activeTime / 2;
    const bool isRealTime = effect.ignoreTimescale;

    group->alpha = 1;
    text->SetLocalScale(Vec3(0));
    Tween::Scale(text, Vec3(1), half).SetEase(Ease::OutBack).IgnoreTimeScale(isRealTime).OnComplete([=] {
        Tween::Value(text, 1, 0, half, [group](float alpha) { group->alpha = alpha; }).IgnoreTimeScale(isRealTime);
        Tween::Move(text, text->Position() + kUp * moveAmount, half).IgnoreTimeScale(isRealTime).OnComplete([entity] {
            if (entity)
                entity.Destroy();
        });
    });
}

// Screen pixels for units of the 1920 x 1080 frame.
float Units(float amount)
{
    return amount * Screen::Height() / Constants::SCREEN_HEIGHT;
}

std::optional<Rect> BoundsOf(const SceneObject& branch)
{
    const std::vector<Rect> boxes = DrawnBoxes(branch);
    if (boxes.empty())
        return std::nullopt;
    return BoundsOf(boxes);
}

// What a new floating text must not stand on: the texts that still float, up to where they will have risen, and for a
// text of the world those of the objects' widgets. An answer to a tap on a panel stands by the finger.
std::vector<Rect> TextsBeside(ObjectRef text, bool isOfTheWorld, const std::vector<FloatingTextRise>& rises)
{
    std::vector<Rect> taken;
    const auto addTextsOf = [&](const SceneObject& branch) {
        for (const Handle<Label>& label : branch.GetComponentsInChildren<Label>()) {
            if (const std::optional<Rect> there =
                    label->IsActiveAndEnabled() ? BoundsOf(*label->Object()) : std::nullopt)
                taken.push_back(*there);
        }
    };
    // The others that float are measured whole, plates too, and at their full size, as they pop up.
    for (SceneObject* other : text->Parent()->ChildList()) {
        if (other == &*text || !other->ActiveSelf())
            continue;
        const Vec3 scale = other->LocalScale();
        other->SetLocalScale(Vec3(1));
        if (std::optional<Rect> there = BoundsOf(*other)) {
            // One that has yet to rise would rise into a text put above it now.
            if (const FloatingTextRise* rise = FindIf(rises, [&](const auto& known) { return &*known.text == other; }))
                there->height += std::max(rise->top - other->Position().y, 0.0f);
            taken.push_back(*there);
        }
        other->SetLocalScale(scale);
    }
    const ObjectRef canvas = text->Parent()->Parent();
    const ObjectRef widgets = isOfTheWorld && canvas ? canvas->Find(kWidgetLayer) : ObjectRef();
    if (widgets)
        addTextsOf(*widgets);
    return taken;
}

// Where the text is whole on the screen and clear of other texts all the way up that it rises, as near the wanted
// point as that allows: it goes in from the edges, and above another that stands there or in its way, such as a
// ship's name. It is measured at its full size.
Vec3 PlaceClear(ObjectRef text, Vec3 screenPos, bool isOfTheWorld, const std::vector<FloatingTextRise>& rises,
                float rise, std::optional<Rect> clearOf)
{
    constexpr int kMostStacked = 4;
    // The level, the purses and the place's name, in units of the 1920 x 1080 frame.
    constexpr float kBarsHeight = 170;
    text->SetLocalScale(Vec3(1));
    if (const Handle<CanvasGroup> group = text->GetComponent<CanvasGroup>())
        group->alpha = 1;
    text->SetPosition(screenPos);
    Layout::Rebuild(text);
    const std::optional<Rect> bounds = BoundsOf(*text);
    if (!bounds)
        return screenPos;
    // It pops up a tenth larger than it stands, about its middle.
    constexpr float kOvershoot = 0.1f;
    const float margin = Units(16) + bounds->width * kOvershoot / 2;
    Vec2 shift(std::max(margin - bounds->x, 0.0f) - std::max(bounds->Max().x - (Screen::Width() - margin), 0.0f), 0);
    std::vector<Rect> taken = TextsBeside(text, isOfTheWorld, rises);
    if (clearOf)
        taken.push_back(*clearOf);
    for (int stacked = 0; stacked < kMostStacked; ++stacked) {
        const Rect placed{bounds->x + shift.x, bounds->y + shift.y, bounds->width,
                          bounds->height + std::max(rise, 0.0f)};
        const Rect* below = FindIf(taken, [&](const Rect& there) { return there.Overlaps(placed); });
        if (!below)
            break;
        shift.y += below->Max().y + Units(4) - placed.y;
    }
    // An answer stands whole inside the window, and below the bars at its top all the way up it rises. A text of the
    // world rises past what it must keep clear of instead.
    if (!isOfTheWorld) {
        const float highest = Screen::Height() - Units(kBarsHeight) - std::max(rise, 0.0f);
        shift.y -= std::max(bounds->Max().y + shift.y - highest, 0.0f);
        shift.y += std::max(Units(16) - (bounds->y + shift.y), 0.0f);
    }
    return screenPos + Vec3(shift, 0);
}

} // namespace

void FactoryGUI::Initialize()
{
    floatingUIParent = SceneObject::CreateUI(std::string(kFloatingLayer), guiService->Canvas());
}

ObjectRef FactoryGUI::Take(const std::string& id, ObjectRef parent)
{
    return FactoryPool::GetPooled(database->GetAssetPath(id), parent ? parent : floatingUIParent);
}

Vec3 FactoryGUI::ToScreen(Vec3 worldPos) const
{
    return cameraService->activeCamera()->WorldToScreenPoint(worldPos);
}

Handle<FloatingUI> FactoryGUI::AnimateFloatingUIWorldPos(const std::string& id, Vec3 worldPos,
                                                         const std::string& panelId, const std::string& viewId,
                                                         float duration)
{
    const Vec3 from = ToScreen(worldPos);
    const Handle<FloatingUI> element = CreateFloatingUI(id);
    element->Move(from, *guiService, panelId, viewId, duration);
    return element;
}

Handle<FloatingUI> FactoryGUI::AnimateFloatingUIWorldPos(const std::string& id, Vec3 worldPos, Vec3 targetScreenPos,
                                                         float duration)
{
    const Vec3 from = ToScreen(worldPos);
    const Handle<FloatingUI> element = CreateFloatingUI(id);
    element->Move(from, targetScreenPos, duration);
    return element;
}

void FactoryGUI::DisplayFloatingTextWorldPos(const std::string& message, Vec3 worldPos, const std::string& vfxId,
                                             float moveAmount, std::optional<Rect> clearOf)
{
    ShowFloatingText(message, ToScreen(worldPos), vfxId, moveAmount, true, clearOf);
}

void FactoryGUI::DisplayFloatingTextAtPointer(const std::string& message, float raise)
{
    constexpr float kRise = 100;
    // Above the finger that tapped, in units of the 1920 x 1080 frame.
    constexpr float kAboveFinger = 90;
    const Vec2 place =
        Input::PointerPosition() + Vec2(0, raise + kAboveFinger * Screen::Height() / Constants::SCREEN_HEIGHT);
    // An answer to a tap on a panel stands over that panel.
    ShowFloatingText(message, Vec3(place, 0), "", kRise, false);
}

void FactoryGUI::DisplayAnswerAt(const std::string& message, Vec3 worldPos)
{
    constexpr float kRise = 100;
    ShowFloatingText(message, ToScreen(worldPos), "", kRise, false);
}

void FactoryGUI::DisplayFloatingTextScreenPos(const std::string& message, Vec3 screenPos, const std::string& vfxId,
                                              float moveAmount)
{
    ShowFloatingText(message, screenPos, vfxId, moveAmount, true);
}

void FactoryGUI::ShowFloatingText(const std::string& message, Vec3 screenPos, const std::string& vfxId,
                                  float moveAmount, bool isOfTheWorld, std::optional<Rect> clearOf)
{
    const Ptr<const VFXData> effect =
        database->Get<VFXData>(vfxId.empty() ? Constants::DB_KEY_FLOATING_TEXT_VFX : vfxId);
    const ObjectRef text = Take(effect->prefab);
    Tween::Cancel(text, true);
    for (Handle<Label> label : text->GetComponentsInChildren<Label>(true))
        label->SetText(message);
    const Vec3 placed = PlaceClear(text, screenPos, isOfTheWorld, rises, moveAmount, clearOf);
    text->SetPosition(placed);
    std::erase_if(rises, [&](const FloatingTextRise& rise) {
        return !rise.text || !rise.text->ActiveSelf() || rise.text == text;
    });
    rises.push_back({text, placed.y + moveAmount});
    for (Handle<FadesUnderPanels> fade : text->GetComponentsInChildren<FadesUnderPanels>(true))
        fade->SetEnabled(isOfTheWorld);

    const GameEntity entity = CreateEntity();
    entity.AddAutoDestroy({effect->activeTime, effect->ignoreTimescale});
    entity.AddView({text, text, text->GetComponent<ViewEngineComponent>()});
    PopAndRise(entity, *effect, moveAmount);
}

void FactoryGUI::EnablePointerFinger()
{
    if (!fingerPointer)
        fingerPointer = Take("finger_pointer");
}

void FactoryGUI::DisablePointerFinger()
{
    if (const ObjectRef finger = std::exchange(fingerPointer, nullptr))
        finger->SetActive(false);
}

// The pointing finger keeps to its place as the view or the window changes, so that it shows the thing itself.
void FactoryGUI::PointFingerToUIElement(const std::string& panelId, const std::string& viewId, float angle)
{
    const ObjectRef view = guiService->GetPanelView(panelId)->ViewObject(viewId);
    const auto top = [](const SceneObject& object) {
        const Rect onScreen = object.Rect().WorldRect();
        return Vec2(onScreen.Center().x, onScreen.Max().y);
    };
    PointFinger(
        [view, top, last = top(*view)]() mutable {
            if (view)
                last = top(*view);
            return last;
        },
        angle);
}

void FactoryGUI::PointFingerToWorldPos(Vec3 worldPos, float angle)
{
    PointFinger(
        [this, worldPos, last = Vec2(ToScreen(worldPos))]() mutable {
            if (cameraService->activeCamera())
                last = ToScreen(worldPos);
            return last;
        },
        angle);
}

void FactoryGUI::PointFingerToScreenPos(Vec2 point, float angle)
{
    PointFinger([point] { return FrameToScreen(point); }, angle);
}

std::optional<Vec2> FactoryGUI::PointedAt() const
{
    if (!fingerPointer || !fingerPointer->ActiveInHierarchy())
        return std::nullopt;
    return Vec2(fingerPointer->Position());
}

void FactoryGUI::PointFinger(const std::function<Vec2()>& place, float angle)
{
    EnablePointerFinger();
    fingerPointer->GetComponent<FingerPoint>()->PointAt(place);
    fingerPointer->SetLocalEulerAngles({0, 0, angle});
}

void FactoryGUI::EnableFingerSlide()
{
    if (!fingerSlider)
        fingerSlider = CreateFloatingUI<FingerSlide>("finger_slider");
}

std::vector<Vec2> FactoryGUI::SlidesAlong() const
{
    if (!fingerSlider || !fingerSlider->Object()->ActiveInHierarchy())
        return {};
    return fingerSlider->Points();
}

void FactoryGUI::DisableSliderFinger()
{
    if (const Handle<FingerSlide> finger = std::exchange(fingerSlider, nullptr)) {
        finger->CancelAnimation();
        finger->Object()->SetActive(false);
    }
}

// The finger follows the points as the view or the window changes, so that it shows the things themselves.
void FactoryGUI::SlideFingerToWorldPos(const std::vector<Vec3>& worldPoints, float angle)
{
    SlideFinger(
        [this, worldPoints] {
            std::vector<Vec2> points;
            for (Vec3 point : cameraService->activeCamera() ? worldPoints : std::vector<Vec3>())
                points.push_back(ToScreen(point));
            return points;
        },
        angle);
}

void FactoryGUI::SlideFingerToScreenPos(std::vector<Vec2>& points, float angle)
{
    if (points.empty())
        return;
    const std::vector<Vec2> inFrame = points;
    std::ranges::transform(points, points.begin(), FrameToScreen);
    SlideFinger(
        [inFrame] {
            std::vector<Vec2> onScreen(inFrame.size());
            std::ranges::transform(inFrame, onScreen.begin(), FrameToScreen);
            return onScreen;
        },
        angle);
}

void FactoryGUI::SlideFinger(const std::function<std::vector<Vec2>()>& screenPoints, float angle)
{
    EnableFingerSlide();
    fingerSlider->Slide(screenPoints(), screenPoints);
    fingerSlider->Object()->SetLocalEulerAngles({0, 0, angle});
}

} // namespace saltmarrow
