#include "game/sea/presenters/ShipNameInView.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/hud/HUD_Object.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(ShipNameInView)

void ShipNameInView::Awake()
{
    restingPosition = Object()->Rect().AnchoredPosition();
}

void ShipNameInView::LateUpdate()
{
    const Handle<Label> label = Object()->GetComponent<Label>();
    const Handle<HUD_Object> hud = Object()->GetComponentInParent<HUD_Object>();
    const Handle<Camera> camera = Camera::Active();
    if (!label || !hud || !camera || !hud->entity.hasView())
        return;
    const Rect window{0, 0, float(Screen::Width()), float(Screen::Height())};
    const std::optional<Rect> ship = GameUtils::GetScreenPicture(hud->entity.viewObject(), *camera);
    RectTransform& rect = Object()->Rect();
    const float unit = Screen::Height() / Constants::SCREEN_HEIGHT;
    const Vec2 shown = rect.AnchoredPosition();
    // From where the name stands now back to where its ship puts it, and on from there to inside the window.
    float shift = (restingPosition.x - shown.x) * unit;
    const Rect glyphs = label->GlyphBounds();
    if (!glyphs.IsEmpty()) {
        const float room = margin * unit;
        shift +=
            std::max(room - (glyphs.x + shift), 0.0f) - std::max(glyphs.Max().x + shift - (window.width - room), 0.0f);
    }
    if (std::abs(shift) > 0.01f)
        rect.SetAnchoredPosition(Vec2(shown.x + shift / unit, shown.y));
    // Above or below the window it would be cut across its letters, and beside it it would name nothing in sight.
    const bool isWhole = glyphs.IsEmpty() || (glyphs.y >= 0 && glyphs.Max().y <= window.height);
    const bool isShown = ship && ship->Overlaps(window) && isWhole;
    if (label->Enabled() != isShown)
        label->SetEnabled(isShown);
}

} // namespace saltmarrow
