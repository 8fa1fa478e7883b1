/*
 * Declares the banner pages that report learning progress, rank changes and the end of story mode.
 * Their scene parts are bound by name, and most timing of the sounds and of the finale is kept in
 * settings, apart from the fixed tween times in the code.
 */
#pragma once

#include "game/adventure/banner/LootPages.h"

namespace Tessal {

class LongStatContainer;
class RankBadge;

/// A round's right answers, the stars that they earned, and the cards that it completed.
class LearnedStuffContent : public BannerContent {
public:
    void Initialize(int correctAnswerCount, const std::vector<std::shared_ptr<FlashCardData>>& completedCards);

private:
    void Show() override;

    SceneObject completedCardsTitle{this, "completedCardsTitle"};
    SceneObject wordCardParent{this, "wordCardParent"};
    Link<LongStatContainer> correctAnswers{this, "correctAnswers"};
    // Hidden when no challenge is running.
    Link<LongStatContainer> challengeStars{this, "challengeStars"};
    Link<LongStatContainer> totalStars{this, "totalStars"};

    int numCorrectAnswers = 0;
    // An estimate made from the number of right answers, not a count read from the save.
    int numStars = 0;
};

// It has no Show of its own; Initialize queues one read-only card for each category.
class CompletedCategoryContent : public BannerContent {
public:
    void Initialize(const std::vector<std::shared_ptr<CategoryData>>& categoryDataList);

private:
    SceneObject categoryParent{this, "categoryParent"};
};

/// The old badge shrinks away, and the new one slams in.
class RankUpContent : public RayedContent {
public:
    void Initialize(const ChallengeRankData* prevRank, const ChallengeRankData* newRank);

private:
    void Show() override;

    Link<RankBadge> prevRankBadge{this, "prevRankBadge"};
    Link<RankBadge> newRankBadge{this, "newRankBadge"};
    Setting<Sound> sfxWhoosh{this, "sfxWhoosh"};
    Setting<Sound> sfxSlam{this, "sfxSlam"};
    Setting<Sound> sfxClap{this, "sfxClap"};
    // These three count from the start of Show and do not follow the badge animations by
    // themselves.
    Setting<float> whooshDelay{this, "whooshDelay"};
    Setting<float> slamDelay{this, "slamDelay"};
    Setting<float> clapDelay{this, "clapDelay"};
};

/// Fireworks, and what is left to do, line by line.
class StoryModeCompleteContent : public BannerContent {
public:
    void Initialize();

private:
    void Show() override;

    SceneObject fireworks{this, "fireworks"};
    SceneObject fireworksLower{this, "fireworksLower"};
    // Revealed in the order in which they are held here.
    Widgets<SceneObject> points{this, "points"};
    SceneObject mainText{this, "mainText"};
    Setting<Sound> sfxCheer{this, "sfxCheer"};
    Setting<Sound> sfxFirework{this, "sfxFirework"};
    Setting<Sound> sfxFirework2{this, "sfxFirework2"};
    Setting<float> fireworksDelay{this, "fireworksDelay"};
    // By default the lower fireworks start 0.35 seconds after Show begins, not after the upper
    // ones.
    Setting<float> fireworksLowerDelay{this, "fireworksLowerDelay", 0.35f};
    Setting<float> mainTextDelay{this, "mainTextDelay", 1.f};
    Setting<float> pointInitialDelay{this, "pointInitialDelay", 2.f};
    // The gap between the starts of two points. It is longer than one fade of 0.25 seconds by
    // default, so each point is fully visible before the next begins.
    Setting<float> pointBetweenDelay{this, "pointBetweenDelay", 1.f};
};

}  // namespace Tessal
