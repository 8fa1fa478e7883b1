#pragma once

#include <string>

#include "base/DateTime.h"
#include "engine/View.h"
#include "engine/widgets/InputField.h"
#include "game/platform/shell/PlatformButton.h"

namespace Tessal {

/// A form for free-text feedback on a topic. Each submission becomes one document under the topic and the day.
class FeedbackMenu : public Component {
public:
    void Initialize(std::string key);
    void SubmitFeedback();
    void Close();

    /// More than this many characters can be sent.
    static constexpr int MinCharacters = 3;
    /// The collection of the device's local day: `feedback_topics/<key>/<yyyy-MM-dd>`.
    static std::string DayCollection(std::string_view key, DateTime localNow);

private:
    void OnCreate() override;
    void OnUpdate() override;

    CanvasGroup mainCg{this, "mainCg"};
    InputField message{this, "message"};
    PlatformButton submitButton{this, "submitButton"};
    Button closeButton{this, "dialog.closeButton"};
    SceneObject feedbackScreen{this, "feedbackScreen"};
    SceneObject completeScreen{this, "completeScreen"};
    std::string feedbackKey;
    bool submitted = false;
    bool closing = false;
};

}  // namespace Tessal
