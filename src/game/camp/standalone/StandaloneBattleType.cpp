/*
 * Supplies the two kinds of battle that the standalone scene can run. Initialize must come first,
 * since it finds the chosen frontier or wave that the other methods read without checking. The
 * frontier draws its enemies at random and keeps the draw for the level, while an invasion takes
 * its wave as it is defined. At the end, a frontier win goes to the leaderboard, and an invasion
 * win is marked in the log.
 */
#include "game/camp/standalone/StandaloneBattleType.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "cloud/Cloud.h"
#include "game/adventure/world/FrontierData.h"
#include "game/adventure/world/InvasionData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/camp/invasions/InvasionLog.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/services/RemoteConfig.h"
#include "game/devtools/DebugTool.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/Database.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"
#include "protocol/FieldValue.h"

namespace Tessal {
namespace {

constexpr float BasicEnemyChance = 0.7f;
constexpr int NumBasicEnemies = 3;
constexpr const char* UnknownKindLevels = "0,2,3";

// Shuffles a copy, so the site's own list keeps its order.
std::vector<const EnemyData*> Shuffled(const std::vector<const EnemyData*>& enemies) {
    std::vector<const EnemyData*> shuffled = enemies;
    Random::Shuffle(shuffled);
    return shuffled;
}

/// A missing or unreadable entry adds nothing to the hero's level.
int LevelAdvantage(const std::string& levels, int difficultyId) {
    const std::vector<std::string> pieces = Strings::Split(levels, ",");
    // The range is checked before the entry is read. With "0,2,3", difficulty 1 adds 2 levels,
    // while difficulty 3 has no entry and adds 0.
    if (difficultyId < 0 || difficultyId >= static_cast<int>(pieces.size())) return 0;
    return Strings::ParseInt(Strings::Trim(pieces[difficultyId])).value_or(0);
}

InvasionLog& Invasions() {
    return *App::CurCardAdventure()->invasionLog;
}

}  // namespace

TESSAL_COMPONENT(FrontierBattleType);
TESSAL_COMPONENT(InvasionBattleType);

void FrontierBattleType::Initialize() {
    const CardAdventureState::FrontierChoice& choice = App::CurCardAdventure()->lastFrontierData;
    data = App::assets->GetFrontier(choice.id);
    if (!data) throw std::logic_error("No frontier battle has been chosen");
    difficultyId = choice.difficulty;
}

std::vector<const EnemyData*> FrontierBattleType::GetEnemies() {
    const float roll = Random::Value();
    const int medallions = App::CurCardAdventure()->inventory->GetNumLoot(medallionData);
    // A roll of 0.65 gives ordinary enemies. A roll of 0.8 gives a champion or boss, but only to a
    // player who holds at least one medallion.
    chosenEnemies = roll < BasicEnemyChance || medallions == 0 ? GetBasicEnemies() : GetBossOrChampion();
    if (App::IsDebugBuild()) {
        const DebugTool& tool = DebugTool::Instance;
        // In a debug build these switches replace the draw above, and the ordinary enemies win if
        // both are set.
        if (tool.forceFrontierEnemy) {
            chosenEnemies = GetBasicEnemies();
        } else if (tool.forceFrontierBossOrChampion) {
            chosenEnemies = GetBossOrChampion();
        }
    }
    return chosenEnemies;
}

std::vector<const EnemyData*> FrontierBattleType::GetBasicEnemies() const {
    std::vector<const EnemyData*> chosen;
    for (const EnemyData* enemy : Shuffled(data->enemies)) {
        // Enemies of other kinds are passed over without counting towards the three. A site with
        // two ordinary enemies yields two, and one with none throws.
        if (!enemy->IsNormal()) continue;
        chosen.push_back(enemy);
        if (static_cast<int>(chosen.size()) == NumBasicEnemies) break;
    }
    if (chosen.empty()) throw std::logic_error("Frontier " + data->name + " has no ordinary enemy");
    return chosen;
}

std::vector<const EnemyData*> FrontierBattleType::GetBossOrChampion() {
    for (const EnemyData* enemy : Shuffled(data->enemies)) {
        if (!enemy->IsBossOrChampion()) continue;
        // The caller gets a bare pointer, so this member keeps the copy alive during the battle.
        // The next copy replaces it, and pointers from an earlier draw must not be used after
        // that.
        championCopy = std::make_shared<EnemyData>(*enemy);
        championCopy->bossEffectsDisabled = true;
        return {championCopy.get()};
    }
    // A site without champions or bosses still offers a fight.
    return GetBasicEnemies();
}

const RegionNodeData* FrontierBattleType::GetRegionNodeData() const {
    return data;
}

int FrontierBattleType::GetEnemyLevel() const {
    // The first enemy stands for the whole group. Before GetEnemies has run the list is empty, and
    // at() throws.
    const EnemyData& first = *chosenEnemies.at(0);
    std::string levels;
    if (first.IsNormal()) {
        levels = App::remoteConfig->GetString("frontier_difficulty_normal");
    } else if (first.IsChampion()) {
        levels = App::remoteConfig->GetString("frontier_difficulty_champion");
    } else if (first.IsBoss()) {
        levels = App::remoteConfig->GetString("frontier_difficulty_boss");
    } else {
        const std::string message = "Enemy Type not found for enemy " + first.battlerName;
        // An enemy of no known kind is reported, but the battle still goes ahead with the fallback
        // levels.
        Log::Error("{}", message);
        App::LogException(std::runtime_error(message));
        levels = UnknownKindLevels;
    }
    return App::AdventurerLevel() + LevelAdvantage(levels, difficultyId);
}

std::vector<LootInstance> FrontierBattleType::GetForcedLoot() const {
    // Difficulties count from 0, so difficulty 0 pays one medallion and difficulty 2 pays three.
    // The leaderboard total grows by the same amount.
    return {LootInstance(medallionData, difficultyId + 1)};
}

void FrontierBattleType::OnBattleComplete(bool success) {
    if (success) WriteLeaderboardEntry();
}

void FrontierBattleType::WriteLeaderboardEntry() const {
    const std::string userId = App::UserId();
    // The increment is applied to the stored total by the server, so no read is needed first. The
    // merge leaves the document's other fields alone.
    App::db->DocumentStore()
        .Collection("ombervale")
        .Document("frontier")
        .Collection("leaderboard")
        .Document(userId)
        .Merge({{"userId", userId},
                {"nickname", App::save->user->nickname},
                {"lastUpdated", FieldValue::ServerTimestamp()},
                {"total", FieldValue::Increment(difficultyId + 1)}});
}

void InvasionBattleType::Initialize() {
    invasionData = Invasions().InvasionData();
    waveId = Invasions().waveId;
    // Both a missing invasion and an unknown wave end up as a null wave, so the one check below
    // covers them.
    wave = invasionData ? invasionData->GetWave(waveId) : nullptr;
    if (!wave) throw std::logic_error("No invasion wave is pending");
}

std::vector<const EnemyData*> InvasionBattleType::GetEnemies() {
    return wave->enemies;
}

const RegionNodeData* InvasionBattleType::GetRegionNodeData() const {
    return invasionData;
}

int InvasionBattleType::GetEnemyLevel() const {
    return invasionData->GetBaseEnemyLevel();
}

std::vector<LootInstance> InvasionBattleType::GetForcedLoot() const {
    std::vector<LootInstance> loot;
    for (const LootQuantity& entry : wave->loot) loot.emplace_back(entry.data, entry.quantity);
    return loot;
}

void InvasionBattleType::OnBattleComplete(bool success) {
    // The win is recorded before the log is reset, using the ids that Initialize kept. A lost wave
    // is not marked, but the log is reset all the same.
    if (success) Invasions().SetWaveComplete(invasionData->id, waveId);
    Invasions().Reset();
}

void InvasionBattleType::OnReturnToCamp() {
    // Quitting never reaches OnBattleComplete, so the log is reset here too. After a finished
    // battle this is a second reset.
    Invasions().Reset();
}

}  // namespace Tessal
