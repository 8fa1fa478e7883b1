/*
 * Offers one toggle per language pair and, on moving forward, extends the slideshow to suit the
 * chosen one. A tap fires TitleEvents::OnLanguageSelect, to which the slide itself listens in
 * order to refresh selectedLanguageData; the Next button, the appended pages and the closing event
 * all go by that field.
 */
#include "game/onboarding/slides/LanguageSelectSlide.h"

#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/TitleEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/LanguagePairData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/onboarding/slides/FamiliaritySelectSlide.h"
#include "game/onboarding/slides/Slideshow.h"

namespace Tessal {

TESSAL_COMPONENT(LangSelectButton);
TESSAL_COMPONENT(LanguageSelectSlide);

void LangSelectButton::Initialize(const LanguagePairData* pair) {
    langPair = pair;
    title.SetText(pair->languageName);
    flag.SetSprite(pair->icon);
}

void LangSelectButton::OnSelect() {
    TitleEvents::FireLanguageSelect(langPair);
}

void LanguageSelectSlide::OnCreate() {
    Subscribe(TitleEvents::OnLanguageSelect, &LanguageSelectSlide::OnLanguageSelect);
}

void LanguageSelectSlide::OnStart() {
    for (const LanguagePairData* pair : App::assets->GetAllLanguagePairs()) {
        languageButtons.push_back(Instantiate<LangSelectButton>(languageButtonParent));
        languageButtons.back()->Initialize(pair);
    }
    if (IsAddingLanguage()) {
        title.SetText("Which language would you like to learn?");
        paragraph.SetActive(false);
    }
    StartRoutine(SyncFontSizes());
}

Routine LanguageSelectSlide::SyncFontSizes() {
    co_await EndOfFrame();
    std::vector<Text> titles;
    for (const Ref<LangSelectButton>& button : languageButtons) titles.push_back(button->title);
    Extensions::SyncTextSizes(titles);
}

bool LanguageSelectSlide::IsAddingLanguage() const {
    return slideshow && slideshow->slideshowType == Slideshow::Type::NewLanguage;
}

// Reads the toggles and not the event's argument, because the event also fires when a tap switches
// a language off; selectedLanguageData then becomes null and Next is disabled.
void LanguageSelectSlide::OnLanguageSelect() {
    const Ref<LangSelectButton> chosen = SlideToggle::FirstOn(languageButtons);
    selectedLanguageData = chosen ? chosen->langPair : nullptr;
}

bool LanguageSelectSlide::IsNextButtonActive() const {
    return selectedLanguageData && !App::curriculumManager->isLoading;
}

void LanguageSelectSlide::OnBeforeNext() {
    // Pages that already follow, such as those from an earlier pass, are kept and not doubled. If
    // deleteFutureSlidesOnBack is set, coming back has removed them, so they are built anew for
    // the present choice.
    if (!slideshow->OnLastSlide()) return;
    // Nothing is appended, so this stays the last page and Slideshow::Next completes the
    // slideshow.
    if (IsAddingLanguage() && CurEducation().HasLanguageProgress(selectedLanguageData->id)) return;

    slideshow->AddLanguageSlides(selectedLanguageData->onboardingSlides, *selectedLanguageData);
    const auto familiarity = slideshow->CreateCustomSlide("FamiliaritySelectSlide").As<FamiliaritySelectSlide>();
    familiarity->LoadDifficulties(*selectedLanguageData);
}

void LanguageSelectSlide::OnComplete() {
    Slide::OnComplete();
    TitleEvents::FireRegistrationLangSelect(selectedLanguageData);
}

}  // namespace Tessal
