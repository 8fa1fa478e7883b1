#pragma once

#include <memory>

#include "base/Json.h"
#include "base/Task.h"
#include "game/champions/record/TrainingSaveData.h"

namespace Tessal {

class DocumentReference;

/// The training game's record. It writes itself, without the save timer.
class ChampionsSaveData : public Tracked {
public:
    static DocumentReference ChampionsDoc();

    /// For a new account. It writes nothing.
    void Initialize();
    void InitializeFromState(const Json& state);
    /// A failed read is logged, and leaves the record as it was.
    Task<> LoadData();
    /// Writes nothing until a read has succeeded, lest the defaults replace the stored best streak.
    void Save() const;

    void RecordTrainingAnswer(bool wasCorrect);

    /// Never null: until it is loaded, it holds the defaults.
    std::shared_ptr<TrainingSaveData> trainingData = std::make_shared<TrainingSaveData>();

private:
    bool stateKnown = false;
};

}  // namespace Tessal
