/*
 * Offers the question's card among wrong answers from its category, lays the buttons out in a
 * grid, and judges the one tapped. Ask picks and shuffles the cards, makes a button for each and
 * starts LayOut, which sizes the cells and then evens out the fonts over a few frames. A tap comes
 * back as an event to SelectAnswer, which locks the buttons, reports the result and shows the
 * verdicts.
 */
#include "game/learning/exercises/MultipleChoice.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/devtools/GameSettings.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/exercises/AnswerButton.h"
#include "game/learning/exercises/MultipleChoiceButton.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/speech/TextToSpeechManager.h"

namespace Tessal {

TESSAL_COMPONENT(MultipleChoice);

namespace {

/// Answers shorter than this sit side by side.
constexpr int ShortAnswerLength = 6;
constexpr float TwoColumnSpacing = 30;
constexpr float OneColumnSpacing = 10;

// Target texts take their height from the card's category, native texts from the current course.
bool WantsLargeButtons(const QuestionData& question) {
    const auto height = question.answerInTargetLanguage ? question.cardData->categoryData->GetTargetButtonHeight(false)
                                                        : CurEducation().CurLanguagePairData()->mcNativeButtonHeight;
    return height == LanguagePairData::MultipleChoiceButtonHeight::Large;
}

}  // namespace

FlashCardList MultipleChoice::GetIncorrectAnswers(const FlashCardData& card, int numAnswers) {
    FlashCardList candidates =
        Where(card.categoryData->flashCards, [&](const auto& other) { return other->id != card.id; });
    // Shuffling first means that taking candidates from the front gives a random choice. The list
    // is a local one, so the category keeps its order.
    Random::Shuffle(candidates);

    FlashCardList chosen;
    for (const auto& candidate : candidates) {
        if (Count(chosen) == numAnswers) break;
        // The parameter is generic because it receives both the plain pointer to the card and the
        // shared pointers in chosen.
        const auto clashes = [&](const auto& other) { return FlashCardData::HasSameAnswers(*candidate, *other); };
        // A candidate must differ from the card, or there would be two right answers, and from
        // those already chosen, or the same text could appear twice. If 3 are wanted and only 2
        // pass, 2 are returned.
        if (!clashes(&card) && !Any(chosen, clashes)) chosen.push_back(candidate);
    }
    return chosen;
}

void MultipleChoice::Ask() {
    Subscribe(EduEvents::OnMultipleChoiceAnswer, &MultipleChoice::SelectAnswer);
    const QuestionData& question = Question();
    Log::Debug("curQuestionData.answer: {}, curQuestionData.question: {}", question.answer, question.question);

    // The alwaysFourAnswers setting turns a two-answer question into one with four.
    const bool twoMc = Type() == ExerciseData::ExerciseType::TwoMultipleChoice && !App::settings->alwaysFourAnswers;
    FlashCardList offered = GetIncorrectAnswers(*question.cardData, twoMc ? 1 : 3);
    // The question's own card is not in the list yet, so this loads clips for the wrong answers
    // only.
    if (App::tts) App::tts->LoadClipsInParallel(CardIds(offered));
    // The right card is added after the wrong ones are picked, so it is present even when the
    // category offers no others. The shuffle then hides its place.
    offered.push_back(question.cardData->shared_from_this());
    Random::Shuffle(offered);

    for (const auto& card : offered) {
        answerButtons.push_back(Instantiate<MultipleChoiceButton>(gridContent));
        answerButtons.back()->SetQuestion(card, question.answerInTargetLanguage);
    }
    StartRoutine(LayOut());
    canvasGroup.FadeTo(1, 0.25f).SetDelay(0.1f);
}

Routine MultipleChoice::LayOut() {
    // The area is measured once the frame has ended, and the fonts are compared two frames after
    // the cells change, since their sizes depend on the new cells.
    co_await EndOfFrame();
    SizeCells();
    co_await Frames(2);
    SyncFontSizes();
}

void MultipleChoice::SizeCells() const {
    const int shown = Count(answerButtons);
    // Two answers stay in one column whatever their length. With more, a single text of 6
    // characters or longer is enough to put them all in one column.
    const bool twoColumns = shown > 2 && All(answerButtons, [](const auto& button) {
                                return Strings::Length(button->answerButton->answerText.GetText()) < ShortAnswerLength;
                            });
    const float spacing = twoColumns ? TwoColumnSpacing : OneColumnSpacing;
    gridContent.Set("columns", twoColumns ? 2 : 1);
    gridContent.Set("spacing", spacing);

    const Vec2 area = canvasGroup.Size();
    // In an area of 600 by 400, four short answers with large buttons get cells of (600 - 30) / 2
    // = 285 by (400 - 4 * 30) / 2 = 140. Four long ones get 600 by (400 - 4 * 10) / 4 = 90,
    // whatever the button height setting.
    const float rowsThatFit = !twoColumns && shown > 2 ? 4 : WantsLargeButtons(Question()) ? 2 : 3;
    const Vec2 cell{twoColumns ? (area.x - spacing) / 2 : area.x,
                    (area.y - spacing * static_cast<float>(shown)) / rowsThatFit};
    for (const auto& button : answerButtons) button->self.SetSize(cell);
}

void MultipleChoice::SyncFontSizes() const {
    std::vector<Text> texts;
    for (const auto& button : answerButtons) texts.push_back(button->answerButton->answerText);
    Extensions::SyncTextSizes(texts);
    // After syncing, the first text stands for them all. There is at least one, as the right
    // answer is always offered.
    Log::Debug("Smallest mc font: {}", texts.front().FontSize());
}

void MultipleChoice::SelectAnswer(const Ref<MultipleChoiceButton>& button) {
    // Locked before anything else, so that a second tap cannot report another answer.
    for (const auto& each : answerButtons) each->answerButton->SetInteractable(false);
    // Matched by card id. It is always found, because Ask adds the question's card to the offered
    // ones.
    const auto rightButton =
        FirstOrNull(answerButtons, [this](const auto& each) { return each->question->id == Question().cardData->id; });
    const bool correct = button == rightButton;

    AdventureEvents::FirePlayQuestionAnswerSfx(correct);
    Report(correct);
    if (!correct) button->answerButton->ShowIncorrect();
    // Shown after a wrong tap too, so the learner sees which answer was right.
    rightButton->answerButton->ShowCorrect();
}

}  // namespace Tessal
