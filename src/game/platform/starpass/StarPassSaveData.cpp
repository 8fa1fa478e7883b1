/*
 * Builds the season pass table from remote config, loads the player's received rewards from their
 * cloud document, and has the server grant what is missing. Received rewards are matched to tiers
 * by id. SyncLevelRewards queues runs of SyncAfter, which needs the received lists, calls the
 * server, pays owed gold into the story's inventory and then reloads.
 */
#include "game/platform/starpass/StarPassSaveData.h"

#include <nlohmann/json.hpp>

#include "base/Lists.h"
#include "base/Log.h"
#include "cloud/CloudFunctions.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/helpers/Extensions.h"
#include "game/core/services/RemoteConfig.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/save/Database.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

void StarPassTierData::Fields(Archive& field) {
    field.Required("freeReward", freeReward);
    field.Required("premiumReward", premiumReward);
    field("level", level);
    field("visible", visible);
}

void StarPassTierData::Initialize(int place) {
    // The id is the tier's place in the table, from 0, and the received lists hold these ids.
    // Inserting a tier before others would make stored ids point at different rewards.
    id = place;
    freeRewardInstance = App::assets->avatar->GetItemInstanceFromString(freeReward);
    premiumRewardInstance = App::assets->avatar->GetItemInstanceFromString(premiumReward);
}

void StarPassData::Fields(Archive& field) {
    field.Required("tiers", tiers);
}

DocumentReference StarPassSaveData::StarPassProgressDoc() {
    return App::db->UserDoc().Collection("star_passes").Document(levelRewardsDoc);
}

void StarPassSaveData::Initialize() {
    InitializeFromState(Json::object());
}

void StarPassSaveData::InitializeFromState(const Json& state) {
    // Stays false if reading throws, so SyncAfter does not take the emptied lists for a player
    // without rewards.
    listsKnown = false;
    premiumRewardsReceived.clear();
    freeRewardsReceived.clear();
    const JsonReader reader(state, "the season pass document");
    Archive field(reader);
    field("premiumRewardsReceived", premiumRewardsReceived);
    field("freeRewardsReceived", freeRewardsReceived);
    listsKnown = true;
}

Task<> StarPassSaveData::LoadPassData() {
    StarPassData table;
    ReadJsonText(App::remoteConfig->GetString(levelRewardsDoc), table, levelRewardsDoc);
    for (int place = 0; place < Count(table.tiers); ++place) table.tiers[place].Initialize(place);
    // Views point at the tiers, so a reload keeps their places in memory where it can.
    passData = table;
    co_return;
}

Task<> StarPassSaveData::LoadPlayersData() {
    try {
        InitializeFromState((co_await StarPassProgressDoc().Get()).Data());
    } catch (const CloudError& error) {
        App::LogException(error);
    }
}

const StarPassTierData* StarPassSaveData::CurTier() const {
    const int level = App::AdventurerLevel();
    // Relies on the table being in rising level order. With levels 2, 4, 6, a player at level 4
    // gets the tier at 6, and so does one at level 6, through the fallback to the last tier. An
    // empty table gives null.
    const auto* next = FindIf(passData.tiers, [level](const StarPassTierData& tier) { return tier.level > level; });
    return next ? next : GetTier(Count(passData.tiers) - 1);
}

const StarPassTierData* StarPassSaveData::PrevTier() const {
    const StarPassTierData* current = CurTier();
    return current ? GetTier(current->id - 1) : nullptr;
}

const StarPassTierData* StarPassSaveData::GetTier(int id) const {
    return FindIf(passData.tiers, [id](const StarPassTierData& tier) { return tier.id == id; });
}

const StarPassTierData* StarPassSaveData::GetTierAtLevel(int level) const {
    return FindIf(passData.tiers, [level](const StarPassTierData& tier) { return tier.level == level; });
}

bool StarPassSaveData::FreeTierRewardReceived(int id) const {
    return Contains(freeRewardsReceived, id);
}

bool StarPassSaveData::PremiumTierRewardReceived(int id) const {
    return Contains(premiumRewardsReceived, id);
}

bool StarPassSaveData::HasUnreceivedRewards() const {
    const int level = App::AdventurerLevel();
    return Any(passData.tiers, [&](const StarPassTierData& tier) {
        return tier.level <= level && !(PremiumTierRewardReceived(tier.id) && FreeTierRewardReceived(tier.id));
    });
}

Task<> StarPassSaveData::CheckForUnreceivedRewards() {
    const bool hasUnreceived = HasUnreceivedRewards();
    Log::Info("Has unreceived rewards? {}", hasUnreceived);
    if (hasUnreceived) co_await SyncLevelRewards();
}

Task<> StarPassSaveData::SyncLevelRewards() {
    // A call during a running sync queues behind it, and the next call behind that one, so two
    // runs do not overlap.
    const bool oneIsRunning = lastSync && !lastSync->IsDone();
    lastSync = SyncAfter(oneIsRunning ? lastSync : std::nullopt);
    return *lastSync;
}

Task<> StarPassSaveData::SyncAfter(std::optional<Task<>> earlier) {
    if (earlier) co_await *earlier;
    if (!listsKnown) co_await LoadPlayersData();
    // Without the lists, rewards already received would be counted as owed gold.
    if (!listsKnown) co_return;

    // The level is read after the wait, so one gained during it counts. The gold is noted before
    // the call, as lists reloaded afterwards can already name these rewards as received.
    const int level = App::AdventurerLevel();
    NoteUnreceivedGold(level);
    Log::Info("Syncing level rewards");
    try {
        co_await App::functions->Call("starpass-syncLevelRewards", {{"level", level}});
    } catch (const CloudError&) {
        Log::Info("Level rewards syncing failed");
        Extensions::LogFunctionsExceptions({std::current_exception()}, "StarPass:ProcessUnreceivedRewards");
        // goldOwed is kept, for a later sync that succeeds to pay out.
        co_return;
    }
    Log::Info("Level rewards synced successfully");
    SaveUnreceivedGold();

    co_await Delay(1);
    if (!App::IsSessionActive()) co_return;
    co_await WhenAll({LoadPlayersData(), App::save->inventory->LoadData()});
    Log::Info("Inventory and star pass reloaded for level rewards");
}

void StarPassSaveData::NoteUnreceivedGold(int level) {
    const auto goldIn = [](const PlatformItemInstance& reward) { return reward.IsGold() ? reward.quantity : 0; };
    for (const StarPassTierData& tier : passData.tiers) {
        // A tier is counted once across syncs. If a reached tier has 100 gold unreceived and the
        // first sync fails, goldOwed stays 100, and a retry skips the tier instead of making it
        // 200. A tier above the level is not inserted, so it can still be counted later.
        if (tier.level > level || !tiersCounted.insert(tier.id).second) continue;
        if (!PremiumTierRewardReceived(tier.id)) goldOwed += goldIn(tier.premiumRewardInstance);
        if (!FreeTierRewardReceived(tier.id)) goldOwed += goldIn(tier.freeRewardInstance);
    }
}

void StarPassSaveData::SaveUnreceivedGold() {
    const auto story = App::StoryState();
    // The exchange clears goldOwed as it is paid, so it is not added twice; with no story it is
    // kept.
    if (story && goldOwed > 0) story->inventory->AddResource(LootInstance::GoldInstance(std::exchange(goldOwed, 0)));
}

}  // namespace Tessal
