/*
 * Fills in small panels and pooled texts from the data handed to them. The two level panels close
 * themselves through the UI service, one after a delay and the other on its button, while the
 * flying text leaves what follows its arrival to the caller's callback.
 */
#include "game/sea/presenters/SmallPresenters.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/design/ObjectData.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/gui/SpriteAtlasService.h"
#include "game/screens/GUIPanels.h"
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
    // Restarts the countdown: with timeVisible at 2, a second level gained one second after the
    // first closes the panel at 3 seconds, not 2.
    hiding.Stop();
    hiding = StartRoutine(HideLater());
}

// Real time, or a tutorial that begins with the new level would keep it up.
Routine PirateLevelUpViewPresenter::HideLater()
{
    co_await WaitRealSeconds{timeVisible};
    serviceLocator->UiService().ClosePanelView(GUIPanels::kPirateLevelUp);
}

void PirateLevelInfoViewPresenter::Awake()
{
    okButton->onClick.Add(this, [this] { serviceLocator->UiService().ClosePanelView(GUIPanels::kPirateLevelInfo); });
}

void FlyingVfxViewPresenter::SetData(std::string text, Vec3 destination, Action callback)
{
    infoText->SetText(std::move(text));
    // The callback runs on arrival; the text does not return itself to its pool.
    Tween::Move(Object(), destination, flyingTime).OnComplete(std::move(callback));
}

void ObjectInfoViewPresenter::SetData(const GridObjectDataExtension& data, SpriteAtlasService& atlasService)
{
    ObjectId = data.objectId;
    nameText->SetText(WidgetParts::ObjectName(ObjectId));
    descriptionText->SetText(WidgetParts::ObjectDescription(ObjectId));
    // Set both ways, so that an object with an icon shows it again after one without.
    imageIcon->Object()->SetActive(!data.icon.empty());
    if (!data.icon.empty())
        imageIcon->SetSprite(atlasService.GetSprite(data.icon));
}

} // namespace saltmarrow
