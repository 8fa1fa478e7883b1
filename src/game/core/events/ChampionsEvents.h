#pragma once

#include "base/Event.h"

namespace Tessal {

/// What the training game tells the rest.
class ChampionsEvents {
public:
    static inline Event<> OnTrainingComplete;
    static void FireTrainingComplete() { OnTrainingComplete.Raise(); }

    static inline Event<bool> OnTrainingQuestionRecorded;
    static void FireTrainingQuestionRecorded(bool wasCorrect) { OnTrainingQuestionRecorded.Raise(wasCorrect); }
};

}  // namespace Tessal
