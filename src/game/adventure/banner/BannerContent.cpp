#include "game/adventure/banner/BannerContent.h"

namespace Tessal {
namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

void BannerContent::Initialize() {
    cg.SetAlpha(0);
    cg.SetInteractable(false);
    cg.SetBlocksInput(false);
}

Routine BannerContent::ShowContent(float delay) {
    co_await Seconds(delay);
    cg.FadeTo(1, FadeSeconds);
    cg.SetInteractable(true);
    cg.SetBlocksInput(true);
    Show();
}

void BannerContent::HideContent(float delay) {
    cg.FadeTo(0, FadeSeconds).SetDelay(delay).OnComplete(this, [this] {
        KillAllAnimations();
        Destroy();
    });
}

}  // namespace Tessal
