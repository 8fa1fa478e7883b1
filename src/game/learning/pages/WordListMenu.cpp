/*
 * Builds a card for every entry of a topic, asks for their speech clips together, and shows the
 * topic's progress and title. The cards do not talk to the page directly: a report tapped on one
 * arrives as an event with the card's id, and the page opens the form for it.
 */
#include "game/learning/pages/WordListMenu.h"

#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/curriculum/UnitData.h"
#include "game/learning/pages/EduPackDescription.h"
#include "game/learning/pages/QuestionErrorMenu.h"
#include "game/learning/pages/UnitProgressContainer.h"
#include "game/learning/pages/WordListCard.h"
#include "game/learning/speech/TextToSpeechManager.h"

namespace Tessal {

TESSAL_COMPONENT(WordListMenu);

void WordListMenu::OnCreate() {
    descriptionButton.OnTap(this, &WordListMenu::OpenPackDescription);
    closeButton.OnTap(this, &WordListMenu::CloseMenu);
    Subscribe(CommonEvents::OnOpenQuestionError, &WordListMenu::OnOpenQuestionError);
}

void WordListMenu::Initialize(std::shared_ptr<CategoryData> categoryData) {
    data = std::move(categoryData);
    for (const auto& card : data->flashCards) Instantiate<WordListCard>(wordListCardParent)->Initialize(card, false);
    // The cards made above are already polling for their clips, and this one request covers them
    // all. Without a speech manager they do not poll, so nothing is left waiting.
    if (App::tts) App::tts->LoadClipsInParallel(CardIds(data->flashCards));
    progressContainer->Initialize(data->unitData->iconKey, data->PercentComplete());
    titleText.SetText(data->categoryName);
    titleText.SetFont(true, true);
}

void WordListMenu::OpenPackDescription() {
    const auto description = Instantiate<EduPackDescription>(packDescriptionParent);
    description->Initialize(*data, false);
    description->Show();
}

void WordListMenu::OnOpenQuestionError(int questionId) {
    Instantiate<QuestionErrorMenu>(self)->Initialize(questionId);
}

void WordListMenu::CloseMenu() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    // Sent before Destroy, so the page announces its end while it still exists.
    PlatformEvents::FireFullScreenPageClosed();
    Destroy();
}

}  // namespace Tessal
