/*
 * Runs the feedback dialog from fade-in to removal. Initialize stores the topic and shows the
 * form, OnUpdate enables the submit button once the text is long enough, and SubmitFeedback stores
 * the message and switches to the thanks screen. Close is reached by the button or by the timer
 * after the thanks. Two flags, submitted and closing, make sending and closing happen once per
 * dialog.
 */
#include "game/platform/feedback/FeedbackMenu.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Strings.h"
#include "cloud/DocumentStore.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/state/save/Database.h"

namespace Tessal {

namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float ThanksSeconds = 1.5f;

}  // namespace

TESSAL_COMPONENT(FeedbackMenu);

std::string FeedbackMenu::DayCollection(std::string_view key, DateTime localNow) {
    return fmt::format("feedback_topics/{}/{}", key, localNow.Format("yyyy-MM-dd"));
}

void FeedbackMenu::OnCreate() {
    submitButton.OnTap(this, &FeedbackMenu::SubmitFeedback);
    closeButton.OnTap(this, &FeedbackMenu::Close);
}

void FeedbackMenu::Initialize(std::string key) {
    feedbackKey = std::move(key);
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    mainCg.SetAlpha(0);
    mainCg.FadeTo(1, FadeSeconds);
    // The message field changes its font only if the curriculum has one for the target language.
    if (const Font& font = App::curriculumManager->targetFont) message.Set("family", font.name);
    feedbackScreen.SetActive(true);
    completeScreen.SetActive(false);
}

void FeedbackMenu::OnUpdate() {
    // Without this, the next frame would enable the button that SubmitFeedback has just disabled.
    if (submitted) return;
    // The limit itself is not enough: a length of 3 leaves the button disabled and 4 enables it.
    submitButton.SetInteractable(Strings::Length(message.GetText()) > MinCharacters, true);
}

void FeedbackMenu::SubmitFeedback() {
    if (std::exchange(submitted, true)) return;
    AudioEvents::FirePlayCloseSfx();
    AudioEvents::FirePlayPlatformSfx(SfxType::Good, 0);
    submitButton.SetInteractable(false, true);

    // Read once for both the collection and the date field, so that they agree even when the
    // message is sent at midnight. The timestamp field is filled in by the server and does not
    // depend on the device's clock.
    const DateTime now = DateTime::Now();
    // Not awaited: the player is thanked whatever becomes of it.
    App::db->DocumentStore()
        .Collection(DayCollection(feedbackKey, now))
        .Document()
        .Set({{"date", now.Format("yyyy-MM-dd HH:mm:ss")},
              {"message", message.GetText()},
              {"timestamp", FieldValue::ServerTimestamp()},
              {"userId", App::UserId()}});

    feedbackScreen.SetActive(false);
    completeScreen.SetActive(true);
    DelaySeconds(ThanksSeconds, [this] { Close(); });
}

void FeedbackMenu::Close() {
    // The player may tap close while the thanks timer is running, and the later call must not
    // start a second fade.
    if (std::exchange(closing, true)) return;
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    mainCg.SetInteractable(false);
    // The dialog is destroyed only when the fade has ended; until then it is visible but takes no
    // input.
    mainCg.FadeTo(0, FadeSeconds).OnComplete(this, [this] { Destroy(); });
}

}  // namespace Tessal
