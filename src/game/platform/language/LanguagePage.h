#pragma once

#include <memory>
#include <string>

#include "engine/View.h"
#include "engine/widgets/ScrollView.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/platform/shell/PlatformButton.h"
#include "game/platform/shell/PlatformPage.h"

namespace Tessal {

class CategoryData;
class DifficultyControl;
class DifficultyData;
class LanguagePairData;
class Slideshow;

/// A course that the learner has started: its flag, its name and how many cards are done.
class LanguageCard : public Component {
public:
    void Initialize(const CurriculumSummary& summary);
    /// Makes this course the current one.
    void ActivateLanguage();

    /// Switches to the pair and tells the pages. When its records cannot be read, the pair that was current stays so.
    static Task<> SwitchLanguage(int languagePairId);

private:
    void OnCreate() override;

    CanvasGroup cg{this, "cg"};
    Image flagImage{this, "flagImage"};
    Text titleText{this, "titleText"};
    Text completedCardsText{this, "completedCardsText"};
    PlatformButton activateButton{this, "activateButton"};
    std::optional<CurriculumSummary> summary;
};

/// The Language page: the course being learnt, its difficulty, and the topics in the study focus.
class LanguagePage : public PlatformPage {
public:
    void Initialize(bool isGameActive) override;
    void PopulateContent();
    void PopulateTopics();

private:
    void OnCreate() override;
    Routine WaitForCurriculum();
    void PopulateLanguages();
    void PopulateDifficulties();
    void ResetScrollViews();
    void ViewWordList(const std::shared_ptr<CategoryData>& categoryData);
    void OpenLanguageFocusMenu();
    void OpenNewLanguageSlideshow();
    void OnCardsPerSessionChange();
    void OnAttemptsBeforeMasteryChange();

    Link<LanguageCard> languageCard{this, "languageCard"};
    Link<DifficultyControl> cardsPerSessionControl{this, "cardsPerSessionControl"};
    Link<DifficultyControl> attemptsBeforeMasteryControl{this, "attemptsBeforeMasteryControl"};
    SceneObject topicCardParent{this, "topicCardParent"};
    SceneObject noTopicsObj{this, "noTopicsObj"};
    Button focusButton{this, "focusButton"};
    Button newLanguageButton{this, "newLanguageButton"};
    Widgets<ScrollView> scrollViews{this, "scrollViews"};
    Setting<std::string> topicCardTemplate{this, "topicCardTemplate", "CategoryCard"};
    Setting<std::string> languageContentTemplate{this, "languageContentTemplate", "LanguageContentMenu"};
    Setting<std::string> wordListTemplate{this, "wordListTemplate", "WordListMenu"};
};

/// Adds a language from the shell: the choice of a language and, for one not yet started, its introduction and the
/// starting difficulty.
class NewLanguageSlideshow : public Component {
public:
    void Initialize();

private:
    void OnCreate() override;
    void OnLanguageSelect(const LanguagePairData* language);
    void OnFamiliaritySelect(const DifficultyData* difficulty);
    void OnSlideshowComplete();
    static Task<> StartLanguage(const LanguagePairData* language, const DifficultyData* familiarity);

    Link<Slideshow> slideshow{this, "slideshow"};
    Setting<std::string> languageSelectSlide{this, "languageSelectSlide", "LanguageSelectSlide"};
    const LanguagePairData* selectedLanguage = nullptr;
    const DifficultyData* selectedFamiliarity = nullptr;
};

}  // namespace Tessal
