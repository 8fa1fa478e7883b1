/*
 * Runs one spelling question: it cuts the answer into chunks, deals them out as shuffled tiles and
 * judges the order in which the learner taps them. A tap reaches this class and the answer line
 * separately, through one shared event; the answer line holds the order, while this class looks
 * only at whether every tile is used. The next button serves twice: its first tap judges the
 * answer, and after a wrong one a second tap, once the right answer is on show, reports the
 * result.
 */
#include "game/learning/exercises/WordBuilder.h"

#include "base/Lists.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/exercises/WordBuilderAnswer.h"
#include "game/learning/exercises/WordBuilderButton.h"

namespace Tessal {

TESSAL_COMPONENT(WordBuilder);

namespace {

constexpr int MaxTilesInOneRow = 5;
constexpr float FadeSeconds = 0.25f;
constexpr float ReviewDelay = 0.75f;
constexpr float ShineDelay = 2;

}  // namespace

void WordBuilder::Ask() {
    Subscribe(AdventureEvents::OnWordBuilderButtonSelect, &WordBuilder::OnChunkSelect);
    backButton.OnTap(this, &WordBuilder::GoBack);
    nextButton.OnTap(this, &WordBuilder::GoForward);

    const WordChunks chunks = WordChunks::Cut(Question().answer, maxButtons);
    // The tiles get a shuffled copy, while the answer line gets the cut in its own order, whose
    // space indexes it needs.
    InitializeAnswerButtons(chunks.Shuffled());
    answer->SetAnswerTarget(chunks, Question().answerInTargetLanguage);
    Extensions::Show(buttonsCg, 0);
    Extensions::Hide(compareAnswerCg, 0);
    nextButton.SetInteractable(false);
    StartRoutine(SyncTextSize());
}

void WordBuilder::InitializeAnswerButtons(const std::vector<std::string>& buttonContent) {
    const int numChunks = Count(buttonContent);
    // Up to five tiles share one row. Above that, the first row takes one more than half, rounded
    // down: 6 tiles split into 4 and 2, 7 into 4 and 3.
    const int inRowOne = numChunks <= MaxTilesInOneRow ? numChunks : numChunks / 2 + 1;
    for (const std::string& chunk : buttonContent) {
        // The number of tiles made so far picks the row, so `buttons` has to be empty when the
        // loop starts.
        buttons.push_back(Instantiate<WordBuilderButton>(Count(buttons) < inRowOne ? rowOne : rowTwo));
        buttons.back()->Initialize(chunk, Question().answerInTargetLanguage);
    }
}

Routine WordBuilder::SyncTextSize() {
    co_await EndOfFrame();
    std::vector<Text> texts;
    for (const auto& tile : buttons) texts.push_back(tile->contentText);
    Extensions::SyncTextSizes(texts);
    // The tiles have been at alpha 0 since Initialize, so the learner does not see their text
    // change size.
    for (const auto& tile : buttons) tile->Show();
}

void WordBuilder::OnChunkSelect() {
    // Counts the tile just tapped too, because that tile turns its button off before it fires the
    // event.
    nextButton.SetInteractable(All(buttons, [](const auto& tile) { return tile->Selected(); }));
}

void WordBuilder::GoBack() {
    answer->Backspace();
    // Whether Backspace freed a tile or found none placed, the answer is now incomplete, so the
    // tiles need no check.
    nextButton.SetInteractable(false);
    AudioEvents::FirePlaySfx(sfxBack, 0);
}

const std::string* WordBuilder::AcceptedAnswer(const std::vector<std::string>& placed) const {
    const auto matches = [&](const std::string& candidate) { return WordChunks::Spells(placed, candidate); };
    // The main answer is tried before the alternatives. The result points into the question's
    // data, so it must not be kept longer than the question.
    if (matches(Question().answer)) return &Question().answer;
    return FindIf(Question().cardData->alternativeTargetAnswers, matches);
}

void WordBuilder::GoForward() {
    // The first tap finds `submitted` false, sets it and goes on to judge. A later tap is possible
    // only after StartReview has turned the button on again, and just reports the wrong answer.
    if (std::exchange(submitted, true)) return QuestionComplete();

    const std::string* accepted = AcceptedAnswer(answer->Placed());
    // Set before the calls below, since ShowVerdict and QuestionComplete both read it.
    wasCorrect = accepted != nullptr;
    ShowVerdict(accepted);
    if (wasCorrect) {
        QuestionComplete();
    } else {
        StartRoutine(StartReview());
    }
    AdventureEvents::FirePlayQuestionAnswerSfx(wasCorrect);
}

void WordBuilder::ShowVerdict(const std::string* accepted) const {
    self.Set("verdict", wasCorrect ? "right" : "wrong");
    answer->answerText.SetColor(wasCorrect ? App::Colors::CorrectDark : App::Colors::IncorrectDark);
    // The answer that the tiles spell, as it is written: its capitals, punctuation and spaces.
    if (accepted) answer->answerText.SetText(*accepted);
}

Routine WordBuilder::StartReview() {
    backButton.SetInteractable(false);
    // Next stays off through the delay, so the question cannot be reported before the right answer
    // has begun to appear.
    nextButton.SetInteractable(false);
    Extensions::Hide(buttonsCg, FadeSeconds);

    co_await Seconds(ReviewDelay);
    comparativeAnswer.SetAll(Question().answer, true);
    Extensions::Show(compareAnswerCg, FadeSeconds);
    nextButton.SetIcon(nextIcon);
    nextButton.SetInteractable(true);

    co_await Seconds(ShineDelay);
    nextButton.PropertyTo("shine", 1, 0.6f).SetEase(Ease::InOutSine);
}

void WordBuilder::QuestionComplete() {
    // Both buttons go off before the report, so that a further tap cannot report the question
    // again.
    nextButton.SetInteractable(false);
    backButton.SetInteractable(false);
    Report(wasCorrect);
}

}  // namespace Tessal
