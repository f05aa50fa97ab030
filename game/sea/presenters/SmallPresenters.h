// The small presenters that the player HUD drives.
#pragma once

#include "engine/di/Inject.h"
#include "engine/routines/Routine.h"
#include "game/sea/presenters/PooledPresenter.h"

namespace saltmarrow {

class Button;
class IGameServiceLocator;
class Image;
class Label;
class SpriteAtlasService;
struct GridObjectDataExtension;

// The panel "pirate_levelUp_dialog", which closes itself a while after the last level gained.
class PirateLevelUpViewPresenter final : public Behaviour {
public:
    Handle<Label> levelText;
    float timeVisible = 2;
    FIELDS(levelText, timeVisible)

    void SetData(int level);

private:
    Routine HideLater();

    Inject<IGameServiceLocator> serviceLocator;
    RoutineHandle hiding;
};

// The panel "pirate_level_info_ui".
class PirateLevelInfoViewPresenter final : public Behaviour {
public:
    Handle<Button> okButton;
    FIELDS(okButton)

private:
    void Awake() override;

    Inject<IGameServiceLocator> serviceLocator;
};

// A text that flies to a point of the screen. Its template is "Templates/Level/FlyingText".
class FlyingVfxViewPresenter final : public PooledPresenter {
public:
    Handle<Label> infoText;
    float flyingTime = 2;
    FIELDS(infoText, flyingTime)

    void SetData(std::string text, Vec3 destination, Action callback);
};

// Names and describes the tapped object. Its template is "Templates/Level/ObjectInfo".
class ObjectInfoViewPresenter final : public Behaviour {
public:
    Handle<Label> nameText;
    Handle<Label> descriptionText;
    Handle<Image> imageIcon;
    FIELDS(nameText, descriptionText, imageIcon)

    void SetData(const GridObjectDataExtension& data, SpriteAtlasService& atlasService);

    std::string ObjectId;
};

} // namespace saltmarrow
