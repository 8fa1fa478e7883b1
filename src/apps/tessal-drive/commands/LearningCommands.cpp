/*
 * Plays the learning questions for a script through Learner, which does the tapping and reports
 * how each answer was judged. The commands compare that verdict with the one the script asked for,
 * or answer rightly until a wanted kind of exercise comes up.
 */
#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Learner.h"
#include "apps/tessal-drive/Session.h"
#include "game/learning/exercises/Exercise.h"

namespace Tessal::Drive {
namespace {

// Bounds the search, so that a kind that never comes up ends in a failure.
constexpr int MaxQuestionsSearched = 150;

void Answer(Session& session, const Arguments& args) {
    const bool right = args.Choice(0, {"wrong", "right"}) == 1;
    for (int left = args.Integer(1, 1); left > 0; --left) {
        // Fails on a mismatch either way: a deliberately wrong answer that is judged right also
        // stops the script, before the remaining answers are given.
        if (Learner::Answer(session, right) != right) Fail("The answer was not judged {}", args[0]);
    }
}

void Build(Session& session, const Arguments& args) {
    const bool right = args.Choice(0, {"wrong", "right"}) == 1;
    if (Learner::BuildLine(session, args[1]) != right) Fail("\"{}\" was not judged {}", args[1], args[0]);
}

void ReachExercise(Session& session, const Arguments& args) {
    const auto wanted = args.Has(0) ? ParseEnum<ExerciseData::ExerciseType>(args[0]) : std::nullopt;
    if (args.Has(0) && !wanted) Fail("There is no exercise called {}", args[0]);
    for (int asked = 0; asked < MaxQuestionsSearched; ++asked) {
        const auto exercise = Learner::ReachExercise(session);
        // With no kind given, the first exercise reached will do. The one found is left unanswered
        // for the script's next command.
        if (!wanted || exercise->Type() == wanted) return;
        Learner::Answer(session, true);
    }
    // Naming args[0] needs no check here, since without a kind the loop returns in its first
    // round.
    Fail("{} did not come up in {} questions", args[0], MaxQuestionsSearched);
}

const Command commands[] = {
    {"answer right|wrong [COUNT]", "Answers the next question by taps, past any description and review", Answer},
    {"build right|wrong TEXT",
     "Builds that text from the next word builder's tiles by taps, whatever its spaces, and submits it past any review",
     Build},
    {"reach-exercise [KIND]", "Stops at the next exercise, or answers rightly until one of a kind, such as WordBuilder",
     ReachExercise},
};

}  // namespace
}  // namespace Tessal::Drive
