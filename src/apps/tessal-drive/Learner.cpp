/*
 * Plays exercises the way a player does: it finds the widgets on the screen and taps them through
 * Finger instead of calling the exercise's own answer handling. Answer and BuildLine both start
 * with ReachExercise, subscribe to the answered event, do their taps, then run frames until the
 * event has set the verdict. The subscription has to come before the taps, because the taps run
 * frames too and the event may arrive in one of them. Waits go through Await, so a control that
 * never becomes tappable fails the script after PatienceSeconds.
 */
#include "apps/tessal-drive/Learner.h"

#include <algorithm>
#include <optional>

#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Finger.h"
#include "apps/tessal-drive/Session.h"
#include "base/Lists.h"
#include "base/Strings.h"
#include "engine/Inspector.h"
#include "game/core/events/EduEvents.h"
#include "game/learning/exercises/AnswerButton.h"
#include "game/learning/exercises/MultipleChoice.h"
#include "game/learning/exercises/MultipleChoiceButton.h"
#include "game/learning/exercises/ReviewNewCardExercise.h"
#include "game/learning/exercises/TrueOrFalse.h"
#include "game/learning/exercises/WordBuilder.h"
#include "game/learning/exercises/WordBuilderAnswer.h"
#include "game/learning/exercises/WordBuilderButton.h"
#include "game/learning/pages/EduPackDescription.h"
#include "game/learning/tracing/TraceCharacterIntro.h"
#include "game/learning/tracing/TraceCharacterMenu.h"

namespace Tessal::Drive::Learner {
namespace {

/// The longest wait is for a character of many strokes to be written.
constexpr double PatienceSeconds = 30;
/// Lets a control's fade or slide begin before a finger goes for it.
constexpr double LookSeconds = 0.1;

void Await(Session& session, std::string_view what, const std::function<bool()>& holds) {
    if (!session.RunUntil(holds, PatienceSeconds)) Fail("Waited in vain for {}", what);
}

// Looks at the screen afresh before each frame, since a control may still be moving, covered or
// disabled. The point is copied out because the sightings end with each look, so the tap goes to
// where the control was last seen.
void Tap(Session& session, const SceneObject& control) {
    Vec2 point;
    Await(session, control.Name() + " to take a tap", [&] {
        const auto sightings = Inspector::Look();
        const auto* seen = FindIf(
            sightings, [&](const auto& each) { return each.object == control && each.reachable && each.interactable; });
        if (seen) point = seen->point;
        return seen != nullptr;
    });
    Finger::TapAt(session, point);
}

// A reported exercise can still be in the scene. It counts as none here, so ReachExercise waits
// for the next one and does not answer the same one twice.
Ref<Exercise> OpenExercise() {
    const auto exercise = Scenes::FindComponent<Exercise>();
    return exercise && !exercise->IsReported() ? exercise : nullptr;
}

template <class View>
void CloseIfOpen(Session& session) {
    const auto view = Scenes::FindComponent<View>();
    if (!view) return;
    Tap(session, view->closeButton);
    // Either sign of closing will do: the component is gone or it is merely disabled. The null
    // test comes first because IsEnabled is called through the reference.
    Await(session, "it to close", [&] { return !view || !view->IsEnabled(); });
}

void Choose(Session& session, const MultipleChoice& exercise, bool right) {
    const auto& buttons = exercise.answerButtons;
    // A button is right when it holds the very card that is asked, compared by address. With
    // `right` false, the first button with another card is taken. If no button fits, the first one
    // is tapped, so the list must not be empty.
    const auto wanted = FirstOrNull(
        buttons, [&](const auto& button) { return (exercise.Question().cardData == button->question.get()) == right; });
    Tap(session, (wanted ? wanted : buttons.front())->self);
}

void Judge(Session& session, const TrueOrFalse& exercise, bool right) {
    // Relies on the buttons offering both a right and a wrong answer, as the search result is used
    // directly.
    const auto* wanted =
        FindIf(exercise.answerButtons, [&](const auto& button) { return exercise.IsRightAnswer(*button) == right; });
    Tap(session, (*wanted)->self);
}

std::vector<std::string> TileOrder(const WordBuilder& exercise, bool right) {
    const WordChunks& target = exercise.answer->answerTarget;
    if (right) return target.chunks;
    std::vector<std::string> order = target.chunks;
    // Sorting first lets next_permutation visit each distinct order once. If the target is "a",
    // "b", the sorted order is accepted, so the loop moves on to "b", "a". When every order is
    // accepted, as with a single chunk, the loop ends back at the sorted order and the answer is
    // right after all.
    std::ranges::sort(order);
    while (exercise.Accepts(order) && std::next_permutation(order.begin(), order.end())) {
    }
    return order;
}

void Place(Session& session, const WordBuilder& exercise, const std::vector<std::string>& order) {
    for (const std::string& chunk : order) {
        // Selected tiles are passed over, so a chunk that occurs twice, such as "na", "na", takes
        // a different tile each time.
        const auto tile = FirstOrNull(exercise.buttons, [&](const auto& each) {
            return !each->Selected() && each->contentText.GetText() == chunk;
        });
        if (!tile) Fail("No tile is left for \"{}\"", chunk);
        Tap(session, tile->self);
    }
}

void Submit(Session& session, const WordBuilder& exercise) {
    const Button next = exercise.nextButton;
    // Settled before the first tap, because it decides how many taps follow: one for an accepted
    // order, two for a refused one, where the second gets past the review.
    const bool accepted = exercise.Accepts(exercise.answer->Placed());
    Tap(session, next);
    if (!accepted) Tap(session, next);
}

void Build(Session& session, const WordBuilder& exercise, bool right) {
    Place(session, exercise, TileOrder(exercise, right));
    Submit(session, exercise);
}

void Trace(Session& session, const TraceCharacterIntro& exercise) {
    Tap(session, exercise.traceButton);
    const auto page = Scenes::FindComponent<TraceCharacterMenu>();
    const PaintSurface paper = page->paintManager;
    Await(session, "the tracing paper", [&] { return paper.Parent().Alpha() > 0; });

    const Rect area = paper.ScreenRect();
    // The stroke is half as wide as the paper and centred on it. On paper 400 wide it starts 100
    // left of the centre and runs 200 to the right.
    const Vec2 stroke{area.Size().x / 2, 0};
    Finger::Drag(session, area.Center() - stroke / 2, stroke);
    if (paper.StrokeCount() == 0) Fail("The tracing paper took no stroke");
    Tap(session, page->doneButton);
}

}  // namespace

bool IsAsking() {
    return OpenExercise() || Scenes::FindComponent<ReviewNewCardExercise>() ||
           Scenes::FindComponent<EduPackDescription>();
}

Ref<Exercise> ReachExercise(Session& session) {
    // OpenExercise searches the scene before any frame is awaited, so the game must already be
    // running.
    session.Start();
    // A description and a review can come one after the other, so the loop waits again after
    // closing them. When an exercise is what ended the wait, the loop ends too.
    while (!OpenExercise()) {
        Await(session, "a question", IsAsking);
        CloseIfOpen<EduPackDescription>(session);
        CloseIfOpen<ReviewNewCardExercise>(session);
    }
    session.RunSeconds(LookSeconds);
    return OpenExercise();
}

bool Answer(Session& session, bool right) {
    const Ref<Exercise> exercise = ReachExercise(session);
    // Declared before the subscription, whose handler writes to it by reference, so that the
    // subscription ends first.
    std::optional<bool> verdict;
    const Subscription listening =
        EduEvents::OnQuestionAnswered.Subscribe([&](const auto&, bool correct, bool) { verdict = correct; });

    if (const auto choice = exercise.As<MultipleChoice>()) {
        Choose(session, *choice, right);
    } else if (const auto statement = exercise.As<TrueOrFalse>()) {
        Judge(session, *statement, right);
    } else if (const auto builder = exercise.As<WordBuilder>()) {
        Build(session, *builder, right);
    } else {
        Trace(session, *exercise.As<TraceCharacterIntro>());
    }
    Await(session, "the answer to be reported", [&] { return verdict.has_value(); });
    return *verdict;
}

bool BuildLine(Session& session, std::string_view line) {
    const auto builder = ReachExercise(session).As<WordBuilder>();
    if (!builder) Fail("The exercise is not a word builder");
    std::optional<bool> verdict;
    const Subscription listening =
        EduEvents::OnQuestionAnswered.Subscribe([&](const auto&, bool correct, bool) { verdict = correct; });

    std::vector<std::string> tiles;
    for (const auto& tile : builder->buttons) tiles.push_back(tile->contentText.GetText());
    // The whole order is worked out before the first tap, so a line that the tiles cannot spell
    // fails with no tile placed.
    const auto order = WordChunks::OrderSpelling(tiles, line);
    if (!order) Fail("The tiles \"{}\" do not spell \"{}\"", Strings::Join(tiles, "|"), line);
    Place(session, *builder, *order);
    Submit(session, *builder);
    Await(session, "the answer to be reported", [&] { return verdict.has_value(); });
    return *verdict;
}

}  // namespace Tessal::Drive::Learner
