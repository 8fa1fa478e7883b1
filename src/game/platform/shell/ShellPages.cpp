#include "game/platform/shell/ShellPages.h"

#include <fmt/format.h>

#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/platform/challenges/ChallengeManager.h"
#include "game/platform/challenges/RankBadge.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

TESSAL_COMPONENT(ChallengeSummaryPage);
TESSAL_COMPONENT(StoreSummaryPage);

void ChallengeSummaryPage::Initialize(bool gameActive) {
    PlatformPage::Initialize(gameActive);
    const auto& manager = App::challengeManager;
    if (const ChallengeRankData* rank = manager->CurRank()) rankBadge->Initialize(rank, 1, 1);
    const int stars = manager->CurStars();
    starsText.SetText(fmt::format("{} {}", stars, Extensions::Pluralizer(stars, "star", "stars")));
    statusText.SetText(ChallengeManager::ChallengeActive()
                           ? "Answer questions in your games to earn stars before the month's challenge ends."
                           : "This month's challenge is over. The next one starts on the 1st.");
}

void StoreSummaryPage::Initialize(bool gameActive) {
    PlatformPage::Initialize(gameActive);
    const auto& inventory = App::save->inventory;
    ludosText.SetText(fmt::format("{}", inventory->ludos));
    gearText.SetText(fmt::format("{}/{} gear collected", inventory->CosmeticsCollectedCount(),
                                 App::assets->avatar->TotalCosmeticsCount()));
}

}  // namespace Tessal
