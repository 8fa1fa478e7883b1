#pragma once

#include <memory>
#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"

namespace Tessal {

class TrainingSaveData;

/// The two colours of the gauge at one multiplier.
struct ColorPair {
    void Fields(Archive& field);

    Color colorOne;
    Color colorTwo;
};

/// The streak, the best streak and the gauge of the multiplier, drawn from the training record.
class TrainingStreakBar : public Component {
public:
    /// At the start of a session.
    void Initialize();

private:
    void OnCreate() override;
    void OnQuestionRecorded(bool correct);
    void OnCorrectAnswer();
    void OnIncorrectAnswer();
    void IncrementBonus();
    Routine PulseBonusIcon();
    Routine DecrementBonus(int curBonus);

    void SyncProgressWithSaveData();
    void SetStreakText();
    void SetCurrentGaugeColour();
    /// An override above 0 is shown in place of `bonus`.
    void SetBonusText(int bonusOverride = 0);
    void FillGaugeToCurrentAmount(float duration);

    static const TrainingSaveData& Data();
    int PreviousMultiplier() const { return static_cast<int>(previousMultiplierProgress / 100); }

    Image gauge{this, "gauge"};
    SceneObject gaugeShiny{this, "gaugeShiny"};
    Text streaksText{this, "streaksText"};
    Text bonusText{this, "bonusText"};
    SceneObject maxBonusText{this, "maxBonusText"};
    SceneObject bonusIcon{this, "bonusIcon"};
    /// For x2, x3 and x4.
    Setting<std::vector<Sound>> bonusSfx{this, "bonusSfx"};
    /// Index k - 1 when the shown multiplier falls to k.
    Setting<std::vector<Sound>> bonusLostSfx{this, "bonusLostSfx"};
    /// By multiplier, from x1; the last serves all higher ones.
    Setting<std::vector<ColorPair>> streakBarGradients{this, "streakBarGradients"};

    float previousMultiplierProgress = 0;
    int bonus = 1;
};

}  // namespace Tessal
