#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "game/state/loot/LootInstance.h"

namespace Tessal {

class DummyController;
class LootData;
class QuestionData;
class QuestionManager;
class TrainingAvatar;
class TrainingQuestionCard;
class TrainingStreakBar;

/// One training session over the home page: questions from the learner's focus, and a strike at the dummy for each
/// right answer. A round ends at every 15th right answer of the practice day. The view destroys itself at the end.
class TrainingManager : public Component {
public:
    /// "0", "1-3", "4-6", "7-10", "11-14", then ranges of five such as "15-19".
    static std::string LoggingLabel(float value);

    void StartTraining(Ref<TrainingAvatar> avatar);
    void EndTraining();
    void OnSelectStartNextRound();
    /// Debug builds only: counts the question on screen as answered rightly.
    void SpoofCorrectAnswer();

    int CorrectAnswersPerRound() const;
    int CorrectAnswersSinceAd() const;
    bool RoundOver() const;
    bool OneHitLeftInRound() const { return correctAnswersThisRound + 1 == CorrectAnswersPerRound(); }
    /// The loot that a strike with this loot string throws, which the session's total also counts.
    std::optional<LootInstance> GetLootFromLootString(const std::string& lootString);

    int correctAnswersThisRound = 0;
    int totalQuestionsAnswered = 0;
    int numCurrency = 0;

private:
    void OnCreate() override;
    void OnEnable() override;

    void DisplayQuestion(bool inTargetLanguage, const std::string& secondaryText, const std::string& context,
                         bool enableTts);
    void OnQuestionAnswered(const std::shared_ptr<QuestionData>& questionData, bool wasCorrect, bool saveAnswer);

    /// False when the focus has no question to ask, which ends the session.
    bool InitializeTrainingRound();
    void StartRoundOrShowIntermission(bool newSession, bool wasCorrect, float delay);
    Routine PrepareNewQuestion(float delay);
    void OpenIntermission();
    void ResetRound();
    void OpenUnitCompleteIfApplicable() const;
    Routine TriggerAttack(float delay, std::string lootString);
    float GetTtsCompletionTime(const QuestionData& questionData, float timeToAnswer) const;
    void TrackTimeToAnswer(bool wasCorrect, float timeToAnswer) const;
    void TrackTotalQuestionsAnswered() const;

    Link<QuestionManager> questionManager{this, "questionManager"};
    CanvasGroup questionInputCg{this, "questionInputCg"};
    CanvasGroup nextRoundCg{this, "nextRoundCg"};
    Link<TrainingStreakBar> streakBar{this, "streakBar"};
    SceneObject questionParent{this, "questionParent"};
    SceneObject questionCardParent{this, "questionCardParent"};
    Setting<std::string> questionCardTemplate{this, "questionCardTemplate"};
    Setting<std::string> bannerScreenTemplate{this, "bannerScreenTemplate"};
    Setting<std::string> unitCompleteTemplate{this, "unitCompleteTemplate"};
    SceneObject nextRoundObj{this, "nextRoundObj"};
    Button endSessionButton{this, "endSessionButton"};
    Button nextRoundButton{this, "nextRoundButton"};
    Button spoofButton{this, "spoofButton", Optional};
    Setting<const LootData*> goldData{this, "goldData"};
    Setting<const LootData*> goldSingleData{this, "goldSingleData"};
    Setting<Sound> sfxStartTraining{this, "sfxStartTraining"};
    Setting<Sound> sfxEndTraining{this, "sfxEndTraining"};
    Link<DummyController> dummy{this, "dummy"};
    Setting<Sound> bgm{this, "bgm"};

    Ref<TrainingAvatar> trainingAvatar;
    Ref<TrainingQuestionCard> questionCard;
    bool trainingInProgress = false;
    double questionStartTime = 0;
};

}  // namespace Tessal
