#pragma once

#include <vector>

#include "base/Definition.h"
#include "engine/View.h"
#include "engine/assets/Sprite.h"
#include "engine/world/Camera.h"
#include "game/core/clock/TimeManager.h"

namespace Tessal {

/// Lights the World of the camera that it is on by the game clock's time of day.
class DayNightCycle : public Component {
public:
    void UpdateAmbientColour();

private:
    void OnCreate() override;
    void OnStart() override;

    Camera globalLight;
    /// Whether the light may dim with the time of day. It always shines at full strength, whatever this says.
    Setting<bool> fadeIntoBackground{this, "fadeIntoBackground", false};
};

/// Follows the camera at a fraction of its movement, so that distant layers seem to move slower.
class Parallax : public Component {
public:
    Setting<float> parallaxDelay{this, "parallaxDelay", 0.25f};
    Setting<bool> translateX{this, "translateX", true};
    Setting<bool> translateY{this, "translateY", true};

private:
    void OnStart() override;
    void OnUpdate() override;

    Camera mainCamera;
    Vec2 lastCameraPosition;
};

/// One of two strips of background that leapfrog each other as the camera moves right, without end.
class InfiniteBG : public Component {
public:
    float Width() const;

    Link<InfiniteBG> linkedBG{this, "linkedBG"};

private:
    void OnStart() override;
    void OnUpdate() override;

    Image bgSpriteRenderer;
    float startingX = 0;
};

class BGPanelData : public Definition {
public:
    void Fields(Archive& field) override;

    Sprite mainGroundSprite;
    Sprite foreGroundSprite;
    int id = 0;
};

/// A stretch of ground with its foreground.
class BGPanel : public Component {
public:
    void Initialize(const BGPanelData* panelData, float x, float y);
    float Width() const;

    Setting<int> panelID{this, "panelID", 0};
    const BGPanelData* data = nullptr;

private:
    void LoadSprites();

    Image mainGroundRenderer{this, "mainGroundRenderer"};
    Image foreGroundRenderer{this, "foreGroundRenderer"};
};

/// The light of a time of day: `completion` is how far the phase has gone, from 0 to 1.
Color AmbientColour(TimeManager::TimeOfDay timeOfDay, float completion);

}  // namespace Tessal
