/*
 * Asks the player for a star rating and then splits the path: higher ratings get a panel that
 * launches the store's review prompt, lower ones a box for written feedback. Initialize shows the
 * intro and requests the prompt in the background, picking a star enables the submit button, and
 * SubmitRating fades over to one of the two panels. Both panels end in Close, which marks the save
 * as reviewed and destroys the menu.
 */
#include "game/camp/rating/RatingMenu.h"

#include "base/Log.h"
#include "game/core/App.h"
#include "game/core/controls/RadioButton.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/core/services/Analytics.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

namespace {

constexpr float OpenSeconds = 0.5f;
constexpr float PageSeconds = 0.25f;
/// Ratings above this one are invited to the store.
constexpr int HighestLowRating = 2;

}  // namespace

TESSAL_COMPONENT(RatingButton);
TESSAL_COMPONENT(RatingMenu);

void RatingMenu::OnCreate() {
    Subscribe(CommonEvents::OnRadioButtonSelect, &RatingMenu::OnRadioButtonSelect);
    submitButton.OnTap(this, &RatingMenu::SubmitRating);
    sendButton.OnTap(this, &RatingMenu::SubmitFeedback);
    reviewButton.OnTap(this, &RatingMenu::ShowReviewPrompt);
}

void RatingMenu::Initialize() {
    mainCg.SetAlpha(0);
    submitButton.SetInteractable(false, true);
    Extensions::Show(introCg, 0);
    Extensions::Hide(feedbackCg, 0);
    Extensions::Hide(reviewPromptCg, 0);
    mainCg.FadeTo(1, OpenSeconds);
    pleaText.SetText("If you have a second, please consider sharing your rating on the " + App::StoreName() +
                     ". It helps us grow so we can keep making awesome video games for language learners like you!");
    PrepareReview();
}

// Initialize does not wait for this. If the request fails, or the review button is tapped before
// it is done, reviewInfo is still empty and ShowReviewPrompt goes straight to Close.
Task<> RatingMenu::PrepareReview() {
    try {
        reviewInfo = co_await Device::RequestReviewPrompt();
    } catch (const std::exception& error) {
        App::LogException(error);
    }
}

void RatingMenu::OnRadioButtonSelect(const Ref<RadioButton>& button, bool) {
    // The settings screen selects buttons of its own, which stand for no rating.
    const Ref<RatingButton> star = button ? button->GetComponent<RatingButton>() : nullptr;
    if (!star) return;
    selectedRating = star->rating;
    submitButton.SetInteractable(true, true);
}

void RatingMenu::SubmitRating() {
    if (selectedRating < 0) return;
    submitButton.SetInteractable(false, true);
    Analytics::LogEventDetailed("gameReview", {{"thingId", selectedRating}});
    introCg.FadeTo(0, PageSeconds).OnComplete(this, [this] {
        introCg.SetBlocksInput(false);
        // Ratings count from 0: three stars is 2 and opens the feedback box, four stars is 3 and
        // opens the review panel. The high rating is saved here with empty text because its path
        // never reaches SubmitFeedback, which saves the low ones.
        if (selectedRating > HighestLowRating) {
            Extensions::Show(reviewPromptCg, PageSeconds);
            App::save->SaveFeedback(selectedRating, "", false);
        } else {
            Extensions::Show(feedbackCg, PageSeconds);
        }
    });
}

void RatingMenu::SubmitFeedback() {
    App::save->SaveFeedback(selectedRating, feedback.GetText(), false);
    Close();
}

void RatingMenu::ShowReviewPrompt() {
    // Without a prepared review, there is nothing to launch.
    if (const auto prompt = std::exchange(reviewInfo, std::nullopt)) {
        try {
            prompt->Launch();
        } catch (const std::exception& error) {
            App::LogException(error);
        }
    }
    Close();
}

void RatingMenu::Close() {
    // The menu stays tappable while it fades, so only the first call may mark the save and start
    // the fade that ends in Destroy.
    if (std::exchange(closing, true)) return;
    App::save->games->SetReviewed();
    mainCg.FadeTo(0, PageSeconds).OnComplete(this, [this] { Destroy(); });
}

}  // namespace Tessal
