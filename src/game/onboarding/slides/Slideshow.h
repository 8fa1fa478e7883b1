#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/View.h"
#include "game/core/controls/PrimaryButton.h"
#include "game/onboarding/slides/Slide.h"

namespace Tessal {

/// Pages to move through with Next and Back; a page may append more. Its builder calls Initialize, adds the pages and
/// calls StartSlideshow. It ends in CommonEvents::OnSlideshowComplete past the last page, or in OnSlideshowExited
/// before the first.
class Slideshow : public Component {
public:
    enum class Type { Onboarding, NewLanguage };

    void Initialize();
    void SetSlideshowType(Type type) { slideshowType = type; }
    void SetLastButtonText(std::string text) { lastButtonText = std::move(text); }

    /// Those that its template lists.
    void CreateStartingSlides();
    void AddLanguageSlides(const std::vector<SlideData>& slideDatas, const LanguagePairData& languagePairData);
    Ref<Slide> CreateCustomSlide(std::string_view customSlideTemplate);
    void AddSlide(Ref<Slide> slide) { slides.push_back(std::move(slide)); }

    void StartSlideshow();
    /// Both do nothing once the slideshow has ended.
    void Next();
    void Back();

    Slide& CurSlide() const { return *slides.at(curIndex); }
    bool OnLastSlide() const;

    Type slideshowType = Type::Onboarding;

protected:
    virtual void OnSlideshowComplete();
    void OnCreate() override;

private:
    void OnUpdate() override;
    Ref<Slide> CreateSlide(const SlideData& data);
    void TemporarilyLockButtons();
    void ShowCurrentSlide();
    void DestroyFutureSlides();
    void EndSlideshow(bool complete);

    CanvasGroup mainCg{this, "mainCg"};
    SceneObject slidesParent{this, "slidesParent"};
    CanvasGroup buttonsCg{this, "buttonsCg"};
    PrimaryButton nextButton{this, "nextButton"};
    PrimaryButton backButton{this, "backButton"};
    Setting<std::vector<SlideData>> slideDataList{this, "slideDataList"};
    Setting<bool> closeOnComplete{this, "closeOnComplete"};
    Setting<std::string> lastButtonText{this, "lastButtonText"};

    std::vector<Ref<Slide>> slides;
    int curIndex = 0;
    bool ended = false;
};

}  // namespace Tessal
