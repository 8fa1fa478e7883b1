/*
 * Keeps which collectables the camp shows, per collection, and when the scavenger comes back.
 * Initialize sizes the lists to the game's collections and hands the starting collectables to a
 * player who lacks them. The scavenger is described by a return time and a count of trips: he is
 * at the camp when the time has passed, and he has loot if he was really sent. The setters save
 * the game themselves.
 */
#include "game/camp/home/CampState.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/onboarding/notifications/NotificationsManager.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/CollectionData.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

void ActiveCollectables::Fields(Archive& field) {
    field("collectables", collectables);
}

void CampState::Fields(Archive& field) {
    field("numScavenges", numScavenges);
    field("scavengerReturnTime", scavengerReturnTime);
    field("activeCollectables", activeCollectables);
}

void CampState::Initialize() {
    // Must come first: AddActiveCollectable uses at(), which throws for a collection without a
    // list.
    SyncCollectionSize();
    const auto& starting = App::assets->CurGame()->startingCollectables;
    Log::Info("Camp Initialize. Active collectables: {} starting collectables: {}", activeCollectables.size(),
              starting.size());
    Inventory& inventory = *App::CurCardAdventure()->inventory;
    // Owning the first one stands for having received them all.
    if (starting.empty() || inventory.HasCollectable(starting.front()->id)) return;

    Log::Info("Adding starting collectables");
    for (const CollectableLootData* collectable : starting) {
        AddActiveCollectable(collectable->GetCollection()->id, collectable->id);
        inventory.AddCollectable({collectable, 1});
    }
}

void CampState::SyncCollectionSize() {
    const std::size_t numCollections = App::assets->CurGame()->collections.size();
    // The lists only grow, so a save with more lists than the game has collections keeps them.
    if (activeCollectables.size() >= numCollections) return;
    activeCollectables.resize(numCollections);
    App::save->SaveGame();
}

const std::vector<int>& CampState::GetCollection(int collectionId) const {
    return activeCollectables.at(collectionId).collectables;
}

void CampState::AddActiveCollectable(int collectionId, int collectableId) {
    AddUnique(activeCollectables.at(collectionId).collectables, collectableId);
    App::save->SaveGame();
}

void CampState::SetActiveCollectables(int collectionId, std::vector<int> collectables) {
    activeCollectables.at(collectionId).collectables = std::move(collectables);
    App::save->SaveGame();
}

bool CampState::ScavengerAtCamp() const {
    return DateTime::Now() > DateTime::FromBinary(scavengerReturnTime);
}

bool CampState::ScavengerHasLoot() const {
    // A time of 0 is a reset, and a count of 0 means he was never sent away, so neither brings
    // loot.
    return ScavengerAtCamp() && scavengerReturnTime != 0 && numScavenges > 0;
}

void CampState::SendScavengerAway() {
    // Counted before the return time is set, since setting it saves the game and so stores both.
    ++numScavenges;
    // 0.01 hours is 36 seconds, so a debug build sends the second reminder after 108 seconds
    // instead of 72 hours.
    const double hours = App::IsDebugBuild() ? 0.01 : 24;
    SetScavengerReturnTime((DateTime::Now() + TimeSpan::FromHours(hours)).ToBinary());

    using Type = NotificationsManager::NotificationType;
    App::notificationsManager->ScheduleNotification(Type::ScavengerTwo, "Riruriz has returned",
                                                    "Check out the loot he brought back!", TimeSpan::FromHours(hours),
                                                    "scavenger-2");
    App::notificationsManager->ScheduleNotification(Type::ScavengerThree, "Riruriz is waiting for you",
                                                    "He brought you back some awesome loot, check it out!",
                                                    TimeSpan::FromHours(3 * hours), "scavenger-3");
}

void CampState::SetScavengerReturnTime(std::int64_t time) {
    Log::Info("Setting scavenger return time to: {}", time);
    scavengerReturnTime = time;
    App::save->SaveGame();
}

// Leaves numScavenges alone, so his arrival after this wait brings no loot if he was never sent.
void CampState::DelayInitialScavengerAppearance(float hoursFromNow) {
    SetScavengerReturnTime((DateTime::Now() + TimeSpan::FromHours(hoursFromNow)).ToBinary());
}

void CampState::ResetScavenger() {
    Log::Info("Reset Scavenger");
    SetScavengerReturnTime(0);
}

}  // namespace Tessal
