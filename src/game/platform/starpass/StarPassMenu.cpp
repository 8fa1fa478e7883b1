/*
 * Lists the tiers of the season pass and scrolls to where the player stands. The menu builds one
 * StarPassTier per table entry on start and reveals itself a frame later. A tier keeps a copy of
 * its data, but reads the player's level and received rewards afresh on each refresh.
 */
#include "game/platform/starpass/StarPassMenu.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Lists.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/platform/starpass/StarPassReward.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

/// Fewer reached tiers than this are in view without scrolling.
constexpr int TiersInView = 3;

StarPassReward::State StateFor(bool received) {
    return received ? StarPassReward::State::Received : StarPassReward::State::NotReceived;
}

}  // namespace

TESSAL_COMPONENT(StarPassTier);
TESSAL_COMPONENT(StarPassMenu);
TESSAL_COMPONENT(StarPassWidget);

void StarPassTier::Initialize(const StarPassTierData& tier) {
    data = tier;
    Reinitialize();
}

void StarPassTier::Reinitialize() {
    const StarPassSaveData& pass = *App::save->starPass;
    numStars.SetText(data.level);
    self.Set("locked", App::AdventurerLevel() < data.level);
    premiumReward->Initialize(data.premiumRewardInstance, true, StateFor(pass.PremiumTierRewardReceived(data.id)),
                              data.visible, true);
    freeReward->Initialize(data.freeRewardInstance, false, StateFor(pass.FreeTierRewardReceived(data.id)), true, true);
}

void StarPassMenu::OnCreate() {
    cg.SetAlpha(0);
    closeButton.OnTap(this, &StarPassMenu::Close);
}

void StarPassMenu::OnStart() {
    levelText.SetText(fmt::format("Level {}", App::AdventurerLevel()));
    PopulateTiers();
    DelayFrames(1, [this] {
        cg.SetAlpha(1);
        AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    });
}

void StarPassMenu::PopulateTiers() {
    std::vector<StarPassTierData> table = App::save->starPass->passData.tiers;
    // Highest id first. `tiers` is filled in this same order, so an index into the table also
    // serves for `tiers` below.
    std::ranges::sort(table, std::greater{}, &StarPassTierData::id);
    for (const StarPassTierData& tier : table) {
        tiers.push_back(Instantiate<StarPassTier>(tierList));
        tiers.back()->Initialize(tier);
    }

    const auto isReached = [](const StarPassTierData& tier) { return tier.level <= App::AdventurerLevel(); };
    // The low tiers are at the end. This return also covers a player who has reached none, for
    // whom the search below would find nothing.
    if (CountIf(table, isReached) < TiersInView) return scrollView.SetScroll(scrollView.MaxScroll());
    // With levels 10, 8, 6, 4, 2 and a player at level 7, the first reached tier is index 2 (level
    // 6), and the scroll goes to index 1 (level 8), the next to reach. At index 0 the max keeps
    // the result from going negative.
    const int highestReached = static_cast<int>(std::ranges::find_if(table, isReached) - table.begin());
    scrollView.SetScroll(scrollView.ScrollToShow(tiers[std::max(highestReached - 1, 0)]->self, 0.3f));
}

void StarPassMenu::RefreshTierData() {
    for (const auto& tier : tiers) tier->Reinitialize();
}

void StarPassMenu::Close() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    Destroy();
}

void StarPassWidget::OnCreate() {
    self.As<Button>().OnTap(this, OpenStarPassMenu);
}

void StarPassWidget::OpenStarPassMenu() {
    Instantiate<StarPassMenu>(App::OverlayParent());
}

}  // namespace Tessal
