/*
 * Fills and animates the banner pages for learning results, completed categories, a new challenge
 * rank and the end of story mode. Initialize stores the figures or hides what will be revealed,
 * and queues the cards to be built one by one. Show then starts the counters, or lays out a
 * timeline of tweens, sounds and delayed callbacks that all count from the moment it is called.
 */
#include "game/adventure/banner/ProgressPages.h"

#include "base/DateTime.h"
#include "base/Log.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/views/Rays.h"
#include "game/learning/pages/CategoryCard.h"
#include "game/learning/pages/WordListCard.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/platform/challenges/ChallengeManager.h"
#include "game/platform/challenges/RankBadge.h"
#include "game/platform/profile/LongStatContainer.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

TESSAL_COMPONENT(LearnedStuffContent);
TESSAL_COMPONENT(CompletedCategoryContent);
TESSAL_COMPONENT(RankUpContent);
TESSAL_COMPONENT(StoryModeCompleteContent);

void LearnedStuffContent::Initialize(int correctAnswerCount,
                                     const std::vector<std::shared_ptr<FlashCardData>>& completedCards) {
    BannerContent::Initialize();
    numCorrectAnswers = correctAnswerCount;
    // Show subtracts this estimate from the star totals to find where each counter stood before
    // the round.
    numStars = EducationSaveData::GetEstimatedStars(numCorrectAnswers);
    completedCardsTitle.SetActive(!completedCards.empty());
    for (const auto& card : completedCards) {
        // Capturing the shared pointer keeps the card data alive until the step runs.
        BuildLater([this, card] { Instantiate<WordListCard>(wordCardParent)->Initialize(card, false); });
    }
}

void LearnedStuffContent::Show() {
    Log::Debug("Estimated stars :{}, correct answers: {}", numStars, numCorrectAnswers);
    correctAnswers->Initialize(numCorrectAnswers, 0, true);

    challengeStars->self.SetActive(ChallengeManager::ChallengeActive());
    // The challenge's stars are read only while a challenge is active; otherwise the counter stays
    // hidden.
    if (ChallengeManager::ChallengeActive()) {
        const int stars = App::challengeManager->CurStars();
        // With 120 stars now and 5 estimated for this round, the counter gets 120 and 115.
        challengeStars->Initialize(stars, stars - numStars, false);
        // The month follows UTC, so near the turn of a month it can differ from the player's local
        // one.
        challengeStars->SetTitle(DateTime::UtcNow().Format("MMMM") + " Challenge");
    }

    const int stars = App::save->user->stars;
    totalStars->Initialize(stars, stars - numStars, true);
}

void CompletedCategoryContent::Initialize(const std::vector<std::shared_ptr<CategoryData>>& categoryDataList) {
    BannerContent::Initialize();
    for (const auto& category : categoryDataList) {
        BuildLater([this, category] {
            // Each card gets its own build step, and is made read-only here because the page just
            // reports it.
            const Ref<CategoryCard> card = Instantiate<CategoryCard>(categoryParent);
            card->Initialize(category);
            card->SetReadOnly();
            card->SetWidthControlsHeight();
        });
    }
}

void RankUpContent::Initialize(const ChallengeRankData* prevRank, const ChallengeRankData* newRank) {
    RayedContent::Initialize();
    prevRankBadge->Initialize(prevRank, 0, 1);
    newRankBadge->Initialize(newRank, 0, 2);
}

void RankUpContent::Show() {
    // The steps overlap on purpose: the old badge is gone by about 1.5 seconds, the new one lands
    // from 2.5, the rays join while it lands, and the shine follows at 3.5.
    prevRankBadge->FadeIn(0.5f, 0);
    prevRankBadge->ScaleToZero(0.5f, 1, Ease::InBack);
    newRankBadge->SlamIn(0.5f, 2.5f);
    rays->Show(1.5f, 0.25f, 2.75f, true);
    newRankBadge->StartShine(3.5f);
    // The sounds have their own delay settings, so a change to the badge times above needs
    // matching changes there.
    AudioEvents::FirePlaySfx(sfxWhoosh, whooshDelay);
    AudioEvents::FirePlaySfx(sfxSlam, slamDelay);
    AudioEvents::FirePlaySfx(sfxClap, clapDelay);
}

void StoryModeCompleteContent::Initialize() {
    BannerContent::Initialize();
    // Text, fireworks and points all start hidden, since Show can only reveal them.
    mainText.SetAlpha(0);
    fireworks.SetActive(false);
    fireworksLower.SetActive(false);
    for (const SceneObject& point : points) point.SetAlpha(0);
}

void StoryModeCompleteContent::Show() {
    constexpr float FadeSeconds = 0.25f;
    Log::Debug("FW Delay: {} lower delay: {}, text: {}, points: {}", *fireworksDelay, *fireworksLowerDelay,
               *mainTextDelay, *pointInitialDelay);
    AudioEvents::FirePlaySfx(sfxCheer, 0);
    AudioEvents::FirePlaySfx(sfxFirework, fireworksDelay);
    AudioEvents::FirePlaySfx(sfxFirework2, fireworksLowerDelay);
    DelaySeconds(fireworksDelay, [this] { fireworks.SetActive(true); });
    DelaySeconds(fireworksLowerDelay, [this] { fireworksLower.SetActive(true); });

    mainText.FadeTo(1, FadeSeconds).SetDelay(mainTextDelay);
    // The points appear one after another. With a first delay of 2 and a gap of 1, three points
    // fade in at 2, 3 and 4 seconds, each with its own sound.
    float delay = pointInitialDelay;
    for (const SceneObject& point : points) {
        point.FadeTo(1, FadeSeconds).SetDelay(delay);
        AudioEvents::FirePlayPlatformSfx(SfxType::Open, delay);
        delay += pointBetweenDelay;
    }
}

}  // namespace Tessal
