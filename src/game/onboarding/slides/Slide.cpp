/*
 * Fills a page from its SlideData and fades it in and out, logging its opening and completion with
 * the page's tag. A page must be initialized before it is shown, and stays transparent and deaf to
 * input until Show.
 */
#include "game/onboarding/slides/Slide.h"

#include "game/core/services/Analytics.h"
#include "game/learning/curriculum/LanguagePairData.h"

namespace Tessal {

namespace {

constexpr float FadeSeconds = 0.25f;

}  // namespace

TESSAL_COMPONENT(Slide);

void Slide::Initialize(SlideData slide, Ref<Slideshow> owner) {
    // Stored first, because the Initialize called next is virtual and reads its texts from
    // slideData.
    slideData = std::move(slide);
    Initialize(std::move(owner));
}

void Slide::Initialize(Ref<Slideshow> owner) {
    InitializeCommon(std::move(owner));
    if (image) image.SetSprite(slideData->imageSprite);
    if (title) title.SetText(slideData->GetTitle());
    if (paragraph) paragraph.SetText(slideData->GetParagraph());
}

void Slide::InitializeCommon(Ref<Slideshow> owner) {
    slideshow = std::move(owner);
    cg.SetAlpha(0);
    cg.SetBlocksInput(false);
}

void Slide::SetFontToTargetLanguage(const LanguagePairData& language) {
    if (title) title.SetFont(language.targetFontHeadingRef);
    if (paragraph) paragraph.SetFont(language.targetFontRef);
}

void Slide::Show(float delay) {
    Analytics::LogEventDetailed("slideOpened", {{"tag", slideData->slideTag}});
    cg.SetBlocksInput(true);
    OnShow();
    // Input is already accepted during the delay and the fade; the delay lets the previous page
    // fade out first.
    cg.FadeTo(1, FadeSeconds).SetDelay(delay);
}

void Slide::Hide(bool complete) {
    // After two quick moves it is still waiting to fade in.
    cg.KillTweens();
    cg.FadeTo(0, FadeSeconds);
    cg.SetBlocksInput(false);
    if (complete) OnComplete();
}

void Slide::OnComplete() {
    Analytics::LogEventDetailed("slideComplete", {{"tag", slideData->slideTag}});
}

}  // namespace Tessal
