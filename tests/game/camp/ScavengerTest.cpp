/*
 * Runs the camp's raccoon through his visits and checks what he gives, when he leaves and which
 * animation he shows. The helpers read the running story's camp state, inventory and save, so a
 * reward is judged by what has grown there and not by a return value. The tests change that shared
 * state as they go, and later expectations build on what earlier steps have added. Time is moved
 * by hand: frames and seconds for the scene, the wall clock for his day away.
 */
#include "engine/world/Skeleton.h"
#include "game/camp/home/CampState.h"
#include "game/camp/scavenger/RaccoonController.h"
#include "game/camp/scavenger/RaccoonEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/platform/avatar/GearOption.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/InventorySaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

class ScavengerTest : public StoryTest {
protected:
    static CampState& Camp() { return *Story().campState; }
    static Inventory& Bag() { return *Story().inventory; }
    static const GearOption* Gear(const char* name) { return &Definitions::Get<GearOption>(name); }
    static const CollectableLootData* Collectable(const char* name) {
        return &Definitions::Get<CollectableLootData>(name);
    }
    static int Apples() { return Bag().GetNumResources(Definitions::Get<ResourceLootData>("apple").id); }

    // Creates the raccoon on the first call and hands back the same one afterwards, running two
    // frames each time. Tests that use the raccoon field directly must have called this first, or
    // the reference is still empty.
    Ref<RaccoonController> Raccoon() {
        if (!raccoon) raccoon = Instantiate<RaccoonController>("Raccoon", App::OverlayParent());
        RunFrames(2);
        return raccoon;
    }

    enum class Reward { Cosmetic, Collectable, Materials, Nothing };

    /// Brings him back after `departures` in all, and sees what he gives.
    Reward RewardAfter(int departures) {
        // Overwrites the count instead of adding to it, so calls may come in an order of their
        // own, such as 2, 6, 1, 3.
        Camp().numScavenges = departures;
        // Sums three lists in the save, so one new piece of headgear, armor or offhand raises the
        // total by one.
        const auto gear = [] {
            const InventorySaveData& owned = *App::save->inventory;
            return owned.headgear.size() + owned.armor.size() + owned.offhands.size();
        };
        const std::size_t gearBefore = gear();
        const std::size_t collectables = Bag().collectables.size();
        const auto resources = [] {
            int total = 0;
            for (const LootInstance& resource : Bag().resources) total += resource.quantity;
            return total;
        };
        const int resourcesBefore = resources();
        Raccoon()->GetScavengerReward();
        RunFrames(2);
        // The order decides the answer: gear wins over a collectable, and materials are looked at
        // last.
        if (gear() > gearBefore) return Reward::Cosmetic;
        if (Bag().collectables.size() > collectables) return Reward::Collectable;
        return resources() > resourcesBefore ? Reward::Materials : Reward::Nothing;
    }

    Ref<RaccoonController> raccoon;
};

TEST_F(ScavengerTest, HeBringsACosmeticFirstThenCollectablesAndOtherwiseMaterials) {
    EXPECT_EQ(RewardAfter(2), Reward::Materials);
    EXPECT_EQ(RewardAfter(6), Reward::Materials);
    EXPECT_EQ(RewardAfter(1), Reward::Cosmetic);
    EXPECT_EQ(RewardAfter(3), Reward::Collectable);

    // With these three pieces owned, a count of 7 is expected to give a collectable.
    for (const char* gear : {"headgear-16", "armor-16", "offhand-17"}) {
        App::save->inventory->TryAddItemFromClient(Gear(gear), true);
    }
    EXPECT_EQ(RewardAfter(7), Reward::Collectable);
    for (const char* found : {"frog", "duck", "lamb"}) {
        if (!Bag().HasCollectable(Collectable(found)->id)) Bag().AddCollectable({Collectable(found), 1});
    }
    // All three animals are now held too, so 5 falls to materials, and so does 1, which gave a
    // cosmetic above.
    EXPECT_EQ(RewardAfter(5), Reward::Materials);
    EXPECT_EQ(RewardAfter(1), Reward::Materials);
}

TEST_F(ScavengerTest, FeedingSendsHimAwayForADayAndHisReturnPaysOnce) {
    WallClock::Set(DateTime(DateTime::Zone::Local, 2026, 3, 11, 13));
    ASSERT_TRUE(Camp().ScavengerAtCamp());
    EXPECT_FALSE(Camp().ScavengerHasLoot());
    Bag().AddResource({&Definitions::Get<ResourceLootData>("apple"), 2});
    Raccoon()->Select();
    RunSeconds(2);
    auto start = Scenes::FindComponent<RaccoonStartEvent>();
    ASSERT_TRUE(start);
    // He asks for 3 apples and the bag holds 2, so the option must be closed; one more opens it
    // without a new event.
    EXPECT_FALSE(start->GetInteractability("bribe"));
    EXPECT_EQ(start->GetOptionText("bribe").first, "Feed him 3 apples");
    EXPECT_EQ(start->GetOptionText("bribe").second, "Num apples: 2");

    Bag().AddResource({&Definitions::Get<ResourceLootData>("apple"), 1});
    EXPECT_TRUE(start->GetInteractability("bribe"));
    start->Bribe();
    RunSeconds(1);
    EXPECT_EQ(Apples(), 0);
    EXPECT_EQ(Camp().numScavenges, 1);
    EXPECT_FALSE(raccoon->self.IsActive());
    EXPECT_FALSE(Camp().ScavengerAtCamp());

    // A day and one minute after the time set at the start, which is past his day away.
    WallClock::Set(DateTime(DateTime::Zone::Local, 2026, 3, 12, 13, 1));
    ASSERT_TRUE(Camp().ScavengerHasLoot());
    // Feeding has switched him off, so he must be active and initialized again before he can be
    // selected.
    raccoon->self.SetActive(true);
    raccoon->Initialize();
    raccoon->Select();
    RunSeconds(2);
    const auto back = Scenes::FindComponent<RaccoonReturnEvent>();
    ASSERT_TRUE(back);
    int rewards = 0;
    const Subscription counting = CampEvents::OnScavengerReward.Subscribe([&] { ++rewards; });
    back->GetReward();
    // The second call must do nothing: the event is counted once although the reward is asked for
    // twice.
    back->GetReward();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Camp().scavengerReturnTime, 0);
    EXPECT_TRUE(Camp().ScavengerAtCamp());
    EXPECT_FALSE(Camp().ScavengerHasLoot());
}

TEST_F(ScavengerTest, HeLooksAroundAfterFiveIdles) {
    WallClock::Set(DateTime(DateTime::Zone::Local, 2026, 3, 11, 13));
    const Skeleton figure = Raccoon()->self.Children().front().As<Skeleton>();
    // The look has to start between 9.5 and 10.5 seconds, so both sides of the change are checked.
    RunSeconds(9.5);
    EXPECT_EQ(figure.CurrentAnimation(), "idle_loop");
    RunSeconds(1);
    EXPECT_EQ(figure.CurrentAnimation(), "idle_loop_look");
    EXPECT_GE(raccoon->IdlesBeforeLook(), 3);
    EXPECT_LE(raccoon->IdlesBeforeLook(), 5);
}

}  // namespace
}  // namespace Tessal
