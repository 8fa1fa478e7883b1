/*
 * Follows one craft from the menu through the inventory, the hero's experience and a save. Two
 * recipes share a limited stock, so crafting the first must leave the second card short of a
 * material, and the crafted mark must survive storing and loading.
 */
#include "game/camp/crafting/CraftingMenu.h"
#include "game/camp/crafting/RecipeCard.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using CraftingTest = StoryTest;

TEST_F(CraftingTest, CraftingSpendsMaterialsThatOtherRecipesThenLack) {
    const auto& shield = Definitions::Get<RecipeLootData>("recipe-carapavise");
    const auto& blade = Definitions::Get<RecipeLootData>("recipe-blade-of-grass");
    const LootData* wood = &Definitions::Get<LootData>("wood");
    Story().inventory->AddGenericLoot({{&shield, 1}, {wood, 10}, {&Definitions::Get<LootData>("ore"), 10}});
    PreparedAccount::ReachLevel(13);
    const int exp = Story().hero->exp;

    const Ref<CraftingMenu> menu = Instantiate<CraftingMenu>(App::OverlayParent());
    menu->Initialize();
    RunFrames(2);
    const auto cards = menu->self.GetComponentsInChildren<RecipeCard>();
    // Fixes the card order, because the tap on "Craft" below is meant for the first card, the
    // blade.
    ASSERT_EQ(cards.at(0)->recipeData, &blade);
    ASSERT_EQ(cards.at(1)->recipeData, &shield);
    Tap("Craft");

    // The blade uses 6 of the 10 wood, leaving 4.
    EXPECT_EQ(Story().inventory->GetNumLoot(wood), 4);
    EXPECT_EQ(Story().hero->exp, exp + 12);
    EXPECT_FALSE(cards[0]->self.IsActive());
    // The open menu must recount what the remaining card needs without being opened again.
    EXPECT_FALSE(cards[1]->self.GetComponentsInChildren<MaterialRequirement>().at(1)->hasEnough);

    Store();
    Load();
    EXPECT_TRUE(blade.IsCrafted());
    EXPECT_FALSE(shield.IsCrafted());
}

}  // namespace
}  // namespace Tessal
