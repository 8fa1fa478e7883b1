/*
 * Animates the streak display from the saved training record whenever a question is recorded. The
 * handlers compare the record, which must already include the answer, with the progress and bonus
 * kept from before it. Only then does SyncProgressWithSaveData overwrite those kept values. Longer
 * effects run on timers and routines, so they may read the record and `bonus` after that sync.
 */
#include "game/champions/views/TrainingStreakBar.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Archive.h"
#include "base/Log.h"
#include "game/champions/record/ChampionsSaveData.h"
#include "game/champions/record/TrainingSaveData.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/ChampionsEvents.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

constexpr const char* BestColor = "#11CC92";
constexpr const char* BehindBestColor = "#f0e1c0";

// An index outside the list plays nothing, so a short list of sounds is allowed.
void PlayAt(const std::vector<Sound>& sounds, int index) {
    if (index >= 0 && index < static_cast<int>(sounds.size())) AudioEvents::FirePlaySfx(sounds[index], 0);
}

}  // namespace

TESSAL_COMPONENT(TrainingStreakBar);

void ColorPair::Fields(Archive& field) {
    field.Required("colorOne", colorOne);
    field.Required("colorTwo", colorTwo);
}

void TrainingStreakBar::OnCreate() {
    Subscribe(ChampionsEvents::OnTrainingQuestionRecorded, &TrainingStreakBar::OnQuestionRecorded);
}

// Reads through the save at every call, so delayed callbacks see the current record. The save and
// its training data must be loaded.
const TrainingSaveData& TrainingStreakBar::Data() {
    return *App::save->champions->trainingData;
}

void TrainingStreakBar::Initialize() {
    maxBonusText.SetActive(false);
    SyncProgressWithSaveData();
    SetStreakText();
    SetCurrentGaugeColour();
    SetBonusText();
    FillGaugeToCurrentAmount(0);
    maxBonusText.SetActive(Data().AtMaxMultiplierProgress());
    // The size found for the first text is kept, so the line does not jump as the numbers change.
    DelaySeconds(0.25f, [this] { streaksText.SetAutoSize(false); });
}

void TrainingStreakBar::SyncProgressWithSaveData() {
    previousMultiplierProgress = static_cast<float>(Data().multiplierProgress);
    // The multiplier counts from 0 and the shown bonus from 1: multiplier 2 reads x3.
    bonus = Data().TrainingMultiplier() + 1;
    Log::Debug("Streak: bonus synced with data: {}", bonus);
}

void TrainingStreakBar::SetStreakText() {
    const TrainingSaveData& data = Data();
    // A streak equal to the best already takes the best colour.
    const char* current = data.curTrainingStreak < data.bestTrainingStreak ? BehindBestColor : BestColor;
    streaksText.SetText(fmt::format("Streak: <b><color {}>{}</color></b>    Best: <b><color {}>{}</color></b>", current,
                                    data.curTrainingStreak, BestColor, data.bestTrainingStreak));
}

void TrainingStreakBar::SetCurrentGaugeColour() {
    const std::vector<ColorPair>& gradients = streakBarGradients;
    // With an empty list the index would be -1, which turns into a huge value as std::size_t.
    if (gradients.empty()) return;
    const auto index =
        static_cast<std::size_t>(std::min(Data().TrainingMultiplier(), static_cast<int>(gradients.size()) - 1));
    gauge.Set("color", gradients[index].colorOne);
    gauge.Set("endColor", gradients[index].colorTwo);
}

void TrainingStreakBar::SetBonusText(int bonusOverride) {
    const int shown = bonusOverride > 0 ? bonusOverride : bonus;
    bonusText.SetText(fmt::format("x{}", shown));
    Log::Debug("Streak: New Bonus {}", shown);
}

void TrainingStreakBar::FillGaugeToCurrentAmount(float duration) {
    if (duration <= 0) {
        gauge.SetFill(Data().TrainingProgress());
    } else {
        gauge.FillTo(Data().TrainingProgress(), duration);
    }
}

void TrainingStreakBar::OnQuestionRecorded(bool correct) {
    Log::Debug("Streak: OnQuestionAnswered: {}", correct);
    if (correct) {
        OnCorrectAnswer();
    } else {
        OnIncorrectAnswer();
    }
    // This must follow the handlers, which still need the old progress and bonus.
    SyncProgressWithSaveData();
    SetStreakText();
}

void TrainingStreakBar::OnCorrectAnswer() {
    // The gauge was already full before this answer, so there is nothing to animate.
    if (previousMultiplierProgress >= TrainingSaveData::MaxMultiplierProgress) return;
    Log::Debug("OnCorrectAnswer - previousMultiplier: {}, curMultiplier: {}", PreviousMultiplier(),
               Data().TrainingMultiplier());
    // With 190 kept from before, PreviousMultiplier() is 1, so a record now at multiplier 2 takes
    // the step-up animation. Otherwise the gauge just grows.
    if (Data().TrainingMultiplier() > PreviousMultiplier()) {
        DelaySeconds(0.35f, [this] { IncrementBonus(); });
    } else {
        FillGaugeToCurrentAmount(0.5f);
    }
}

void TrainingStreakBar::IncrementBonus() {
    Log::Debug("Streak: incrementing bonus");
    const TrainingSaveData& data = Data();
    gauge.FillTo(1, 0.5f);
    gaugeShiny.SetAlpha(0);
    gaugeShiny.FadeTo(0.85f, 0.2f).OnComplete(this, [this] { gaugeShiny.FadeTo(0, 0.45f); });

    // Taken now, so that the sound fits this step even if the record changes within the delay.
    // Multiplier 1 plays index 0, the sound for x2.
    const int multiplier = data.TrainingMultiplier();
    DelaySeconds(0.85f, [this, multiplier] { PlayAt(bonusSfx, multiplier - 1); });

    DelaySeconds(0.35f, [this] { StartRoutine(PulseBonusIcon()); });

    // From a progress of 300 on, the gauge stays full instead of starting over.
    if (data.multiplierProgress > 299) return;
    DelaySeconds(1, [this] {
        gauge.FadeTo(0, 0.5f).OnComplete(this, [this] {
            // Emptied and recoloured while transparent, so that neither jump is seen.
            gauge.SetFill(0);
            gauge.FadeTo(1, 0.35f);
            SetCurrentGaugeColour();
        });
    });
}

void TrainingStreakBar::OnIncorrectAnswer() {
    maxBonusText.SetActive(false);
    // The old bonus is passed by value, since the sync right after this handler replaces it.
    StartRoutine(DecrementBonus(bonus));
    gauge.FillTo(0, 0.5f).OnComplete(this, [this] { SetCurrentGaugeColour(); });
}

Routine TrainingStreakBar::PulseBonusIcon() {
    for (int loop = 0; loop < 2; ++loop) {
        co_await bonusIcon.ScaleTo(1.5f, 0.5f).SetEase(Ease::InOutBack);
        co_await bonusIcon.ScaleTo(1, 0.5f).SetEase(Ease::InOutBack);
        // The text changes at the end of a pulse, by when the sync has updated `bonus`.
        SetBonusText();
    }
    maxBonusText.SetActive(Data().AtMaxMultiplierProgress());
}

// Counts down one step per half second. From 3 it shows x2 with sound index 1, then x1 with index
// 0, and stops. From 1 it reaches 0, which SetBonusText takes as no override, so `bonus` is shown
// and no sound plays.
Routine TrainingStreakBar::DecrementBonus(int curBonus) {
    co_await Seconds(0.5f);
    --curBonus;
    SetBonusText(curBonus);
    if (curBonus > 0) PlayAt(bonusLostSfx, curBonus - 1);
    if (curBonus > 1) StartRoutine(DecrementBonus(curBonus));
}

}  // namespace Tessal
