/*
 * Shows both rewards of a tier as received and has the server grant them in the meantime.
 * Initialize fills the page and starts the sync; Show then plays badges, sounds and shine on one
 * timeline and asks for fresh player and inventory data. Neither method waits for the cloud.
 */
#include "game/platform/starpass/StarPassLevelUpContent.h"

#include "base/Log.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/platform/starpass/StarPassReward.h"
#include "game/platform/starpass/StarPassSaveData.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

constexpr float FirstBadgeDelay = 0.65f;
constexpr float SecondBadgeDelay = 1.1f;
constexpr float ShineDelay = 1.4f;

std::string NameOf(const PlatformItemInstance& item) {
    return item.data ? item.data->ItemName() : std::string();
}

}  // namespace

TESSAL_COMPONENT(StarPassLevelUpContent);

void StarPassLevelUpContent::Initialize(const StarPassTierData& tierData) {
    BannerContent::Initialize();
    titleText = fmt::format("Level {} Rewards", tierData.level);
    const PlatformItemInstance& first = tierData.freeRewardInstance;
    // Received, but with no badge yet: it stays at scale 0 until Show animates it.
    premiumReward->Initialize(tierData.premiumRewardInstance, true, StarPassReward::State::Received, true, false);
    freeReward->Initialize(first, false, StarPassReward::State::Received, true, false);
    premiumRewardName.SetPlainText(NameOf(tierData.premiumRewardInstance));
    freeRewardName.SetPlainText(NameOf(first));
    Log::Debug("Star Pass: free reward instance: {} qty: {} rarity: {}", first.data->name, first.quantity,
               EnumName(first.GetRarity()));
    App::save->starPass->SyncLevelRewards();
}

void StarPassLevelUpContent::Show() {
    // Delays count from Show: the free badge starts at 0.65 s, the premium one at 1.1 s, and both
    // rewards shine at 1.4 s, together with the level-up sound.
    for (const auto& [reward, delay] :
         {std::pair(freeReward.Get(), FirstBadgeDelay), {premiumReward.Get(), SecondBadgeDelay}}) {
        reward->ShowStateBadge(delay);
        AudioEvents::FirePlaySfx(sfxGotItem, delay);
        reward->Shine(ShineDelay);
    }
    AudioEvents::FirePlaySfx(sfxLevelUp, ShineDelay);
    App::save->starPass->LoadPlayersData();
    App::save->inventory->LoadData();
}

}  // namespace Tessal
