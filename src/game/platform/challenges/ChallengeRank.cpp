/*
 * Turns a star count into a rank through App::challengeManager and shows that rank's number in its
 * tier's light colour, along with the tier's badge.
 */
#include "game/platform/challenges/ChallengeRank.h"

#include "game/core/App.h"
#include "game/platform/challenges/ChallengeManager.h"

namespace Tessal {

TESSAL_COMPONENT(ChallengeRank);

void ChallengeRank::Initialize(int numStars) {
    const ChallengeRankData* rank = App::challengeManager->GetRank(numStars);
    badge.SetSprite(rank->Tier()->badgeSprite);
    rankNumber.SetText(rank->RankNumber());
    rankNumber.SetColor(rank->Tier()->lightColor);
}

}  // namespace Tessal
