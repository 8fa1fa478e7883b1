#pragma once

#include <memory>
#include <string>

#include "game/battle/turns/BattlePhase.h"
#include "game/learning/questions/QuestionData.h"

namespace Tessal {

class BattleCardController;
class QuestionManager;

/// A chosen card is paid for with a question: it is played when the answer is right, or against boss effects whatever
/// the answer, and discarded afterwards.
class QuestionAnswerPhase : public BattlePhase {
public:
    void Initialize(const QuestionList& allQuestionList);
    void StartPhase(Ref<BattleCardController> cardController, bool bossEffectsActive);
    void SetQuestionParentSortOrder(bool onTopOfCards);

    Link<QuestionManager> questionManager{this, "questionManager"};
    /// Whether the card in play is played.
    bool questionCorrect = false;

private:
    void OnCreate() override;
    void ShowQuestion(bool inTargetLanguage, const std::string& secondaryText, const std::string& context,
                      bool enableTts);
    void OnQuestionAnswered(const std::shared_ptr<QuestionData>& questionData, bool correct, bool saveAnswer);
    Routine StartCardUse(float delay);
    Routine EndPhase(float delay);

    SceneObject questionParentObj{this, "questionParentObj"};

    Ref<BattleCardController> curCardController;
    bool bossEffectsActive = false;
    bool phaseActive = false;
};

}  // namespace Tessal
