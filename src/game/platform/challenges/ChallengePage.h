#pragma once

#include "base/DateTime.h"
#include "engine/View.h"
#include "engine/widgets/ScrollView.h"
#include "game/platform/shell/PlatformPage.h"

namespace Tessal {

struct ChallengeRankData;
struct ChallengeTierData;

/// The Social page: this month's challenge, the player's rank in it, and the leaderboard.
class ChallengePage : public PlatformPage {
public:
    void Initialize(bool isGameActive) override;
    void OpenChallengeRanksMenu();

private:
    void OnCreate() override;

    Setting<std::string> rankCardTemplate{this, "rankCardTemplate", "ChallengeTierWidget"};
    Setting<std::string> leaderboardTemplate{this, "leaderboardTemplate", "PlayerLeaderboard"};
    Setting<std::string> ranksMenuTemplate{this, "ranksMenuTemplate", "ChallengeRanksMenu"};
    SceneObject content{this, "content"};
};

/// The month's name and the time left in it.
class ChallengeBanner : public Component {
public:
    void SetDate();
    /// Days are counted in UTC.
    void SetDaysRemaining(DateTime curDate, int lastDayInChallenge);

private:
    void OnCreate() override { SetDate(); }

    Text titleText{this, "ribbon.label"};
    Text daysRemainingText{this, "daysRemainingText"};
    Text nextChallengeText{this, "nextChallengeText"};
};

/// One rank as a card: its name, badge, the player's stars and the way to the next rank.
class ChallengeTierWidget : public Component {
public:
    void InitializeCurRank(bool showAllRanksButton);
    /// `prevRankData` is null for the first rank.
    void InitializeReadOnly(const ChallengeRankData* rankData, const ChallengeRankData* prevRankData);
    void InitializePlayerProfile(int numStars);
    void ViewAllRanks();

    const ChallengeRankData* curRank = nullptr;
    const ChallengeTierData* curTier = nullptr;
    int curStars = 0;

private:
    void OnCreate() override;
    void SetVisuals();
    void SetStarsRemaining();

    Text titleText{this, "titleText"};
    Text starsText{this, "starsText"};
    Text starsRemainingText{this, "starsRemainingText"};
    Text allRanksText{this, "allRanksButton.label"};
    Image tierIcon{this, "tierIcon"};
    SceneObject rewardIcon{this, "rewardIcon"};
    Image progressGauge{this, "progressGauge"};
    SceneObject starsContainer{this, "starsContainer"};
    Button allRanksButton{this, "allRanksButton"};
};

/// Every rank, the highest first, with the player's own in view.
class ChallengeRanksMenu : public Component {
public:
    void Initialize();
    void Close();
    void ScrollToTop(float delay);

private:
    void OnCreate() override;
    Routine ScrollToCurrent();

    CanvasGroup cg{this, "cg"};
    CanvasGroup ranksCg{this, "ranksCg"};
    SceneObject ranksParent{this, "ranksParent"};
    ScrollView scrollView{this, "scrollView"};
    Button closeButton{this, "cg.backButton"};
    Setting<std::string> rankCardTemplate{this, "rankCardTemplate", "ChallengeTierWidget"};

    Ref<ChallengeTierWidget> curRankTransform;
    Ref<ChallengeTierWidget> topRank;
    bool closing = false;
};

}  // namespace Tessal
