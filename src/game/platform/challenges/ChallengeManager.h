#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Definition.h"
#include "base/Task.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace Tessal {

struct ChallengeData;
struct ChallengeRankData;
struct ChallengeTierData;

/// The monthly challenge's calendar, ranks and leaderboard. Months and days are those of UTC.
class ChallengeManager : public Component {
public:
    enum class Tier { Bronze, Silver, Gold, Diamond, Legend };

    ChallengeManager();

    /// Stars count towards the challenge on days 1 to 25.
    static bool ChallengeActive();
    /// Such as "2026-03".
    static std::string CurChallenge();

    int CurStars() const;
    const ChallengeRankData* CurRank() const;
    const ChallengeRankData* PrevRank() const;
    int CurStarsToAdvance() const;
    float CurRankPercentComplete() const;

    const ChallengeRankData* GetRank(int numStars) const;
    /// Both are null when there is none.
    const ChallengeRankData* GetRankById(int id) const;
    const ChallengeRankData* GetPrevRank(int curRankId) const;
    int GetStarsToAdvance(const ChallengeRankData* curRank, int curStars) const;
    /// From 0 to 1, for a rank that can be left.
    float GetRankPercentComplete(const ChallengeRankData* curRank, int curStars) const;

    /// From the remote configuration. Throws when that lacks them.
    void LoadStarsToAdvanceRanks();
    /// The answer comes as PlatformEvents::OnChallengeDataLoaded. A failure is only logged.
    Task<> LoadChallengeData();

    /// Bronze first.
    std::vector<ChallengeTierData> tiers;
    /// The last leaderboard received; null before the first.
    std::shared_ptr<ChallengeData> challengeData;
};

struct ChallengeRankData {
    void Fields(Archive& field);

    const ChallengeTierData* Tier() const;
    bool Advanceable() const { return starsToAdvance > 0; }
    /// "Silver", "II" and "Silver II". They throw for an id that is no rank's.
    std::string RankTier() const;
    std::string RankNumber() const;
    std::string RankName() const;

    int id = 0;
    /// The count at which it is left for the next; 0 for the last rank.
    int starsToAdvance = 0;
};

struct ChallengeTierData {
    void Fields(Archive& field);

    ChallengeManager::Tier tier{};
    Sprite badgeSprite;
    Color lightColor;
    Color darkColor;
    std::vector<ChallengeRankData> ranks;
};

}  // namespace Tessal
