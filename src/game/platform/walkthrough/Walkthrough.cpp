/*
 * Plays a guided tour as a row of slides whose texts are compiled in and whose order and pictures
 * come from settings. Initialize prepares the first slide unseen and brings it in after a delay;
 * from then on the next button drives NextSlide until the slides run out. curIndex selects the
 * slide and the latest coloured dot, and complete marks the end. The slide and completion events
 * let other views follow the tour.
 */
#include "game/platform/walkthrough/Walkthrough.h"

#include <map>
#include <stdexcept>

#include "base/Archive.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/helpers/Extensions.h"

namespace Tessal {

namespace {

constexpr float SlideDistance = 150;
constexpr float BackgroundFadeSeconds = 0.5f;
constexpr float SlideInSeconds = 0.75f;
constexpr float SlideOutSeconds = 0.5f;
constexpr float CloseFadeSeconds = 0.25f;
constexpr float NextLockSeconds = 0.25f;

// The key is the walkthrough tag, a colon and the slide tag: walkthrough platform with slide home
// finds platform:home. A slide added in the settings needs an entry here, or GetContent throws.
const std::map<std::string, std::string, std::less<>> SlideTexts = {
    {"platform:start",
     "Welcome to your Tessal Saga <color #3EB1DE>dashboard</color>. There’s lots of stuff you can do here before "
     "jumping back into your game."},
    {"platform:home",
     "You’ll start on your home screen, where you can see summary information about your progress and access your "
     "options menu."},
    {"platform:language",
     "The language screen allows you to review the curriculum, select new topics to focus on, and change your "
     "language difficulty."},
    {"platform:social",
     "The challenges screen is where you can view monthly leaderboards, compete with others, and earn badges."},
    {"platform:button",
     "Look for this button in-game to quickly pop into your dashboard without losing any game progress. That "
     "concludes our tour, happy learning!"},
};

}  // namespace

void WalkthroughSlideData::Fields(Archive& field) {
    field("tag", tag);
    field("showImage", showImage);
    field("imageSprite", imageSprite);
}

std::string WalkthroughSlideData::GetContent(const std::string& walkthroughTag) const {
    const std::string key = walkthroughTag + ":" + tag;
    const auto found = SlideTexts.find(key);
    if (found == SlideTexts.end()) throw std::logic_error("No slide content for slideTag: " + key);
    return found->second;
}

TESSAL_COMPONENT(Walkthrough);

void Walkthrough::OnCreate() {
    nextButton.OnTap(this, &Walkthrough::NextSlide);
}

void Walkthrough::Initialize(float showDelay) {
    // Both groups start transparent, so the slide can be filled in below without being seen before
    // the delay ends.
    mainCg.SetAlpha(0);
    menuCg.SetAlpha(0);

    dots.clear();
    for (size_t i = 0; i < slides->size(); i++) dots.push_back(Image(Instantiate(*dotTemplate, dotsParent)));
    if (!dots.empty()) dots.front().SetColor(dotCompleteColor);

    ShowSlide();

    DelaySeconds(showDelay, [this] {
        mainCg.FadeTo(1, BackgroundFadeSeconds);
        Extensions::SlideInFromTop(menuCg, SlideDistance, SlideInSeconds);
        AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    });
}

void Walkthrough::NextSlide() {
    // Once complete, a late tap would run past the last slide and raise the completion again.
    if (complete) return;
    // With five slides, the fifth tap makes this 5, which ends the tour. CurSlide must not be
    // called after that, since at(5) throws.
    curIndex++;
    if (curIndex >= static_cast<int>(slides->size())) {
        complete = true;
        nextButton.SetInteractable(false);
        PlatformEvents::FireWalkthroughComplete(walkthroughTag);
        Close();
        return;
    }
    dots[curIndex].SetColor(dotCompleteColor);
    ShowSlide();
    nextButton.SetInteractable(false);
    DelaySeconds(NextLockSeconds, [this] {
        // The tour may have been completed during the lock, and the button must then stay
        // disabled.
        if (!complete) nextButton.SetInteractable(true);
    });
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
}

void Walkthrough::ShowSlide() {
    const WalkthroughSlideData& slide = CurSlide();
    bodyText.SetText(slide.GetContent(walkthroughTag));
    contentImage.SetActive(slide.showImage);
    if (slide.showImage) contentImage.SetSprite(slide.imageSprite);
    PlatformEvents::FireWalkthroughSlide(walkthroughTag, slide.tag);
}

void Walkthrough::Close() {
    Extensions::SlideOutToTop(menuCg, SlideDistance, SlideOutSeconds);
    Extensions::Hide(mainCg, CloseFadeSeconds, CloseFadeSeconds);
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    // Waits as long as the slide-out takes, so the menu is not destroyed in mid-movement.
    Destroy(SlideOutSeconds);
}

}  // namespace Tessal
