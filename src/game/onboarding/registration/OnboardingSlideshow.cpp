/*
 * Prepares the slideshow in a fixed order: the type is set before the starting slides are made,
 * the language slide is added after them, and only then does the show start.
 */
#include "game/onboarding/registration/OnboardingSlideshow.h"

#include "game/core/events/AudioEvents.h"
#include "game/core/services/Analytics.h"
#include "game/onboarding/slides/Slideshow.h"

namespace Tessal {

TESSAL_COMPONENT(OnboardingSlideshow);

void OnboardingSlideshow::Initialize() {
    slideshow->Initialize();
    slideshow->SetSlideshowType(Slideshow::Type::Onboarding);
    slideshow->CreateStartingSlides();
    slideshow->CreateCustomSlide("LanguageSelectSlide");
    slideshow->StartSlideshow();

    Analytics::LogEventDetailed("newUserStart");
    AudioEvents::FirePlayBgm();
}

}  // namespace Tessal
