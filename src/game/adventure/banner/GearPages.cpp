/*
 * Builds the pages that show a newly won recipe, cosmetic or quick draw ability. The recipe page
 * hands over its prize while it is being initialized, and the other two leave the equipped item
 * alone until the player taps the button. That tap runs through EquipContent, which restyles the
 * button and then calls the page's own Equip.
 */
#include "game/adventure/banner/GearPages.h"

#include "game/battle/collection/CardLibrary.h"
#include "game/battle/collection/QuickDrawContainer.h"
#include "game/camp/crafting/RecipeCard.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/views/Rays.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/avatar/GearOption.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/QuickDrawAbility.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

TESSAL_COMPONENT(GotRecipeContent);
TESSAL_COMPONENT(GotCosmeticContent);
TESSAL_COMPONENT(GotQuickDrawContent);

void GotRecipeContent::Initialize(const RecipeLootData* data) {
    RayedContent::Initialize();
    // The recipe is granted here and not in Show, so a second Initialize would add another one.
    App::CurCardAdventure()->inventory->AddRecipe({data, 1});
    recipeCard->Initialize(data, true);
}

void GotRecipeContent::Show() {
    rays->Show(1.5f, 0.5f, 0.25f, false);
}

void EquipContent::OnCreate() {
    equipButton.OnTap(this, &EquipContent::OnEquipTapped);
}

void EquipContent::OnEquipTapped() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Good, 0);
    // Disabled before Equip runs and not enabled again here, so one page equips its prize once.
    equipButton.SetInteractable(false);
    equipButton.SetText("Equipped");
    equipButton.SetTextColor(App::Colors::CorrectDarkest);
    equipButton.SetBackgroundColor(App::Colors::CorrectDark);
    Equip();
}

void GotCosmeticContent::Initialize(const GearOption* gear) {
    BannerContent::Initialize();
    cosmetic = gear;
    cosmeticImage.Show(cosmetic);
    cosmeticTitle.SetText(cosmetic->ItemName());
}

void GotCosmeticContent::Show() {
    AudioEvents::FirePlaySfx(sfxSpecialItem, 0);
}

void GotCosmeticContent::Equip() {
    App::save->user->avatar->EquipCosmetic(cosmetic);
    // Fired after the avatar has changed, so that listeners that read it find the new cosmetic.
    CommonEvents::FireCosmeticEquipped();
}

void GotQuickDrawContent::Initialize(const QuickDrawAbility* quickDraw) {
    BannerContent::Initialize();
    ability = quickDraw;
    quickDrawContainer->Initialize(ability, QuickDrawContainer::ViewType::ViewOnly, {});
}

void GotQuickDrawContent::Equip() {
    // This goes to the current game's card library, while a cosmetic goes to the user's avatar.
    App::CurCardAdventure()->cardLibrary->SetQuickDrawId(ability->id);
}

}  // namespace Tessal
