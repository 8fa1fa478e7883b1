#pragma once

#include <memory>
#include <string>

#include "engine/View.h"
#include "game/learning/text/LanguageText.h"

namespace Tessal {

class QuestionData;

/// The face of a battle card or of the training card while it asks a question. Its template has no background, and
/// fills whatever size it is given.
class QuestionCard : public Component {
public:
    enum class Type { BattleCard, TrainingCard };

    /// The middle four are the arguments of EduEvents::OnDisplayQuestion.
    void SetQuestion(std::shared_ptr<QuestionData> question, bool inTargetLanguage, const std::string& secondaryText,
                     const std::string& context, bool enableTts, Type cardType);

private:
    void OnCreate() override;
    void OnEnable() override;
    void ReshowQuestion(bool inTargetLanguage, const std::string& secondaryText, const std::string& context,
                        bool enableTts);
    float MaxFontSize(bool inTargetLanguage) const;
    void ReplayTts();
    void SwapQuestionText();
    void ReportQuestion();

    CanvasGroup cg{this, "cg"};
    LanguageText questionText{this, "questionText"};
    LanguageText contextText{this, "contextText"};
    LanguageText secondaryQuestionText{this, "secondaryQuestionText"};
    Button swapCharactersButton{this, "swapCharactersButton"};
    Button playTtsButton{this, "playTtsButton"};
    Button reportButton{this, "reportButton"};
    SceneObject newCardLabel{this, "newCardLabel"};

    /// Null until the first question.
    std::shared_ptr<QuestionData> questionData;
    Type type{};
};

}  // namespace Tessal
