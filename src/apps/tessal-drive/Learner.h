#pragma once

#include <string_view>

#include "base/Ref.h"

namespace Tessal {
class Exercise;
}

namespace Tessal::Drive {

class Session;

/// A player who knows every card, and answers by taps. Whatever it cannot do fails the script.
namespace Learner {

/// Whether a topic's description, a new card's review or an unanswered exercise waits for the player.
bool IsAsking();

/// Waits for the next exercise, and closes the description and the review that come before it.
Ref<Exercise> ReachExercise(Session& session);
/// Reaches the exercise, answers it, and returns the verdict once it is reported. That is `right`, except where there
/// is no way to be wrong, as in tracing.
bool Answer(Session& session, bool right);
/// Reaches a word builder and builds `line` from its tiles by taps: its letters in order, whatever its spaces and
/// capitals. Past a review, it returns the verdict once it is reported.
bool BuildLine(Session& session, std::string_view line);

}  // namespace Learner
}  // namespace Tessal::Drive
