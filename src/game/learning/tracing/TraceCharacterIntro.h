#pragma once

#include "game/learning/exercises/Exercise.h"

namespace Tessal {

/// Invites the learner to trace a new character. Tracing is never judged: it counts as a right answer, and enters no
/// history.
class TraceCharacterIntro : public Exercise {
public:
    const Button traceButton{this, "traceButton"};

private:
    void Ask() override;
    /// Throws when the course has no strokes for the card.
    void Show();
    void Done();

    bool tracing = false;
};

}  // namespace Tessal
