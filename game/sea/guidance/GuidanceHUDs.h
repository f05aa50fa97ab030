// The widgets of the path marker and of the points of interest.
#pragma once

#include "engine/di/Inject.h"
#include "game/framework/hud/HUD_Object.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace saltmarrow {

class CameraService;
class CanvasGroup;
class DataProviderSystem;
class DatabaseService;
class Image;
class Label;
class SceneSystem;
class SpriteAtlasService;

// Tells how far away a path marker's target is, while that is out of sight. It keeps off what the player may want to
// see or touch: the player's ship, the target, the things the story's step asks for, what the ship can pick up, the
// other widgets, such as signs and bubbles, and the bars and panels under which it would fade. Its place is then the
// nearest clear one along the way, or failing that beside the way.
class MarkerPathDistanceHUD final : public HUD_Object {
public:
    Handle<Label> distanceText;

    FIELDS_AFTER(HUD_Object, distanceText)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;

private:
    void KeepOffWhatMatters(GameEntity from, GameEntity target);
    // The pictures on the screen that the label keeps off, with or without the other widgets.
    std::vector<Rect> WhatMatters(GameEntity from, GameEntity target, bool withWidgets);
    bool CanBePickedUp(const std::string& objectId);

    Inject<CameraService> cameraService;
    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    std::unordered_map<std::string, bool> canBePickedUp; // by object id
    // Where it was last placed: how far out along the way from where it rests, and to which side, in its heights.
    float placedOut = 0;
    float placedSide = 0;
    int framesToNextPlacing = 0;
    Vec2 seenSize{0}; // on the screen
};

// Shows what kind of ship lies in a direction, the fainter the farther it is.
class PointOfInterestHUD final : public HUD_Object {
public:
    ObjectRef emptyObjectImage;
    Handle<Image> iconImage;
    ObjectRef pin; // at rest it points up, away from a player's ship below it
    Handle<CanvasGroup> canvasGroup;

    FIELDS_AFTER(HUD_Object, emptyObjectImage, iconImage, pin, canvasGroup)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;

private:
    void Awake() override;

    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<SceneSystem> sceneSystem;
    Inject<SpriteAtlasService> spriteAtlas;

    GameEntity playerShip;
    float fadeSqrDistance = 0;
};

} // namespace saltmarrow
