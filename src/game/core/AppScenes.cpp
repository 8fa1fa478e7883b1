#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/scenes/SceneSwitcher.h"
#include "game/learning/curriculum/CurriculumManager.h"

namespace Tessal::App {
namespace {

/// Counts the changes of scene that were asked for, so that one that waits can tell that it was overtaken.
int sceneRequests = 0;
/// Counts the scenes gone to, each asked of the scene switcher.
int scenesEntered = 0;

void BeginFade() {
    ++sceneRequests;
    AudioEvents::FireFadeOutMusic(0.25f, 0, false);
    CommonEvents::FireSceneOverlayFadeIn(0);
}

bool IsCurriculumLoaded() {
    return curriculumManager && curriculumManager->loadComplete;
}

}  // namespace

void GoToScene(SceneName newScene) {
    ++sceneRequests;
    ++scenesEntered;
    global.GetComponent<SceneSwitcher>()->GoToScene(newScene);
}

Routine FadeToScene(SceneName newScene, bool requireCurriculumLoaded) {
    BeginFade();
    const int request = sceneRequests;
    const int entered = scenesEntered;
    co_await Seconds(1);
    // Another scene was gone to meanwhile, such as the title by a return from the background: this one is out of date,
    // and what it was for may be gone with the records that the other reloads.
    if (scenesEntered != entered) co_return;

    if (!requireCurriculumLoaded || IsCurriculumLoaded()) {
        GoToScene(newScene);
    } else if (request == sceneRequests) {
        assets->StartRoutine(GoToSceneOnceCurriculumLoaded(newScene));
    }
}

void StartFadeToScene(SceneName newScene, bool requireCurriculumLoaded) {
    assets->StartRoutine(FadeToScene(newScene, requireCurriculumLoaded));
}

Routine GoToSceneOnceCurriculumLoaded(SceneName newScene) {
    const int request = ++sceneRequests;
    do {
        co_await Seconds(0.2f);
        if (request != sceneRequests) co_return;
    } while (!IsCurriculumLoaded());
    GoToScene(newScene);
}

Task<> GoToSceneAfterLoad(SceneName newScene, std::vector<AnyTask> tasks) {
    BeginFade();
    const int entered = scenesEntered;
    co_await Delay(0.5);
    co_await WhenAll(std::move(tasks));
    // As with a fade: a scene gone to meanwhile, by this change's own fade or by another, leaves this one out of date.
    if (scenesEntered != entered) co_return;
    GoToScene(newScene);
}

}  // namespace Tessal::App
