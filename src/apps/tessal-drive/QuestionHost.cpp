/*
 * Keeps a loop of questions going: Study begins it for a language pair, Deal loads that pair's
 * questions and asks the first, and each answer is saved and followed by the next question after
 * VerdictSeconds. The card is filled by the display event, not by the code that asks for a
 * question. Choosing another pair, by a button or a change of focus, goes through Study and begins
 * the loop again.
 */
#include "base/Log.h"
#include "game/core/App.h"
#include "game/core/events/EduEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/pages/WordListMenu.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/questions/QuestionCard.h"
#include "game/learning/questions/QuestionManager.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

/// A scene for scripts that asks a signed-in player questions without end, and with no game around them.
class QuestionHost : public Component {
    static constexpr float VerdictSeconds = 1;

    void OnStart() override {
        Subscribe(EduEvents::OnDisplayQuestion, &QuestionHost::OnDisplayQuestion);
        Subscribe(EduEvents::OnQuestionAnswered, &QuestionHost::OnQuestionAnswered);
        Subscribe(PlatformEvents::OnLanguageFocusChange, [this] { Study(CurEducation().curLanguagePairId); });
        Subscribe(EduEvents::OnViewWordList, [](const std::shared_ptr<CategoryData>& topic) {
            Instantiate<WordListMenu>(App::OverlayParent())->Initialize(topic);
        });
        // A button's place in the list is the language pair id that it studies, so the order of
        // the widgets matters.
        for (std::size_t id = 0; id < pairButtons.size(); ++id)
            pairButtons[id].OnTap(this, &QuestionHost::Study, static_cast<int>(id));
        topicsButton.OnTap(this, [] { Instantiate("LanguageContentMenu", App::OverlayParent()); });
        Study(CurEducation().curLanguagePairId);
    }

    void OnUpdate() override {
        progressText.SetText(fmt::format("Cards complete: {}", CurEducationState().completedCards));
    }

    void Study(int languagePairId) {
        // Stops a Deal that is still waiting for an earlier pair. Otherwise it could resume later
        // and put that pair's questions in place of the new ones.
        StopAllRoutines();
        EduEvents::FireQuestionComplete();
        StartRoutine(Deal(languagePairId));
    }

    Routine Deal(int languagePairId) {
        co_await CurEducation().SetLanguagePair(languagePairId, CurriculumManager::KeepFocus, true);
        // Read only after the pair has been set, since the list depends on the focus. The manager
        // needs its list before it can be asked for a question.
        questionManager->Initialize(App::curriculumManager->GetFocusQuestionList());
        questionManager->InitializeQuestion();
    }

    void OnDisplayQuestion(bool inTargetLanguage, const std::string& secondaryText, const std::string& context,
                           bool enableTts) {
        questionCard->SetQuestion(questionManager->curQuestion, inTargetLanguage, secondaryText, context, enableTts,
                                  QuestionCard::Type::TrainingCard);
    }

    void OnQuestionAnswered(const std::shared_ptr<QuestionData>& question, bool correct, bool saveData) {
        // The manager takes in the answer before the save, so that what it records is part of what
        // is written.
        questionManager->OnQuestionAnswered(question, correct, saveData);
        App::save->SaveEdu();
        DelaySeconds(VerdictSeconds, [this] {
            EduEvents::FireQuestionComplete();
            questionManager->InitializeQuestion();
        });
    }

    Link<QuestionManager> questionManager{this, "questionManager"};
    Link<QuestionCard> questionCard{this, "questionCard"};
    /// By language pair id.
    Widgets<Button> pairButtons{this, "pairButtons"};
    Button topicsButton{this, "topicsButton"};
    Text progressText{this, "progressText"};
};

TESSAL_COMPONENT(QuestionHost);

}  // namespace Tessal
