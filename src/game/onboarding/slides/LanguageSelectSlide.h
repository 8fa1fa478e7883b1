#pragma once

#include <vector>

#include "game/onboarding/slides/Slide.h"
#include "game/onboarding/slides/SlideToggle.h"

namespace Tessal {

class LangSelectButton : public SlideToggle {
public:
    void Initialize(const LanguagePairData* pair);

    Text title{this, "title"};
    const LanguagePairData* langPair = nullptr;

private:
    void OnSelect() override;

    Image flag{this, "flag"};
};

/// The choice of a course. Moving on appends that course's own pages and the choice of a skill level, unless the
/// player is adding a language and has begun this one before.
class LanguageSelectSlide : public Slide {
public:
    bool IsNextButtonActive() const override;
    void OnBeforeNext() override;
    void OnComplete() override;

    /// Null while none is chosen.
    const LanguagePairData* selectedLanguageData = nullptr;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLanguageSelect();
    bool IsAddingLanguage() const;
    Routine SyncFontSizes();

    SceneObject languageButtonParent{this, "languageButtonParent"};

    std::vector<Ref<LangSelectButton>> languageButtons;
};

}  // namespace Tessal
