/*
 * Runs a list of pages with one current index: Next and Back hide the page being left, move the
 * index and show the page arrived at. The list may grow or shrink on the way, as pages append
 * others in OnBeforeNext and going back may discard those ahead. CurSlide throws if no page has
 * been added, so pages must come before StartSlideshow.
 */
#include "game/onboarding/slides/Slideshow.h"

#include "base/Lists.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"

namespace Tessal {

namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float LockSeconds = 0.15f;
constexpr float DiscardDelay = 0.35f;

}  // namespace

TESSAL_COMPONENT(Slideshow);

void Slideshow::OnCreate() {
    nextButton.OnTap(this, &Slideshow::Next);
    backButton.OnTap(this, &Slideshow::Back);
}

void Slideshow::Initialize() {
    mainCg.SetAlpha(0);
    slides.clear();
}

Ref<Slide> Slideshow::CreateSlide(const SlideData& data) {
    const auto slide = Instantiate<Slide>(slidesParent);
    slide->Initialize(data, this);
    AddSlide(slide);
    return slide;
}

void Slideshow::CreateStartingSlides() {
    for (const SlideData& data : *slideDataList) CreateSlide(data);
}

void Slideshow::AddLanguageSlides(const std::vector<SlideData>& slideDatas, const LanguagePairData& languagePairData) {
    for (const SlideData& data : slideDatas) CreateSlide(data)->SetFontToTargetLanguage(languagePairData);
}

Ref<Slide> Slideshow::CreateCustomSlide(std::string_view customSlideTemplate) {
    const auto slide = Instantiate<Slide>(customSlideTemplate, slidesParent);
    slide->Initialize(this);
    AddSlide(slide);
    return slide;
}

void Slideshow::StartSlideshow() {
    CurSlide().Show(0);
    mainCg.FadeTo(1, FadeSeconds);
    TemporarilyLockButtons();
}

bool Slideshow::OnLastSlide() const {
    return curIndex + 1 == Count(slides);
}

void Slideshow::OnUpdate() {
    if (!slides.empty()) nextButton.SetInteractable(CurSlide().IsNextButtonActive());
}

// The lock is shorter than a fade, 0.15 s against 0.25 s, so a second move can begin while pages
// are still fading.
void Slideshow::TemporarilyLockButtons() {
    // Through their group, so that they do not blink grey at every move.
    buttonsCg.SetInteractable(false);
    DelaySeconds(LockSeconds, [this] { buttonsCg.SetInteractable(true); });
}

void Slideshow::Next() {
    if (ended) return;
    TemporarilyLockButtons();
    // Has to come before the OnLastSlide test: a page that appends others here is then no longer
    // the last, and the slideshow goes on instead of completing.
    CurSlide().OnBeforeNext();
    if (OnLastSlide()) {
        OnSlideshowComplete();
    } else {
        CurSlide().Hide(true);
        ++curIndex;
        ShowCurrentSlide();
        AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    }
    if (OnLastSlide()) nextButton.SetText(*lastButtonText);
}

void Slideshow::Back() {
    if (ended) return;
    TemporarilyLockButtons();
    CurSlide().OnBeforeBack();
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    // Stands even if the discarding below makes the page arrived at the last one, as that page may
    // append others again.
    nextButton.SetText("Next");
    if (curIndex == 0) return EndSlideshow(false);

    CurSlide().Hide(false);
    --curIndex;
    if (CurSlide().deleteFutureSlidesOnBack) DestroyFutureSlides();
    ShowCurrentSlide();
}

void Slideshow::ShowCurrentSlide() {
    CurSlide().Show(FadeSeconds);
    nextButton.SetActive(CurSlide().showNextButton);
}

void Slideshow::DestroyFutureSlides() {
    while (!OnLastSlide()) {
        // The delay outlasts the 0.25 s fade of the page just left, so it does not vanish midway.
        slides.back()->Destroy(DiscardDelay);
        slides.pop_back();
    }
}

void Slideshow::OnSlideshowComplete() {
    CommonEvents::FireSlideshowComplete();
    if (closeOnComplete) EndSlideshow(true);
}

void Slideshow::EndSlideshow(bool complete) {
    // Next and Back test this, so a tap during the closing fade does nothing.
    ended = true;
    if (complete) {
        AudioEvents::FirePlayPlatformSfx(SfxType::Good, 0);
    } else {
        CommonEvents::FireSlideshowExited();
    }
    mainCg.KillTweens();
    mainCg.FadeTo(0, FadeSeconds);
    Destroy(FadeSeconds);
}

}  // namespace Tessal
