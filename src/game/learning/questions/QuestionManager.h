#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "game/learning/questions/ExerciseData.h"
#include "game/learning/questions/QuestionDeck.h"

namespace Tessal {

class BannerScreen;
class CategoryData;
class CharacterTracingData;
class UnitData;

/// Asks the questions of one battle or training session. Its template, QuestionArea, is where the exercises appear.
///
/// Call Initialize once a deck. For each question call InitializeQuestion; put `curQuestion` on a QuestionCard at
/// EduEvents::OnDisplayQuestion; pass EduEvents::OnQuestionAnswered on to OnQuestionAnswered; and end the exercise with
/// AdventureEvents::OnQuestionPhaseComplete or EduEvents::OnQuestionComplete.
class QuestionManager : public Component {
public:
    /// Draws `nextQuestion` too. Throws when the list is empty.
    void Initialize(const QuestionList& allQuestionList);
    /// Makes `nextQuestion` the current one and shows it, after its category's description if that is new.
    void InitializeQuestion();
    /// Records the answer and draws `nextQuestion`. It queues no save.
    void OnQuestionAnswered(const std::shared_ptr<QuestionData>& questionData, bool correct, bool saveAnswer);
    /// Also stores the session's result, so call it once.
    void AddEducationBannerScreens(BannerScreen& bannerScreen) const;

    /// Of the question drawn last.
    ExerciseData::ExerciseType GetCurExerciseType() const { return curExercise->exerciseType; }
    bool IsSpacedRepetitionCard() const { return deck.IsSpacedRepetitionCard(); }
    QuestionList UpcomingFlashCards() const { return deck.UpcomingFlashCards(); }
    void SetNextQuestion();
    void ResetNewCardsInARow() { deck.numNewCardsInARow = 0; }

    std::shared_ptr<QuestionData> curQuestion;
    std::shared_ptr<QuestionData> nextQuestion;
    /// These three count over all of its decks.
    int numQuestionsCorrect = 0;
    std::vector<std::shared_ptr<FlashCardData>> completedFlashCards;
    std::vector<std::shared_ptr<CategoryData>> completedCategories;

private:
    /// What goes on the question card besides the question.
    struct CardProperties {
        std::string secondaryText;
        std::string context;
        bool enableTts = false;
    };

    void OnCreate() override;
    void PreloadClips(const QuestionList& questions, float delay);
    const ExerciseData* DetermineQuestionType(const FlashCardData& card) const;

    void ShowQuestion();
    void CreateExercise() const;
    /// Also has the card spoken, if now is the time for that.
    CardProperties GetCardProperties();
    void OnReviewExerciseComplete();
    void OnFlashCardCompleted(const std::shared_ptr<FlashCardData>& cardData);
    void OnPlayQuestionAnsweredSfx(bool correct);
    void OpenTraceCharacterMenu(const CharacterTracingData* data, const std::string& characterName);
    void OpenQuestionError(int questionId);

    SceneObject questionParentObj{this, "questionParentObj"};
    /// Only a battle answers by itself under DebugTool::skipQuestions.
    Setting<bool> inBattle{this, "inBattle", true};
    Setting<Sound> sfxCorrect{this, "sfxCorrect"};
    Setting<Sound> sfxIncorrect{this, "sfxIncorrect"};
    Setting<const ExerciseData*> twoMultipleChoice{this, "twoMultipleChoice"};
    Setting<const ExerciseData*> fourMultipleChoice{this, "fourMultipleChoice"};
    Setting<const ExerciseData*> trueOrFalse{this, "trueOrFalse"};
    Setting<const ExerciseData*> wordBuilder{this, "wordBuilder"};
    Setting<const ExerciseData*> drawCharacter{this, "drawCharacter"};

    QuestionDeck deck;
    const ExerciseData* curExercise = nullptr;
    /// Keeps the deck's cards whole should another course be loaded meanwhile.
    std::vector<std::shared_ptr<UnitData>> course;
    /// A word list opens descriptions too, and their closing asks nothing.
    bool awaitingDescription = false;
};

}  // namespace Tessal
