#pragma once

#include <optional>

#include "base/Task.h"
#include "engine/View.h"
#include "engine/device/Device.h"
#include "engine/widgets/InputField.h"
#include "game/core/controls/PrimaryButton.h"

namespace Tessal {

class RadioButton;

/// The rating that a star of the rating menu stands for: 0 is one star.
class RatingButton : public Component {
public:
    Setting<int> rating{this, "rating"};
};

/// Asks for a star rating once. A high one leads to the store's review, a low one to a box for feedback.
class RatingMenu : public Component {
public:
    void Initialize();
    void SubmitRating();
    void SubmitFeedback();
    void ShowReviewPrompt();
    void Close();

    int selectedRating = -1;

private:
    void OnCreate() override;
    void OnRadioButtonSelect(const Ref<RadioButton>& button, bool silent);
    Task<> PrepareReview();

    PrimaryButton submitButton{this, "submitButton"};
    Button sendButton{this, "sendButton"};
    Button reviewButton{this, "reviewButton"};
    CanvasGroup mainCg{this, "mainCg"};
    CanvasGroup introCg{this, "introCg"};
    CanvasGroup feedbackCg{this, "feedbackCg"};
    CanvasGroup reviewPromptCg{this, "reviewPromptCg"};
    Text pleaText{this, "pleaText"};
    InputField feedback{this, "feedback"};
    std::optional<Device::ReviewPrompt> reviewInfo;
    bool closing = false;
};

}  // namespace Tessal
