/*
 * Keeps which waves of each invasion are won, when the next may be fought, and which battle is
 * pending. A win goes through InvasionLog::SetWaveComplete, which finds or adds the invasion's
 * state, records the wave, sets a date for the next one if any is left, and saves. The pending
 * battle is a pair of ids that Set fills, WaveData turns into data and Reset clears.
 */
#include "game/camp/invasions/InvasionLog.h"

#include "base/Lists.h"
#include "game/adventure/world/InvasionData.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/onboarding/notifications/NotificationsManager.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

std::shared_ptr<InvasionState> FindInvasion(const InvasionLog& log, int id) {
    return FirstOrNull(log.invasions, [id](const auto& state) { return state->id == id; });
}

}  // namespace

void InvasionState::Fields(Archive& field) {
    field("id", id);
    field("nextWave", nextWave);
    field("completedWaves", completedWaves);
}

const InvasionData* InvasionState::Data() const {
    return App::assets->GetInvasion(id);
}

// An id without data is never complete. Waves are matched by id, so the order in which they were
// won does not matter.
bool InvasionState::IsComplete() const {
    const InvasionData* data = Data();
    return data &&
           All(data->waves, [this](const InvasionWaveData* wave) { return Contains(completedWaves, wave->id); });
}

void InvasionState::SetWaveComplete(int waveId) {
    // The length of this list decides which wave is next, so a wave won twice must not be in it
    // twice.
    AddUnique(completedWaves, waveId);
}

void InvasionState::PrepNextWave() {
    // Adding the day first carries over month ends: a win on 31 January gives 1 February at
    // MORNING_HOUR.
    const DateTime tomorrow = DateTime::Now().AddDays(1);
    nextWave = DateTime(DateTime::Zone::Local, tomorrow.Year(), tomorrow.Month(), tomorrow.Day(),
                        NotificationsManager::MORNING_HOUR)
                   .ToBinary();
    App::notificationsManager->ScheduleInvasionNotification();
}

void InvasionLog::Fields(Archive& field) {
    field("invasions", invasions);
}

std::shared_ptr<InvasionState> InvasionLog::GetInvasion(int id) {
    const auto state = FindInvasion(*this, id);
    // The caller shares the stored state, so changes made through the pointer are changes to the
    // log.
    return state ? state : invasions.emplace_back(std::make_shared<InvasionState>(id));
}

bool InvasionLog::IsInvasionComplete(int invasionId) const {
    const auto state = FindInvasion(*this, invasionId);
    return state && state->IsComplete();
}

int InvasionLog::NumWavesComplete() const {
    int total = 0;
    for (const auto& state : invasions) total += state->NumWavesCompleted();
    return total;
}

void InvasionLog::SetWaveComplete(int invasionId, int wonWaveId) {
    const auto state = GetInvasion(invasionId);
    state->SetWaveComplete(wonWaveId);
    // The win is recorded first, so the last wave sets no new date or reminder. PrepNextWave does
    // not save, so SaveGame has to come after it.
    if (!state->IsComplete()) state->PrepNextWave();
    App::save->SaveGame();
}

void InvasionLog::Set(int newNodeId, int newWaveId) {
    nodeId = newNodeId;
    waveId = newWaveId;
}

void InvasionLog::Reset() {
    Set(-1, -1);
    App::save->SaveGame();
}

const InvasionData* InvasionLog::InvasionData() const {
    // Only negative ids mean that nothing is pending; 0 counts as an id.
    return nodeId >= 0 ? App::assets->GetInvasion(nodeId) : nullptr;
}

const InvasionWaveData* InvasionLog::WaveData() const {
    const auto* invasion = InvasionData();
    return invasion ? invasion->GetWave(waveId) : nullptr;
}

}  // namespace Tessal
