#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/DateTime.h"

namespace Tessal {

class Archive;
class InvasionData;
class InvasionWaveData;

/// The player's progress in one invasion.
class InvasionState {
public:
    InvasionState() = default;
    explicit InvasionState(int id) : id(id) {}

    void Fields(Archive& field);

    const InvasionData* Data() const;
    bool IsComplete() const;
    int NumWavesCompleted() const { return static_cast<int>(completedWaves.size()); }
    DateTime NextWaveDate() const { return DateTime::FromBinary(nextWave); }
    bool NextWaveReady() const { return DateTime::Now() >= NextWaveDate(); }

    void SetWaveComplete(int waveId);
    /// For tomorrow morning, with a reminder.
    void PrepNextWave();

    int id = 0;
    /// A binary date.
    std::int64_t nextWave = 0;
    std::vector<int> completedWaves;
};

class InvasionLog {
public:
    void Fields(Archive& field);

    /// Adds a state if there is none.
    std::shared_ptr<InvasionState> GetInvasion(int id);
    bool IsInvasionComplete(int invasionId) const;
    int NumWavesComplete() const;
    void SetWaveComplete(int invasionId, int waveId);

    /// Tells the battle scene which wave to fight.
    void Set(int nodeId, int waveId);
    void Reset();
    /// Both are null when no battle is pending.
    const Tessal::InvasionData* InvasionData() const;
    const InvasionWaveData* WaveData() const;

    std::vector<std::shared_ptr<InvasionState>> invasions;

    // The pending battle is not stored: it does not outlast the program.
    int nodeId = -1;
    int waveId = -1;
};

}  // namespace Tessal
