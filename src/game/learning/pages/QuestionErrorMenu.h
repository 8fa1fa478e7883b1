#pragma once

#include "engine/View.h"
#include "engine/widgets/InputField.h"
#include "game/platform/shell/PlatformButton.h"

namespace Tessal {

/// The form on which the learner reports a mistake in a card.
class QuestionErrorMenu : public Component {
public:
    void Initialize(int cardId);

private:
    void OnCreate() override;
    void SubmitFeedback();
    void Close();

    CanvasGroup mainCg{this, "mainCg"};
    InputField message{this, "message"};
    PlatformButton submitButton{this, "submitButton"};
    Button closeButton{this, "dialog.closeButton"};
    SceneObject feedbackScreen{this, "feedbackScreen"};
    SceneObject completeScreen{this, "completeScreen"};

    int questionId = 0;
};

}  // namespace Tessal
