/*
 * Steps through a row of slides and, after the last, applies the changes that come with the new
 * version. Next and Back move one index, and ShowCurrent makes the visible slide and the button
 * text follow it. Passing the last slide leads to Complete, which migrates the records, opens the
 * customizer and destroys the menu.
 */
#include "game/platform/update/GameUpdateMenu.h"

#include "base/Lists.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/platform/avatar/GearOption.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

namespace {

/// The hero level from which the gear page follows the customizer.
constexpr int GearCustomizationLevel = 5;

}  // namespace

TESSAL_COMPONENT(GameUpdateMenu);

void GameUpdateMenu::OnCreate() {
    nextButton.OnTap(this, &GameUpdateMenu::Next);
    backButton.OnTap(this, &GameUpdateMenu::Back);
    ShowCurrent();
}

void GameUpdateMenu::ShowCurrent() const {
    for (int i = 0; i < Count(slides); ++i) slides[i].SetActive(i == index);
    // With three slides, index 2 gives 2 + 1 == 3, so the last slide gets the configured text.
    nextButton.SetText(index + 1 == Count(slides) ? std::string_view(*lastButtonText) : "Next");
}

void GameUpdateMenu::OnUpdate() {
    backButton.SetInteractable(index > 0, true);
}

void GameUpdateMenu::Next() {
    // After the last slide the index equals the slide count, so another tap would read past the
    // end of slides.
    if (complete) return;
    slides[index].SetActive(false);
    ++index;
    if (index < Count(slides)) {
        AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
        ShowCurrent();
        return;
    }
    AudioEvents::FirePlayPlatformSfx(SfxType::Good, 0);
    Complete();
}

void GameUpdateMenu::Back() {
    if (complete || index == 0) return;
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    slides[index].SetActive(false);
    --index;
    ShowCurrent();
}

void GameUpdateMenu::MigrateToCurrentVersion() {
    if (const auto story = App::StoryState()) {
        for (const RecipeLootData* recipe : story->inventory->GetHeroRecipes()) {
            if (recipe && recipe->reward) App::save->inventory->TryAddItemFromClient(recipe->reward, true);
        }
        App::save->SaveGame();
    }
    // Recorded after the grants, so an exception in them leaves the version as it was.
    App::save->user->SetLastVersion();
    App::save->SaveUser();
}

void GameUpdateMenu::Complete() {
    complete = true;
    MigrateToCurrentVersion();
    PlatformEvents::FireOpenAvatarCustomization(App::AdventurerLevel() >= GearCustomizationLevel);
    Destroy();
}

}  // namespace Tessal
