/*
 * Shows the language being learnt with its topics and difficulty settings, and switches language
 * from a card or a slideshow. Both ways of switching raise the loading screen, await
 * SetLanguagePair and, on success, announce the change. LanguagePage listens for that event and
 * refills itself, so neither the card nor the slideshow has to know of the page. What they share
 * is the education save data behind CurEducation().
 */
#include "game/platform/language/LanguagePage.h"

#include <algorithm>

#include "base/Lists.h"
#include "base/Log.h"
#include "game/core/App.h"
#include "game/core/controls/DifficultyControl.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/events/TitleEvents.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/LanguagePairData.h"
#include "game/learning/curriculum/UnitData.h"
#include "game/learning/pages/CategoryCard.h"
#include "game/learning/pages/WordListMenu.h"
#include "game/learning/progress/EducationState.h"
#include "game/onboarding/slides/Slideshow.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

namespace {

constexpr float CurriculumPollSeconds = 0.15f;

}  // namespace

TESSAL_COMPONENT(LanguageCard);
TESSAL_COMPONENT(LanguagePage);
TESSAL_COMPONENT(NewLanguageSlideshow);

// ---- LanguageCard

void LanguageCard::OnCreate() {
    activateButton.OnTap(this, &LanguageCard::ActivateLanguage);
}

void LanguageCard::Initialize(const CurriculumSummary& shown) {
    summary = shown;
    cg.SetAlpha(1);
    // A summary can come without data; the flag and title then keep what they showed before.
    if (shown.data) {
        flagImage.SetSprite(shown.data->icon);
        titleText.SetText(shown.data->languageName);
    }
    completedCardsText.SetText(shown.completedCards);
    // The pair already in use cannot be activated again, so its card has no button.
    activateButton.SetActive(shown.id != CurEducation().curLanguagePairId);
}

void LanguageCard::ActivateLanguage() {
    // Empty until Initialize has run, and a tap before that does nothing.
    if (!summary) return;
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
    SwitchLanguage(summary->id);
}

// Takes the id by value, so the coroutine reads nothing from the card after its wait.
Task<> LanguageCard::SwitchLanguage(int languagePairId) {
    PlatformEvents::FireSetLoadingScreen(true);
    try {
        co_await CurEducation().SetLanguagePair(languagePairId, CurriculumManager::KeepFocus, true);
    } catch (const std::exception& error) {
        // The records of the pair that was current are untouched, so it simply stays current.
        Log::Error("Could not switch to language pair {}: {}", languagePairId, error.what());
        // The early return skips the lines below, so the loading screen has to be taken down here
        // as well.
        PlatformEvents::FireSetLoadingScreen(false);
        co_return;
    }
    // Announced before the loading screen goes, so that the page can refill while still covered.
    PlatformEvents::FireLanguageChangeComplete();
    PlatformEvents::FireSetLoadingScreen(false);
}

// ---- LanguagePage

void LanguagePage::OnCreate() {
    Subscribe(PlatformEvents::OnLanguageChangeComplete, &LanguagePage::PopulateContent);
    // A change of focus affects only the topics, so the difficulty controls and scroll positions
    // are left alone.
    Subscribe(PlatformEvents::OnLanguageFocusChange, &LanguagePage::PopulateTopics);
    Subscribe(EduEvents::OnViewWordList, &LanguagePage::ViewWordList);
    Subscribe(cardsPerSessionControl->onChangeEvent, &LanguagePage::OnCardsPerSessionChange);
    Subscribe(attemptsBeforeMasteryControl->onChangeEvent, &LanguagePage::OnAttemptsBeforeMasteryChange);
    focusButton.OnTap(this, &LanguagePage::OpenLanguageFocusMenu);
    newLanguageButton.OnTap(this, &LanguagePage::OpenNewLanguageSlideshow);
}

// Fills the page at once if the curriculum is there. Otherwise the loading screen stays up until
// WaitForCurriculum has filled it.
void LanguagePage::Initialize(bool gameActive) {
    PlatformPage::Initialize(gameActive);
    if (App::curriculumManager->loadComplete) {
        PopulateContent();
        return;
    }
    PlatformEvents::FireSetLoadingScreen(true);
    StartRoutine(WaitForCurriculum());
}

Routine LanguagePage::WaitForCurriculum() {
    while (!App::curriculumManager->loadComplete) co_await Seconds(CurriculumPollSeconds);
    PopulateContent();
    PlatformEvents::FireSetLoadingScreen(false);
}

void LanguagePage::PopulateContent() {
    PopulateLanguages();
    PopulateDifficulties();
    PopulateTopics();
    // Comes last, so that the views return to the start with the new content in place.
    ResetScrollViews();
}

void LanguagePage::PopulateLanguages() {
    EducationSaveData& education = CurEducation();
    const auto found =
        std::ranges::find(education.curriculumSummaries, education.curLanguagePairId, &CurriculumSummary::id);
    // If no summary matches the current pair, the card is left as it was.
    if (found != education.curriculumSummaries.end()) languageCard->Initialize(*found);
}

void LanguagePage::PopulateDifficulties() {
    cardsPerSessionControl->Initialize(CurEducation().MaxCardsToFocusOn());
    attemptsBeforeMasteryControl->Initialize(CurEducation().MinCardsToComplete());
}

void LanguagePage::PopulateTopics() {
    // This runs again on each change of language or focus, and without the clearing old cards
    // would pile up beside the new.
    topicCardParent.DestroyChildren();
    const EducationState& state = CurEducationState();
    const auto unit = App::curriculumManager->FindUnit(state.GetCurrentUnitId());
    std::vector<std::shared_ptr<CategoryData>> focused;
    if (unit) {
        // A unit keeps its topics in their order.
        for (const auto& category : unit->categories) {
            // The state decides which topics appear and the unit decides their order: topics 4, 7,
            // 9 with 9 and 4 in focus give 4, 9. Without a unit the list stays empty and
            // noTopicsObj shows.
            if (Contains(state.curCategoryIds, category->id)) focused.push_back(category);
        }
    }
    for (const auto& category : focused) {
        const auto card = Instantiate<CategoryCard>(*topicCardTemplate, topicCardParent);
        card->Initialize(category);
        card->SetViewWordsOnly();
    }
    noTopicsObj.SetActive(focused.empty());
}

void LanguagePage::ResetScrollViews() {
    for (const ScrollView& view : scrollViews) view.SetScroll(0);
}

void LanguagePage::ViewWordList(const std::shared_ptr<CategoryData>& categoryData) {
    Instantiate<WordListMenu>(*wordListTemplate, App::OverlayParent())->Initialize(categoryData);
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    PlatformEvents::FireFullScreenPageOpened();
}

void LanguagePage::OpenLanguageFocusMenu() {
    Instantiate(*languageContentTemplate, App::OverlayParent());
    PlatformEvents::FireFullScreenPageOpened();
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
}

void LanguagePage::OpenNewLanguageSlideshow() {
    PlatformEvents::FireOpenNewLanguageSlideshow();
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
}

void LanguagePage::OnCardsPerSessionChange() {
    // The handler receives no value, so the new one is read from the control.
    CurEducationState().SetMaxCardsToFocusOn(cardsPerSessionControl->curValue);
}

void LanguagePage::OnAttemptsBeforeMasteryChange() {
    CurEducationState().SetMinCardsToComplete(attemptsBeforeMasteryControl->curValue);
}

// ---- NewLanguageSlideshow

void NewLanguageSlideshow::OnCreate() {
    Subscribe(TitleEvents::OnLanguageSelect, &NewLanguageSlideshow::OnLanguageSelect);
    Subscribe(TitleEvents::OnRegistrationFamiliaritySelect, &NewLanguageSlideshow::OnFamiliaritySelect);
    Subscribe(CommonEvents::OnSlideshowComplete, &NewLanguageSlideshow::OnSlideshowComplete);
}

// Only sets up and starts the slides. The player's choices come back through the events subscribed
// to in OnCreate.
void NewLanguageSlideshow::Initialize() {
    slideshow->Initialize();
    slideshow->SetSlideshowType(Slideshow::Type::NewLanguage);
    slideshow->CreateCustomSlide(*languageSelectSlide);
    slideshow->StartSlideshow();
}

void NewLanguageSlideshow::OnLanguageSelect(const LanguagePairData* language) {
    Log::Info("Language selected: {}", language ? language->languageName : "none");
    // Only remembered here, so a later choice replaces an earlier one; nothing switches until the
    // slideshow completes. It may be null.
    selectedLanguage = language;
}

void NewLanguageSlideshow::OnFamiliaritySelect(const DifficultyData* difficulty) {
    selectedFamiliarity = difficulty;
}

void NewLanguageSlideshow::OnSlideshowComplete() {
    // Finishing without a language changes nothing. A missing familiarity is let through, as
    // StartLanguage handles it.
    if (!selectedLanguage) return;
    StartLanguage(selectedLanguage, selectedFamiliarity);
}

// The language must not be null, which OnSlideshowComplete ensures; the familiarity may be.
Task<> NewLanguageSlideshow::StartLanguage(const LanguagePairData* language, const DifficultyData* familiarity) {
    PlatformEvents::FireSetLoadingScreen(true);
    Log::Info("selectedLanguage: {}", language->languageName);
    EducationSaveData& education = CurEducation();
    try {
        // A language with progress resumes with its focus kept, whatever familiarity was chosen,
        // and so does one without a familiarity. Only a new language with a familiarity begins at
        // that level's starting unit.
        if (education.HasLanguageProgress(language->id) || !familiarity) {
            co_await education.SetLanguagePair(language->id, CurriculumManager::KeepFocus, true);
        } else {
            co_await education.SetLanguagePair(language->id, familiarity->startingUnitId, false);
            education.SetDifficulty(familiarity->id, false);
            // Saved after both changes, so that the new pair and its difficulty are stored
            // together.
            App::save->SaveEdu();
        }
    } catch (const std::exception& error) {
        // The pair that was current stays so: its records are untouched.
        Log::Error("Could not start language pair {}: {}", language->id, error.what());
        PlatformEvents::FireSetLoadingScreen(false);
        co_return;
    }
    // Reached only on success, since a failure has returned above without announcing a change.
    PlatformEvents::FireLanguageChangeComplete();
    PlatformEvents::FireSetLoadingScreen(false);
}

}  // namespace Tessal
