/*
 * Builds a list of new words under topic headings and announces when it is closed. Both buttons
 * close it in the same way.
 */
#include "game/learning/pages/NewWordList.h"

#include "base/Lists.h"
#include "game/core/events/AdventureEvents.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/pages/WordListCard.h"

namespace Tessal {

TESSAL_COMPONENT(NewWordList);

void NewWordList::OnCreate() {
    closeButton.OnTap(this, &NewWordList::Close);
    continueButton.OnTap(this, &NewWordList::Close);
}

void NewWordList::Initialize(const std::vector<std::shared_ptr<FlashCardData>>& flashCardData) {
    // Topics in the order in which their first word comes.
    std::vector<Ref<CategoryData>> topics;
    for (const auto& card : flashCardData) {
        // A card without a topic adds no heading and matches none below, so it is not listed.
        if (card->categoryData) AddUnique(topics, card->categoryData);
    }
    for (const Ref<CategoryData>& topic : topics) {
        const SceneObject heading = Instantiate(*topicTemplate, wordListCardParent);
        heading.Set("text", topic->categoryName);
        // Goes through all the cards again for each topic, which keeps the words of a topic
        // together in their given order. Cards of topics A, B, A give A with the first and third,
        // then B with the second.
        for (const auto& card : flashCardData) {
            if (card->categoryData == topic) {
                Instantiate<WordListCard>(wordListCardParent)->Initialize(card, true);
            }
        }
    }
}

void NewWordList::Close() {
    // Fired before Destroy, so that listeners are told while the list is still there.
    AdventureEvents::FireCloseNewWordList();
    Destroy();
}

}  // namespace Tessal
