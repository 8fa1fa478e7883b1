/*
 * Exercises the inventory, the loot drop lists and the hero's level on the story that the
 * StoryTest fixture provides. Inventory lists are often compared as JSON text, so ids, quantities
 * and leftover entries all count. TakeGameSave reports whether a save was requested and clears the
 * request, which is why it is also called just before a step that must not request one. The drop
 * tests seed the random generator first, so their draws repeat from run to run.
 */
#include <set>

#include "base/Lists.h"
#include "base/Random.h"
#include "game/camp/home/CampState.h"
#include "game/core/events/AudioEvents.h"
#include "game/platform/avatar/GearOption.h"
#include "game/state/hero/HeroState.h"
#include "game/state/hero/LevelContainer.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/LootDropList.h"
#include "game/state/save/InventorySaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The pointer refers to the entry that Definitions keeps, so callers own nothing and must not free
// it.
const LootData* Loot(std::string_view name) {
    return &Definitions::Get<LootData>(name);
}

std::vector<std::string> Names(const std::vector<LootInstance>& loot) {
    std::vector<std::string> names;
    for (const LootInstance& instance : loot) names.push_back(instance.lootData->name);
    return names;
}

using Bag = StoryTest;

// Gold and the skeleton key both have id 0, so an id is unique only within its own list. The gold
// drops of 2 and 3 merge into one entry of 5, while the caller's first drop still holds 2.
TEST_F(Bag, LootStacksByKindAndLeavesTheCallersInstancesAlone) {
    Inventory& bag = *Story().inventory;
    bag.resources.clear();
    bag.items.clear();
    const std::vector<LootInstance> drops{{Loot("gold"), 2}, {Loot("skeleton-key"), 1}, {Loot("gold"), 3}};
    bag.AddGenericLoot(drops);

    EXPECT_EQ(ToJsonText(bag.resources), R"([{"id":0,"quantity":5}])");
    EXPECT_EQ(bag.GetNumSkeletonKeys(), 1);
    EXPECT_EQ(drops[0].quantity, 2);

    // Taking 20 from 5 stops at 0 and keeps the gold entry, whereas RemoveLoot erases the key's
    // entry once its quantity is used up.
    bag.RemoveGold(20);
    EXPECT_EQ(ToJsonText(bag.resources), R"([{"id":0,"quantity":0}])");
    bag.RemoveLoot(Loot("skeleton-key"), 1);
    EXPECT_THAT(bag.items, IsEmpty());
    EXPECT_TRUE(TakeGameSave());
    // No key is left to take, so nothing changes and no save may be requested.
    bag.RemoveKey(1);
    EXPECT_FALSE(TakeGameSave());
    EXPECT_THROW(bag.RemoveLoot(Loot("tent"), 1), std::invalid_argument);
}

// RemoveKey leaves an entry of quantity 0 behind, so HasLoot has to judge by the quantity and not
// by finding the id. Keys added later fill that same entry instead of a second one.
TEST_F(Bag, UsedUpLootIsNotHeldAndUniqueLootIsHeldOnce) {
    Inventory& bag = *Story().inventory;
    bag.items.clear();
    bag.AddItem({Loot("skeleton-key"), 1});
    ASSERT_TRUE(bag.HasLoot(Loot("skeleton-key")));
    bag.RemoveKey(1);
    EXPECT_FALSE(bag.HasLoot(Loot("skeleton-key")));
    EXPECT_EQ(ToJsonText(bag.items), R"([{"id":0,"quantity":0}])");
    bag.AddItem({Loot("skeleton-key"), 2});
    EXPECT_EQ(ToJsonText(bag.items), R"([{"id":0,"quantity":2}])");

    const LootData* recipe = Loot("recipe-timber-wolf");
    const LootData* collectable = Loot("tent-patchwork");
    // Over the two rounds 4 recipes and 6 collectables are offered through the generic and the
    // specific calls, yet a single entry of quantity 1 may remain of each.
    for (int i = 0; i < 2; ++i) {
        bag.AddGenericLoot({{recipe, 1}, {collectable, 2}});
        bag.AddRecipe({recipe, 1});
        bag.AddCollectable({collectable, 1});
    }
    for (const auto& [list, loot] : {std::pair{&bag.recipes, recipe}, {&bag.collectables, collectable}}) {
        EXPECT_EQ(std::ranges::count(*list, loot->id, &LootInstance::id), 1) << loot->name;
        EXPECT_EQ(std::ranges::find(*list, loot->id, &LootInstance::id)->quantity, 1) << loot->name;
    }

    // A used-up collectable, as an old record may hold one, is not held either.
    std::ranges::find(bag.collectables, collectable->id, &LootInstance::id)->quantity = 0;
    EXPECT_FALSE(bag.HasLoot(collectable));
    EXPECT_FALSE(bag.HasCollectable(collectable->id));
    EXPECT_TRUE(bag.CanPickupLoot(collectable));
}

// Resource 999 has no definition: it is reported once but kept, so a load and a save do not lose
// it. The recipe with the same id is dropped without a report.
TEST_F(Bag, UnknownLootStaysStoredButUnknownRecipesGo) {
    Inventory bag;
    ReadJsonText(R"({"resources":[{"id":999,"quantity":4}],"items":[],"recipes":[{"id":999,"quantity":1}]})", bag);
    bag.Initialize();
    EXPECT_THAT(errors.Take(), ElementsAre("Factory could not find resource, id: 999"));

    // Wood goes from absent to 2 and back to absent, which must not disturb the unknown resource
    // next to it.
    bag.AddResource({Loot("wood"), 2});
    bag.RemoveLoot(Loot("wood"), 2);
    EXPECT_EQ(ToJsonText(bag), R"({"resources":[{"id":999,"quantity":4}],"items":[],"recipes":[],"collectables":[]})");
}

TEST_F(Bag, ACollectableIsShownOnlyWhileItsCollectionHasRoom) {
    CampState& camp = *Story().campState;
    EXPECT_THAT(camp.GetCollection(0), ElementsAre(Loot("tent")->id));
    Story().inventory->AddGenericLoot({{Loot("tent-patchwork"), 1}});
    EXPECT_THAT(camp.GetCollection(0), ElementsAre(Loot("tent")->id));

    // Emptying collection 1 first makes the room that collection 0 lacked, so here the new
    // collectable does appear.
    camp.SetActiveCollectables(1, {});
    Story().inventory->AddGenericLoot({{Loot("campfire-crystal"), 1}});
    EXPECT_THAT(camp.GetCollection(1), ElementsAre(Loot("campfire-crystal")->id));
}

TEST_F(Bag, ARecipeCanBeCraftedOnceAndItsGearOutlastsALoad) {
    const RecipeLootData* recipe = Story().inventory->GetHeroRecipes().at(0);
    EXPECT_FALSE(Story().hero->CanCraftCosmetic());
    for (const auto& material : recipe->resources)
        Story().inventory->AddResource({material.resourceData, material.quantity});
    EXPECT_TRUE(Story().hero->CanCraftCosmetic());

    // The reward goes to the account's inventory and not to the story's, and IsCrafted still finds
    // it after the reload.
    App::save->inventory->TryAddItemFromClient(recipe->reward, true);
    EXPECT_FALSE(Story().hero->CanCraftCosmetic());
    Store();
    Load();
    EXPECT_TRUE(recipe->IsCrafted());
}

using Drops = StoryTest;

// A rate of 1 or more drops in each pass, and passes repeat until minLoot is met: wood and ore
// with a minimum of 3 give wood, ore, wood, stopping in mid-pass. Certain drops come first in list
// order, then the 0.9999 one before the 0.99999 one. The bell drops once although listed twice,
// and the owned tent and the zero rate drop nothing, so that case ends with 1 of the 3 wanted.
TEST_F(Drops, TheRateDrawRepeatsUntilItHasEnoughOrNothingCanDrop) {
    const LootDrop wood{Loot("wood"), 1, 1, 1};
    const LootDrop ore{Loot("ore"), 1, 1, 2};
    const LootDrop bell{Loot("dawn-bell"), 1, 1, 1};
    const LootDrop ownedTent{Loot("tent"), 1, 1, 1};
    const LootDrop never{Loot("apple"), 1, 1, 0};
    const LootDrop likely{Loot("apple"), 1, 1, 0.9999f};
    const LootDrop likelier{Loot("herb"), 1, 1, 0.99999f};
    const struct {
        std::vector<LootDrop> drops;
        int minLoot;
        std::vector<std::string> expected;
    } cases[] = {
        {{wood, ore}, 0, {"wood", "ore"}},
        {{wood, ore}, 3, {"wood", "ore", "wood"}},
        {{likelier, likely, ore, wood}, 0, {"ore", "wood", "apple", "herb"}},
        {{bell, bell, ownedTent, never}, 3, {"dawn-bell"}},
        {{{Loot("apple"), 1, 1, 0.01f}}, 2, {"apple", "apple"}},
    };
    Random::Seed(1);
    for (const auto& [drops, minLoot, expected] : cases)
        EXPECT_EQ(Names(LootDropList{drops}.GetLootDrop(minLoot)), expected);
}

// For a range of 1 to 3, GetLootDrop yields only 1 and 2, while GetLootComparatively also yields
// 3. A range of 1 to 1 still gives 1.
TEST_F(Drops, OnlyTheWeightedDrawReachesTheMaximumAndIgnoresWhatIsOwned) {
    const auto quantities = [](const std::vector<LootInstance>& loot) {
        std::set<int> seen;
        for (const LootInstance& instance : loot) seen.insert(instance.quantity);
        return seen;
    };
    Random::Seed(1);
    const LootDropList wood{{{Loot("wood"), 1, 3, 1}}};
    EXPECT_THAT(quantities(wood.GetLootDrop(100)), ElementsAre(1, 2));
    EXPECT_THAT(quantities(wood.GetLootComparatively(100)), ElementsAre(1, 2, 3));

    const LootDropList weighted{{{Loot("tent"), 1, 1, 1}, {Loot("ore"), 1, 1, 3}}};
    // The tent has weight 1 out of 1 + 3, so about 250 of 1000 draws are expected. The standard
    // deviation is near 14, which leaves the margin of 50 ample.
    EXPECT_NEAR(std::ranges::count(Names(weighted.GetLootComparatively(1000)), "tent"), 250, 50);
    EXPECT_THAT(LootDropList{}.GetLootComparatively(2), IsEmpty());
}

using Hero = StoryTest;

// The level is the whole part of the square root of the experience, plus 1, capped at 100: 9800
// gives 98 + 1 and 9801 gives 99 + 1. At the cap, AddExp changes nothing and requests no save.
TEST_F(Hero, TheLevelFollowsTheExperienceUpToTheCap) {
    HeroState& hero = *Story().hero;
    for (const auto& [exp, level] : {std::pair{0, 1}, {1, 2}, {3, 2}, {4, 3}, {9800, 99}, {9801, 100}, {20000, 100}}) {
        hero.SetExp(exp);
        EXPECT_EQ(hero.Level(), level) << exp;
    }
    TakeGameSave();
    hero.AddExp(5);
    EXPECT_EQ(hero.exp, 20000);
    EXPECT_FALSE(TakeGameSave());

    // Level 3 runs from 4 to 9, so 6 lacks 3 points and is (6 - 4) / (9 - 4) = 0.4 of the way.
    hero.SetExp(6);
    EXPECT_EQ(hero.GetExpNeededToLevel(), 3);
    EXPECT_FLOAT_EQ(hero.GetPercentLeveled(), 0.4f);
    EXPECT_EQ(Story().inventory->GetHeroRecipes().at(0)->ExpReward(), 2);
}

// The count stays at 1 through both passes: the climb from 34 to 37 celebrates once and not per
// level, and the start at 37 adds nothing.
TEST_F(Hero, TheBadgeEndsOnTheRealLevelAndCelebratesOnlyARise) {
    int levelUps = 0;
    const Subscription watch = AudioEvents::OnPlayOpenSfx.Subscribe([&] { ++levelUps; });
    PreparedAccount::ReachLevel(37);
    const auto badge = Instantiate<LevelContainer>(App::OverlayParent());
    badge->self.SetScreenPosition({540, 960});
    for (const int shownAtFirst : {34, 37}) {
        badge->Initialize(shownAtFirst, 0.5f);
        badge->FillRing(0.7f, 1);
        RunSeconds(3);
        EXPECT_TRUE(Shows("37"));
        EXPECT_EQ(levelUps, 1);
    }
}

}  // namespace
}  // namespace Tessal
