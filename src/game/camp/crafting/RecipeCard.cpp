/*
 * Shows one recipe and crafts it. Initialize stores the recipe, and RefreshState then draws it
 * from the inventory, either as unknown or with a line per material. A tap on the craft button
 * grants the reward, takes the materials and raises OnCraftingStart. Every card listens to that
 * event and refreshes, because crafting one recipe can use up materials that another needs.
 */
#include "game/camp/crafting/RecipeCard.h"

#include <fmt/core.h>

#include "game/battle/cards/CardData.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/platform/avatar/GearOption.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/QuickDrawAbility.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

TESSAL_COMPONENT(MaterialRequirement);
TESSAL_COMPONENT(QuickDrawIcon);
TESSAL_COMPONENT(RecipeCard);

void MaterialRequirement::Initialize(const ResourceLootData* data, int numRequired) {
    const int owned = App::CurCardAdventure()->inventory->GetNumResources(data->id);
    // Having exactly the required number is enough: 3 owned of 3 counts, 2 of 3 does not.
    hasEnough = owned >= numRequired;
    icon.SetSprite(data->sprite);
    requirements.SetText(fmt::format("{}/{}", owned, numRequired));
    self.Set("enough", hasEnough);
}

void QuickDrawIcon::OnCreate() {
    self.As<Button>().OnTap(this, &QuickDrawIcon::OnTap);
}

void QuickDrawIcon::Initialize(const QuickDrawAbility* quickDraw) {
    ability = quickDraw;
    // A recipe may have no ability. The icon then keeps its old picture, and RefreshState hides
    // the container it sits in.
    if (ability) icon.SetSprite(ability->card->icon);
}

void QuickDrawIcon::OnTap() {
    CampEvents::FireOpenCardPreview(ability->card);
}

void RecipeCard::OnCreate() {
    craftButton.OnTap(this, &RecipeCard::StartCrafting);
    Subscribe(CampEvents::OnCraftingStart, &RecipeCard::RefreshState);
}

void RecipeCard::Initialize(const RecipeLootData* recipe, bool readOnly) {
    recipeData = recipe;
    craftButton.SetActive(!readOnly);
    abilityIcon->Initialize(recipe->quickDrawAbility);
    RefreshState();
}

void RecipeCard::RefreshState() {
    // Runs again after each crafting, so the old material lines must go first or they would pile
    // up.
    materialsParent.DestroyChildren();
    // A recipe the player does not own stops here, so its name, materials and ability are not
    // shown.
    if (!App::CurCardAdventure()->inventory->HasLoot(recipeData)) return SetLocked();

    titleText.SetText(recipeData->reward->ItemName());
    InitializeMaterials();
    abilityContainer.SetActive(recipeData->HasQuickDrawAbility());
    previewImage.Show(recipeData->reward);
}

void RecipeCard::SetLocked() {
    self.Set("locked", true);
    craftButton.SetInteractable(false, true);
    previewImage.Show(*unknownWeaponSprite, App::Colors::black33);
    titleText.SetText("Unknown Recipe");
    abilityContainer.SetActive(false);
}

void RecipeCard::InitializeMaterials() {
    for (const ResourceInstance& material : recipeData->resources) {
        const Ref<MaterialRequirement> line = Instantiate<MaterialRequirement>(materialsParent);
        line->Initialize(material.resourceData, material.quantity);
        // One short material is enough to disable the button, and later lines do not enable it
        // again. With 5/3 and then 1/2 it ends up disabled.
        if (!line->hasEnough) craftButton.SetInteractable(false, true);
    }
}

void RecipeCard::StartCrafting() {
    AudioEvents::FirePlaySfx(sfxCraft, 0);
    App::save->inventory->TryAddItemFromClient(recipeData->reward, true);

    const auto adventure = App::CurCardAdventure();
    // The materials must be gone before the event below, since the cards count what is left when
    // they hear it.
    for (const ResourceInstance& material : recipeData->resources) {
        adventure->inventory->RemoveResource(material.resourceData->id, material.quantity);
    }
    adventure->milestones->SetMilestoneComplete(Milestones::Milestone::ItemCrafted);
    // Passes the card itself, so that CraftView can read its recipe for the banner and then hide
    // it.
    CampEvents::FireCraftingStart(this);
}

}  // namespace Tessal
