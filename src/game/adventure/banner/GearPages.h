/*
 * Declares the pages for a won recipe, cosmetic and quick draw ability, the last two sharing one
 * equip button through EquipContent.
 */
#pragma once

#include "game/adventure/banner/LootPages.h"
#include "game/platform/items/ItemIcon.h"
#include "game/platform/shell/PlatformButton.h"

namespace Tessal {

class QuickDrawContainer;

/// Adds the recipe to the inventory.
class GotRecipeContent : public RayedContent {
public:
    void Initialize(const RecipeLootData* data);

private:
    void Show() override;

    Link<RecipeCard> recipeCard{this, "recipeCard"};
};

/// A page whose prize can be put on at once.
class EquipContent : public BannerContent {
protected:
    // Called on the tap, after the button has taken on its equipped look.
    virtual void Equip() = 0;

private:
    void OnCreate() override;
    void OnEquipTapped();

    PlatformButton equipButton{this, "equipButton"};
};

class GotCosmeticContent : public EquipContent {
public:
    void Initialize(const GearOption* gear);

private:
    void Show() override;
    void Equip() override;

    ItemIcon cosmeticImage{this, "cosmeticImage"};
    Text cosmeticTitle{this, "cosmeticTitle"};
    Setting<Sound> sfxSpecialItem{this, "sfxSpecialItem"};

    // Not owned. It is null until Initialize, and must outlive the page because Equip passes it on
    // at a later tap.
    const GearOption* cosmetic = nullptr;
};

class GotQuickDrawContent : public EquipContent {
public:
    void Initialize(const QuickDrawAbility* quickDraw);

private:
    void Equip() override;

    Link<QuickDrawContainer> quickDrawContainer{this, "quickDrawContainer"};

    // Not owned. Equip reads its id at the tap, so Initialize must have set it by then.
    const QuickDrawAbility* ability = nullptr;
};

}  // namespace Tessal
