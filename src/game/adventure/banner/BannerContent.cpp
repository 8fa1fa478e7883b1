/*
 * Hides a banner page until its turn, and spreads its building over frames. BuildLater queues
 * parts that one routine works off; ShowContent finishes the rest before fading in, and
 * HideContent ends in the page's destruction.
 */
#include "game/adventure/banner/BannerContent.h"

#include <utility>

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
    BuildWaiting();
    cg.FadeTo(1, FadeSeconds);
    cg.SetInteractable(true);
    cg.SetBlocksInput(true);
    Show();
}

void BannerContent::BuildLater(std::function<void()> build) {
    waiting.push_back(std::move(build));
    // The flag keeps a single routine running, however many parts are queued.
    if (!std::exchange(building, true)) StartRoutine(BuildOneAFrame());
}

Routine BannerContent::BuildOneAFrame() {
    while (!waiting.empty()) {
        co_await NextFrame();
        // ShowContent may have emptied the queue during the wait.
        if (waiting.empty()) break;
        // Taken off the queue before it runs, so a part may itself call BuildLater.
        const std::function<void()> build = std::move(waiting.front());
        waiting.pop_front();
        build();
    }
    building = false;
}

void BannerContent::BuildWaiting() {
    while (!waiting.empty()) {
        const std::function<void()> build = std::move(waiting.front());
        waiting.pop_front();
        build();
    }
}

void BannerContent::HideContent(float delay) {
    cg.FadeTo(0, FadeSeconds).SetDelay(delay).OnComplete(this, [this] {
        KillAllAnimations();
        Destroy();
    });
}

}  // namespace Tessal
