#pragma once

#include "engine/View.h"
#include "engine/audio/Sound.h"

namespace Tessal {

/// The level badge, with the ring that fills with experience.
class LevelContainer : public Component {
public:
    void Initialize(int level, float percentLeveled);
    void SetLevel(int level);

    /// Emptying the ring takes a second, whatever `fillDuration` is.
    void FillToPercent(float finalPercent, float fillDuration, float delay);
    /// Fills the ring, starts it again up to `finalPercent`, and raises the badge to the hero's level. If the badge
    /// already shows that level, the ring only moves to `finalPercent`.
    void FillRing(float finalPercent, float fillDuration);
    void TriggerLevelUp(int newLevel);
    /// By one level.
    void ShowLevelUp();
    void KillAllAnimations();

private:
    Text levelText{this, "levelText"};
    Image expGauge{this, "expGauge"};
    SceneObject levelContainer{this, "levelContainer"};
    SceneObject fireworksObj{this, "fireworksObj"};
    Setting<Sound> sfxLevelUp{this, "sfxLevelUp"};
    int curLevel = 0;
};

}  // namespace Tessal
