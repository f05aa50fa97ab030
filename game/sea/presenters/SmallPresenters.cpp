#include "game/sea/presenters/SmallPresenters.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/time/Time.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/design/ObjectData.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/gui/SpriteAtlasService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/hud/Announcements.h"
#include "game/screens/widgets/WidgetParts.h"
#include "game/sea/logic/IGameServiceLocator.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(PirateLevelUpViewPresenter)
REGISTER_BEHAVIOUR(PirateLevelInfoViewPresenter)
REGISTER_BEHAVIOUR(FlyingVfxViewPresenter)
REGISTER_BEHAVIOUR(ObjectInfoViewPresenter)

void PirateLevelUpViewPresenter::SetData(int level)
{
    levelText->SetText(std::to_string(level));
    hiding.Stop();
    hiding = StartRoutine(HideLater());
}

Routine PirateLevelUpViewPresenter::HideLater()
{
    // The badge and a dialog's portrait would hide each other, and two banners would be drawn over each other, so
    // the badge waits out of sight while they are up, and has its whole time when they have gone. Real time, or a
    // tutorial that begins with the new level would have it stand in the way.
    float shown = 0;
    while (shown < timeVisible) {
        const bool waits = banner && IsSomethingInTheWay();
        if (banner && banner->ActiveSelf() == waits)
            banner->SetActive(!waits);
        co_await NextFrame{};
        if (!waits)
            shown += Time::RealDelta();
    }
    serviceLocator->UiService().ClosePanelView(GUIPanels::kPirateLevelUp);
}

bool PirateLevelUpViewPresenter::IsSomethingInTheWay() const
{
    const GUIService& gui = serviceLocator->UiService();
    return Announcements::IsSomeoneSpeaking(gui) || Announcements::IsMissionBannerOpen(gui);
}

void PirateLevelInfoViewPresenter::Awake()
{
    okButton->onClick.Add(this, [this] { serviceLocator->UiService().ClosePanelView(GUIPanels::kPirateLevelInfo); });
}

void FlyingVfxViewPresenter::SetData(std::string text, Vec3 destination, Action callback)
{
    infoText->SetText(std::move(text));
    Tween::Move(Object(), destination, flyingTime).OnComplete(std::move(callback));
}

void ObjectInfoViewPresenter::SetData(const GridObjectDataExtension& data, SpriteAtlasService& atlasService)
{
    ObjectId = data.objectId;
    nameText->SetText(WidgetParts::ObjectName(ObjectId));
    descriptionText->SetText(WidgetParts::ObjectDescription(ObjectId));
    imageIcon->Object()->SetActive(!data.icon.empty());
    if (!data.icon.empty())
        imageIcon->SetSprite(atlasService.GetSprite(data.icon));
}

} // namespace saltmarrow
