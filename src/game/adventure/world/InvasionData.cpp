/*
 * Loads invasions and their waves, and sets the enemy level from the wave that the current
 * adventure's invasion log holds as pending.
 */
#include "game/adventure/world/InvasionData.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/camp/invasions/InvasionLog.h"
#include "game/core/App.h"
#include "game/state/adventure/CardAdventureState.h"

namespace Tessal {

TESSAL_DEFINITION(InvasionWaveData);
TESSAL_DEFINITION(InvasionData);

void InvasionWaveData::Fields(Archive& field) {
    field.Required("id", id);
    field("waveName", waveName);
    field("levelAdvantage", levelAdvantage);
    field.Required("enemies", enemies);
    field("loot", loot);
}

void InvasionData::Fields(Archive& field) {
    RegionNodeData::Fields(field);
    field.Required("waves", waves);
}

int InvasionData::GetMinEnemyLevel() const {
    const InvasionWaveData* wave = App::CurCardAdventure()->invasionLog->WaveData();
    // Callers must make sure that a wave is pending before they ask for a level, including through
    // GetBaseEnemyLevel.
    if (!wave) throw std::logic_error("No invasion wave is pending");
    const int heroLevel = App::AdventurerLevel();
    // A hero of level 6 facing an advantage of 2 meets level 8; a negative advantage makes the
    // wave weaker.
    const int waveLevel = heroLevel + wave->levelAdvantage;
    Log::Info("Your level: {} Wave level: {}", heroLevel, waveLevel);
    return waveLevel;
}

const InvasionWaveData* InvasionData::GetWave(int waveId) const {
    // Matches the wave's own id, not its position in the list.
    return FirstOrNull(waves, [waveId](const InvasionWaveData* wave) { return wave->id == waveId; });
}

}  // namespace Tessal
