/*
 * Switches the card table between the pack list and the deck builder, and opens pack screens on
 * top. The two main views take turns in curView, and each is created afresh after the previous one
 * is destroyed. The other screens report back through CampEvents: closing the builder brings the
 * packs back, and a completed pack refreshes the gold.
 */
#include "game/battle/collection/CardMenu.h"

#include "game/battle/collection/BoosterPack.h"
#include "game/battle/collection/BoosterPackOpenScreen.h"
#include "game/battle/collection/BuildDeckMenu.h"
#include "game/battle/collection/ViewBoosterPackMenu.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"

namespace Tessal {

TESSAL_COMPONENT(CardMenu);

void CardMenu::OnCreate() {
    deckButton.OnTap(this, &CardMenu::ShowBuildDeckMenu);
    Subscribe(CampEvents::OnDeckBuildingClose, &CardMenu::ShowBoosterPacks);
    Subscribe(CampEvents::OnBoosterPackOpen, &CardMenu::OnBoosterPackOpen);
    Subscribe(CampEvents::OnBoosterPackComplete, &CardMenu::UpdateGoldText);
    Subscribe(CampEvents::OnBoosterPackView, &CardMenu::ShowViewBoosterPackMenu);
}

void CardMenu::Initialize() {
    ShowBoosterPacks();
    UpdateGoldText();
}

void CardMenu::ShowBoosterPacks() {
    // On the first call, from Initialize, curView does not refer to a view yet.
    curView.Destroy();
    const auto packs = Instantiate<BoosterPacksView>(contentViewParent);
    packs->Initialize();
    curView = packs->self;
}

void CardMenu::ShowBuildDeckMenu() {
    curView.Destroy();
    const auto builder = Instantiate<BuildDeckMenu>(overlayParent);
    builder->Initialize();
    curView = builder->self;
    AudioEvents::FirePlayNextSfx();
}

// The pack viewer is not kept in curView, so the view beneath it stays, and the viewer removes
// itself when closed.
void CardMenu::ShowViewBoosterPackMenu(const BoosterPackData* packData) {
    Instantiate<ViewBoosterPackMenu>(overlayParent)->Initialize(packData);
    AudioEvents::FirePlayNextSfx();
}

void CardMenu::OnBoosterPackOpen(const BoosterPackData*, const std::vector<const CardData*>& chosenCards) {
    Instantiate<BoosterPackOpenScreen>(overlayParent)->Initialize(chosenCards);
}

void CardMenu::UpdateGoldText() {
    goldText.SetText(App::CurCardAdventure()->inventory->GetNumGold());
}

}  // namespace Tessal
