/*
 * Holds the adventure's stored state and decides when it is saved. The constructor creates every
 * record except the current run, so loading and initializing can use them without null checks.
 * InitializeFile replaces the records with fresh ones, then Initialize links and seeds them. The
 * static queries go through App to the current adventure and answer false when there is none,
 * while OnInvasion reads this object. The setters for the run and the hub save as they change the
 * state.
 */
#include "game/state/adventure/CardAdventureState.h"

#include "base/Log.h"
#include "game/adventure/events/EventSchedule.h"
#include "game/adventure/run/AdventureState.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/camp/conversations/ConversationLog.h"
#include "game/camp/home/CampState.h"
#include "game/camp/invasions/InvasionLog.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

// The stored keys differ from the member names. Changing a key would cut existing saves off from
// their values.
void CardAdventureState::FrontierChoice::Fields(Archive& field) {
    field("Item1", id);
    field("Item2", difficulty);
}

CardAdventureState::CardAdventureState() {
    CreateRecords();
}

void CardAdventureState::CreateRecords() {
    hero = std::make_shared<HeroState>();
    cardLibrary = std::make_shared<CardLibrary>();
    inventory = std::make_shared<Inventory>();
    invasionLog = std::make_shared<InvasionLog>();
    questLog = std::make_shared<QuestLog>();
    milestones = std::make_shared<Milestones>();
    conversationLog = std::make_shared<ConversationLog>();
    eventSchedule = std::make_shared<EventSchedule>();
    campState = std::make_shared<CampState>();
}

void CardAdventureState::Fields(Archive& field) {
    field("hero", hero);
    field("cardLibrary", cardLibrary);
    field("inventory", inventory);
    field("curAdventure", curAdventure);
    field("invasionLog", invasionLog);
    field("questLog", questLog);
    field("milestones", milestones);
    field("conversationLog", conversationLog);
    field("eventSchedule", eventSchedule);
    field("campState", campState);
    field("curHubId", curHubId);
    field("zoneId", zoneId);
    field("curSkinId", curSkinId);
    field("fileInitialized", fileInitialized);
    field("lastFrontierData", lastFrontierData);
}

void CardAdventureState::InitializeFile(const CardAdventureGameData*) {
    CreateRecords();
    Initialize();
    fileInitialized = true;
}

// The records reach each other through the current adventure, so the order matters. The inventory
// links its loot data before the camp adds to it.
void CardAdventureState::Initialize() {
    Log::Info("Initializing Game");
    hero->Initialize(App::assets->CurGame()->heroData);
    inventory->Initialize();
    milestones->Initialize();
    questLog->Initialize();
    // It hands its starting collectables to the inventory, which must be linked by then.
    campState->Initialize();
    cardLibrary->Initialize();
}

bool CardAdventureState::IntroComplete() {
    const auto current = App::CurCardAdventure();
    return current && current->milestones->IsMilestoneComplete(Milestones::Milestone::IntroCutsceneComplete);
}

bool CardAdventureState::TutorialComplete() {
    const auto current = App::CurCardAdventure();
    // Experience stands in for a milestone here: a new hero has 0, and the first point gained
    // makes this true.
    return current && current->hero->exp > 0;
}

bool CardAdventureState::OnAdventure() {
    const auto current = App::CurCardAdventure();
    return current && current->curAdventure && current->curAdventure->IsActive();
}

bool CardAdventureState::OnInvasion() const {
    // Both ids must be set. A node without a wave is not yet an invasion.
    return invasionLog->nodeId >= 0 && invasionLog->waveId >= 0;
}

// Saves on each call, even when the same run is set again. Null ends the run.
void CardAdventureState::SetCurAdventure(std::shared_ptr<AdventureState> newState) {
    curAdventure = std::move(newState);
    App::save->SaveGame();
}

void CardAdventureState::CompleteAdventure() {
    SetCurAdventure(nullptr);
}

void CardAdventureState::SetCurrentHub(int id) {
    // The exchange stores the new id and returns the old one. Going from hub 2 to 3 compares 2
    // with 3 and saves; setting 3 again changes nothing and skips the save.
    if (std::exchange(curHubId, id) != id) App::save->SaveGame();
}

}  // namespace Tessal
