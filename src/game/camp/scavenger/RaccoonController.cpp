/*
 * Runs the scavenger at the camp: his idle animation, the chat bubble, the pop-up that a tap
 * opens, and the reward he brings back. Whether he is shown follows the camp state: OnStart hides
 * him when he is away, and CampController activates and initializes him again once he is back. The
 * pop-ups do not call him directly; they fire camp events, which he answers by leaving or by
 * paying out. Rewards follow a cycle of six over the camp state's scavenge count, and each is
 * presented on a banner.
 */
#include "game/camp/scavenger/RaccoonController.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Random.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/adventure/events/EventBox.h"
#include "game/camp/conversations/Speaker.h"
#include "game/camp/home/CampState.h"
#include "game/core/App.h"
#include "game/core/events/CampEvents.h"
#include "game/platform/avatar/GearOption.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

constexpr float BubbleDelay = 2;
constexpr int MinIdles = 3;
constexpr int MaxIdles = 5;

CampState& Camp() {
    return *App::CurCardAdventure()->campState;
}

Inventory& Bag() {
    return *App::CurCardAdventure()->inventory;
}

}  // namespace

TESSAL_COMPONENT(RaccoonController);

// Gear is not among these, as it is no LootData; PossibleGear lists it.
std::vector<const LootData*> RaccoonController::PossibleLoot() const {
    std::vector<const LootData*> loot(collectablesLoot->begin(), collectablesLoot->end());
    for (const LootDrop& drop : materialsLoot->lootDrops) loot.push_back(drop.lootData);
    return loot;
}

void RaccoonController::OnCreate() {
    if (!menuParent) menuParent = App::OverlayParent();
    button.OnTap(this, &RaccoonController::Select);
}

void RaccoonController::OnEnable() {
    // He is hidden while away, and must hear these again when he comes back.
    Subscribe(CampEvents::OnStartRaccoon, &RaccoonController::SendRaccoonAway);
    Subscribe(CampEvents::OnScavengerReward, &RaccoonController::GetScavengerReward);
}

void RaccoonController::OnStart() {
    if (Camp().ScavengerAtCamp()) {
        Log::Info("Scavenger at camp!");
        Initialize();
    } else {
        Log::Info("Scavenger not at camp!");
        self.SetActive(false);
    }
}

void RaccoonController::Initialize() {
    SetIdleAnimation();
    // Initialize runs again each time he comes back, but the bubble is set up just once and
    // afterwards only shown.
    if (!bubbleReady) {
        chatBubble->Initialize(chatBubbleIcon, chatBubbleSize, chatBubblePosition, [this] { Select(); });
        bubbleReady = true;
    }
    chatBubble->Show(BubbleDelay);
}

void RaccoonController::SetIdleAnimation() {
    skeletonAnimation.Play(*idleAnimation, false, Callback(this, &RaccoonController::OnIdleAnimationComplete));
}

// The count is compared before it is raised, so numIdles is the number of repeats after the first
// play. With the starting value of 4, the idle plays five times before the look-around; a new
// number is then rolled and the look-around leads back to the idle.
void RaccoonController::OnIdleAnimationComplete() {
    if (idleComboCount < numIdles) {
        ++idleComboCount;
        SetIdleAnimation();
        return;
    }
    numIdles = Random::Range(MinIdles, MaxIdles + 1);
    idleComboCount = 0;
    skeletonAnimation.Play(*actionAnimation, false, Callback(this, &RaccoonController::SetIdleAnimation));
}

// Reached from his own button and from the chat bubble alike. Whether he holds loot decides
// between the return event and the feeding event.
void RaccoonController::Select() {
    // A closed box only turns clear, and the last one is closed while he can be tapped.
    if (eventBox) eventBox->Destroy();
    eventBox = Instantiate<EventBox>(*eventBoxTemplate, menuParent);
    StartRoutine(OpenEvent(Camp().ScavengerHasLoot() ? *returnEvent : *startEvent));
}

// The name is taken by value so that the coroutine keeps its own copy across the wait. The box can
// be destroyed during that wait, hence the second check.
Routine RaccoonController::OpenEvent(std::string eventTemplate) {
    co_await EndOfFrame();
    if (eventBox) eventBox->OpenRegularEvent(eventTemplate);
}

// Both steps are needed: if the camp state still had him at the camp, CampController::OnUpdate
// would see him hidden and show him again.
void RaccoonController::SendRaccoonAway() {
    self.SetActive(false);
    Camp().SendScavengerAway();
}

void RaccoonController::GetScavengerReward() {
    Log::Info("Get scavenger reward");
    const int departures = Camp().numScavenges;
    const bool cosmeticLeft =
        std::ranges::any_of(*cosmeticLoot, [](const GearOption* gear) { return !App::save->inventory->HasItem(gear); });
    const bool collectableLeft = std::ranges::any_of(*collectablesLoot, [](const CollectableLootData* collectable) {
        return !Bag().HasCollectable(collectable->id);
    });

    // Remainder 1 favours a cosmetic, 3 and 5 a collectable, and 0, 2 and 4 give materials. A
    // count of 7 leaves 1, so a cosmetic; 8 leaves 2, so materials; 9 leaves 3, so a collectable.
    // When the favoured kind is used up the other one steps in, and materials come last.
    switch (departures % 6) {
        case 1:
            if (cosmeticLeft) {
                GetCosmeticReward();
            } else if (collectableLeft) {
                GetCollectablesReward();
            } else {
                GetResourceReward();
            }
            break;
        case 3:
        case 5:
            if (collectableLeft) {
                GetCollectablesReward();
            } else if (cosmeticLeft) {
                GetCosmeticReward();
            } else {
                GetResourceReward();
            }
            break;
        default: GetResourceReward();
    }
}

// The caller adds the content to the returned banner first and then calls StartContent.
Ref<BannerScreen> RaccoonController::OpenBanner() const {
    const Ref<BannerScreen> banner = Instantiate<BannerScreen>(*bannerScreenTemplate, menuParent);
    banner->Initialize(false);
    return banner;
}

// Expects at least one unowned piece of gear, which GetScavengerReward checks first, since the
// pick is made from what remains after the owned ones are erased.
void RaccoonController::GetCosmeticReward() {
    Log::Info("Get cosmetic reward");
    std::vector<const GearOption*> left = *cosmeticLoot;
    std::erase_if(left, [](const GearOption* gear) { return App::save->inventory->HasItem(gear); });
    const GearOption* gear = Random::Pick(left);
    const Ref<BannerScreen> banner = OpenBanner();
    banner->AddGotCosmeticContent(gear);
    banner->StartContent();
    // Gear goes into the account's inventory here, whereas the other two rewards only hand their
    // loot to the banner.
    App::save->inventory->TryAddItemFromClient(gear, true);
}

void RaccoonController::GetCollectablesReward() {
    Log::Info("Get collectables reward");
    std::vector<const CollectableLootData*> left = *collectablesLoot;
    std::erase_if(left, [](const CollectableLootData* collectable) { return Bag().HasLoot(collectable); });
    const Ref<BannerScreen> banner = OpenBanner();
    banner->AddGotItemContent({LootInstance(Random::Pick(left), 1)}, false, true);
    banner->StartContent();
}

// Nothing is filtered by what the player owns, so this reward does not run out and can serve as
// the fallback for the other two.
void RaccoonController::GetResourceReward() {
    Log::Info("Get resources reward");
    const Ref<BannerScreen> banner = OpenBanner();
    banner->AddGotItemContent(materialsLoot->GetLootDrop(1), false, true);
    banner->StartContent();
}

}  // namespace Tessal
