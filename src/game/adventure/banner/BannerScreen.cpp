/*
 * Steps through the queued pages of the reward banner. Open makes the screen and fades it in, the
 * Add methods queue pages, and StartContent shows the first through NextContent. From then on each
 * tap on Continue advances curIndex, which picks both the page and its sound, until the list runs
 * out and Close follows.
 */
#include "game/adventure/banner/BannerScreen.h"

#include "base/Lists.h"
#include "game/adventure/banner/BannerContent.h"
#include "game/adventure/banner/BannerTitle.h"
#include "game/core/App.h"
#include "game/core/audio/AudioController.h"
#include "game/core/events/CommonEvents.h"

namespace Tessal {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float TitleDelay = 0.25f;
constexpr float TitleSwapDelay = 0.5f;
constexpr float IntroSoundDelay = 0.5f;
constexpr float PageDelay = 1.25f;

}  // namespace

TESSAL_COMPONENT(BannerScreen);

Ref<BannerScreen> BannerScreen::Open(const SceneObject& parent, bool silent) {
    const Ref<BannerScreen> banner = Instantiate<BannerScreen>(parent);
    banner->Initialize(silent);
    return banner;
}

void BannerScreen::OnCreate() {
    continueButton.OnTap(this, &BannerScreen::Continue);
}

void BannerScreen::Initialize(bool isSilent) {
    silent = isSilent;
    victoryBanner->SetScaleToZero();
    defeatBanner->SetScaleToZero();
    cg.SetAlpha(0);
    Show();
}

void BannerScreen::Show() {
    cg.FadeTo(1, FadeSeconds);
}

void BannerScreen::AddCutscene(std::string cutsceneTemplate) {
    cutscene = std::move(cutsceneTemplate);
}

// Must add exactly one sound a call, as introSounds is read with the index of the page.
void BannerScreen::SetIntroSound(IntroSoundType type) {
    switch (type) {
        case IntroSoundType::Victory: return introSounds.push_back(sfxVictory);
        case IntroSoundType::Defeat: return introSounds.push_back(sfxDefeat);
        case IntroSoundType::Bad: return introSounds.push_back(sfxBad);
        case IntroSoundType::SpecialItem: return introSounds.push_back(sfxSpecialItem);
        case IntroSoundType::BigVictory: return introSounds.push_back(sfxBigVictory);
        case IntroSoundType::Generic:
            introSounds.push_back(sfxGenerics->at(curGenericIndex));
            // Each generic page takes the next sound, and the last one repeats: with three sounds
            // the indices run 0, 1, 2, 2. The list must not be empty, or at() throws.
            curGenericIndex = std::min(curGenericIndex + 1, Count(*sfxGenerics) - 1);
    }
}

void BannerScreen::NextContent() {
    if (curIndex >= Count(contentList)) return Close();
    if (curContent) curContent->HideContent(0);
    curContent = contentList[curIndex];

    StartRoutine(curContent->ShowContent(PageDelay));
    StartRoutine(ShowTitle(curContent->bannerType, curContent->titleText));
    App::GetAudioController()->PlayOnce(introSounds[curIndex], IntroSoundDelay);
    // Continue works again only as the new page starts to appear.
    DelaySeconds(PageDelay, [this] { continueButton.SetInteractable(true, true); });
}

// The title is taken by value, so that it survives the wait.
Routine BannerScreen::ShowTitle(BannerType type, std::string title) {
    co_await Seconds(TitleDelay);
    const Ref<BannerTitle> banner = type == BannerType::Victory ? victoryBanner : defeatBanner;
    const Ref<BannerTitle> previous = std::exchange(curBanner, banner);
    if (banner == previous) co_return banner->BounceScaleWithTitle(title);

    if (previous) previous->ScaleToZero(0);
    // The old ribbon takes half a second to shrink, and the new one waits that long. The first
    // ribbon has nothing to wait for.
    banner->ScaleInFromZero(previous ? TitleSwapDelay : 0);
    banner->SetTitle(title);
}

void BannerScreen::Continue() {
    // Disabled first, so that a second tap can't skip a page.
    continueButton.SetInteractable(false, true);
    ++curIndex;
    NextContent();
}

void BannerScreen::Close() {
    victoryBanner->KillAnimations();
    defeatBanner->KillAnimations();
    cg.FadeTo(0, FadeSeconds).OnComplete(this, [this] { Destroy(); });

    // The events go out at once, while the screen is still fading. A cutscene replaces both the
    // end event and the dialogue check; silence drops only the former.
    if (!cutscene.empty()) return CommonEvents::FireCutsceneStart(cutscene);
    if (!silent) CommonEvents::FireBannerScreenEnd();
    CommonEvents::FireCheckForNewDialogue();
}

}  // namespace Tessal
