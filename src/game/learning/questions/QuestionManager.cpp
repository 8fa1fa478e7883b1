/*
 * Runs the questions of a battle or a training round, from dealing the deck to reporting the
 * results. SetNextQuestion draws a question ahead and fixes its exercise and direction;
 * InitializeQuestion makes it the current one, and ShowQuestion puts it on screen and announces
 * it. OnQuestionAnswered records the answer and at once prepares the next question. From then
 * until InitializeQuestion, curExercise already belongs to nextQuestion, while curQuestion is
 * still the answered one. Completed cards and categories gather on the way for the banner screens.
 */
#include "game/learning/questions/QuestionManager.h"

#include "base/Log.h"
#include "base/Random.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/devtools/DebugTool.h"
#include "game/devtools/GameSettings.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/curriculum/UnitData.h"
#include "game/learning/exercises/ReviewNewCardExercise.h"
#include "game/learning/pages/EduPackDescription.h"
#include "game/learning/pages/QuestionErrorMenu.h"
#include "game/learning/pages/WordListMenu.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/speech/TextToSpeechManager.h"
#include "game/learning/tracing/TraceCharacterMenu.h"
#include "game/platform/challenges/ChallengeManager.h"

namespace Tessal {

TESSAL_COMPONENT(QuestionManager);

namespace {

constexpr int SpacedRepetitionCards = 5;
/// After an even number of answers, and the other way round after an odd one.
constexpr float TrueOrFalseChance = 0.35f;

constexpr float SpacedClipsDelay = 5;
constexpr float ReserveClipsDelay = 10;
constexpr float SpeechDelay = 0.2f;

bool SkippingQuestions() {
    return DebugTool::Instance.skipQuestions && App::IsDebugBuild();
}

bool IsNew(const FlashCardData& card) {
    return card.AnswerState() == nullptr;
}

}  // namespace

void QuestionManager::OnCreate() {
    Subscribe(AdventureEvents::OnPlayQuestionAnswerSfx, &QuestionManager::OnPlayQuestionAnsweredSfx);
    // The flag is cleared as it is read, so closing a description that no question waits for shows
    // nothing.
    Subscribe(AdventureEvents::OnPackDescriptionClose, [this] {
        if (std::exchange(awaitingDescription, false)) ShowQuestion();
    });
    Subscribe(EduEvents::OnOpenTraceCharacterMenu, &QuestionManager::OpenTraceCharacterMenu);
    Subscribe(CommonEvents::OnOpenQuestionError, &QuestionManager::OpenQuestionError);
    Subscribe(CommonEvents::OnFlashCardCompleted, &QuestionManager::OnFlashCardCompleted);
    Subscribe(EduEvents::OnReviewExerciseComplete, &QuestionManager::OnReviewExerciseComplete);
}

void QuestionManager::Initialize(const QuestionList& allQuestionList) {
    course = App::curriculumManager->allUnitData;
    deck.Deal(allQuestionList, CurEducation().MaxCardsToFocusOn(),
              App::curriculumManager->GetSpacedRepetitionQuestions(SpacedRepetitionCards));
    PreloadClips(deck.cardPile, 0);
    PreloadClips(deck.spacedRepetitionList, SpacedClipsDelay);
    PreloadClips(deck.reserveQuestionList, ReserveClipsDelay);
    SetNextQuestion();
}

void QuestionManager::PreloadClips(const QuestionList& questions, float delay) {
    // The ids are taken now, not after the delay, so draws made meanwhile do not change what is
    // loaded.
    if (App::tts) DelaySeconds(delay, [ids = CardIds(questions)] { App::tts->LoadClipsInParallel(ids); });
}

void QuestionManager::SetNextQuestion() {
    nextQuestion = deck.Draw();
    curExercise = DetermineQuestionType(*nextQuestion->cardData);
    // The direction comes last: it depends on the exercise, which depends on the card drawn.
    nextQuestion->SetAnswer(curExercise->AnswerInTargetLanguage());
}

const ExerciseData* QuestionManager::DetermineQuestionType(const FlashCardData& card) const {
    const GameSettings& switches = *App::settings;
    const FlashCardState* state = card.AnswerState();
    const bool canBuild = card.categoryData->wordBuilderActive && card.SupportsWordBuilder();

    // The order is the precedence, and the first switch or state that applies wins. A card not met
    // yet that has a tracing exercise is traced even with alwaysTrueOrFalse on.
    if (switches.alwaysFourAnswers) return fourMultipleChoice;
    if (switches.alwaysDrawCharacter || (!state && card.HasTracingExercise())) return drawCharacter;
    if (switches.alwaysTrueOrFalse) return trueOrFalse;
    // alwaysWordBuilder skips the test of the learner's grade, but the category and the card must
    // still allow building.
    if (canBuild && (switches.alwaysWordBuilder || (state && state->ReadyForWordBuilder()))) return wordBuilder;
    // A card can have a state and no answers, when it was met without its answer being saved.
    if (!state || !state->HasBeenAnswered()) return twoMultipleChoice;

    const bool lowDraw = Random::Value() <= TrueOrFalseChance;
    const bool evenAnswers = state->NumAnswers() % 2 == 0;
    // With 2 answers, a draw of 0.2 gives true or false and 0.5 gives four choices; with 3 answers
    // it is the reverse.
    return lowDraw == evenAnswers ? *trueOrFalse : *fourMultipleChoice;
}

void QuestionManager::InitializeQuestion() {
    curQuestion = nextQuestion;
    const CategoryData& category = *curQuestion->cardData->categoryData;
    const bool answersItself = inBattle && SkippingQuestions();
    // A category's description comes before its first question. ShowQuestion then waits for
    // OnPackDescriptionClose.
    if (category.NumQuestionsIntroduced() > 0 || !category.HasDescription() || answersItself) return ShowQuestion();

    awaitingDescription = true;
    const auto description = Instantiate<EduPackDescription>(App::OverlayParent());
    description->Initialize(category, false);
    description->Show();
}

void QuestionManager::ShowQuestion() {
    const FlashCardData& card = *curQuestion->cardData;
    const bool inTargetLanguage = !curQuestion->answerInTargetLanguage;
    if (IsNew(card)) {
        ++deck.numNewCardsInARow;
    } else if (!IsSpacedRepetitionCard()) {
        // A due card slipped in between leaves the run as it is; another known card ends it.
        ResetNewCardsInARow();
    }

    const auto [secondaryText, context, enableTts] = GetCardProperties();
    // A new card is introduced first, and its exercise follows in OnReviewExerciseComplete. One to
    // be traced goes straight to its exercise.
    if (IsNew(card) && !card.HasTracingExercise() && !SkippingQuestions()) {
        Instantiate<ReviewNewCardExercise>(questionParentObj)->Initialize(*curQuestion);
    } else {
        CreateExercise();
    }
    EduEvents::FireDisplayQuestion(inTargetLanguage, secondaryText, context, enableTts);
}

void QuestionManager::CreateExercise() const {
    curExercise->CreateExercise(curQuestion, questionParentObj);
}

// Besides collecting the values it starts the speech, so each call speaks the card when speech is
// enabled.
QuestionManager::CardProperties QuestionManager::GetCardProperties() {
    const FlashCardData& card = *curQuestion->cardData;
    CardProperties properties{.context = curQuestion->QuestionContext(),
                              .enableTts = curQuestion->PlayTtsOnReveal() || curExercise->forceTtsOnReveal};
    // The secondary text belongs to the target language, so it is used only when the question is
    // asked in it.
    if (card.HasSecondaryText() && !curQuestion->answerInTargetLanguage) {
        properties.secondaryText = card.targetSecondary;
    } else if (IsNew(card) && card.HasTracingExercise()) {
        properties.secondaryText = curQuestion->answer;
    }
    if (properties.enableTts && App::tts) StartRoutine(App::tts->DelayPlayClip(card.id, SpeechDelay));
    return properties;
}

void QuestionManager::OnReviewExerciseComplete() {
    // Turned round before the properties are read, since the context and the speech depend on the
    // direction. The question is now in the native language, hence the false below.
    curQuestion->SetAnswer(true);
    const auto [secondaryText, context, enableTts] = GetCardProperties();
    EduEvents::FireReshowQuestion(false, secondaryText, context, enableTts);
    DelaySeconds(ReviewNewCardExercise::CloseSeconds, [this] { CreateExercise(); });
}

void QuestionManager::OnQuestionAnswered(const std::shared_ptr<QuestionData>& questionData, bool correct,
                                         bool saveAnswer) {
    if (correct) ++numQuestionsCorrect;
    if (questionData->PlayTtsOnAnswer() && App::tts) App::tts->PlayClip(questionData->cardData->id);
    CurEducationState().AddAnswer(*questionData->cardData, correct, saveAnswer);
    // Only after the answer is recorded, so that the choice of exercise can take it into account.
    // The deck may also draw this same question again, and SetAnswer would then change the
    // direction that the speech above reads.
    SetNextQuestion();
}

void QuestionManager::OnFlashCardCompleted(const std::shared_ptr<FlashCardData>& cardData) {
    completedFlashCards.push_back(cardData);
    CategoryData& category = *cardData->categoryData;
    if (!category.Completed()) return;
    Log::Debug("Category complete");
    // Needs the category to be owned by a shared pointer, or this throws.
    completedCategories.push_back(category.shared_from_this());

    if (!category.unitData->IsComplete()) return;
    Log::Debug("Unit complete");
    CurEducationState().SetUnitCompleteNotice();
}

void QuestionManager::AddEducationBannerScreens(BannerScreen& bannerScreen) const {
    bannerScreen.AddLanguageProgressContent(numQuestionsCorrect, completedFlashCards);
    if (!completedCategories.empty()) bannerScreen.AddCompletedCategoriesContent(completedCategories);

    // Read before the save, which can change the rank. Because of that save, a second call would
    // record the round twice.
    const ChallengeRankData* oldRank = App::challengeManager->CurRank();
    CurEducation().SaveFlashcardExerciseCompletion(numQuestionsCorrect);
    const ChallengeRankData* newRank = App::challengeManager->CurRank();
    if (oldRank->id != newRank->id) bannerScreen.AddChallengeRankUpContent(oldRank, newRank);
}

void QuestionManager::OnPlayQuestionAnsweredSfx(bool correct) {
    AudioEvents::FirePlaySfx(correct ? *sfxCorrect : *sfxIncorrect, 0);
}

void QuestionManager::OpenTraceCharacterMenu(const CharacterTracingData* data, const std::string& characterName) {
    Instantiate<TraceCharacterMenu>(App::OverlayParent())->Initialize(*data, characterName);
}

void QuestionManager::OpenQuestionError(int questionId) {
    // A word list that lies over the questions opens a form of its own.
    if (Scenes::FindComponent<WordListMenu>()) return;
    // The id is a card's, as QuestionCard::ReportQuestion sends it.
    Instantiate<QuestionErrorMenu>(App::OverlayParent())->Initialize(questionId);
}

}  // namespace Tessal
