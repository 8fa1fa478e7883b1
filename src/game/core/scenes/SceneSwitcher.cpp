/*
 * Checks a requested scene and loads it, with one flag that turns further requests away until the
 * load has ended.
 */
#include "game/core/scenes/SceneSwitcher.h"

#include <stdexcept>

#include "base/Enum.h"
#include "base/Lists.h"
#include "engine/scene/Scenes.h"
#include "game/core/App.h"

namespace Tessal {

TESSAL_COMPONENT(SceneSwitcher);

void SceneSwitcher::GoToScene(SceneName newScene) {
    if (!Contains(EnumValues<SceneName>(), newScene)) {
        throw std::invalid_argument("No scene with name: " + EnumName(newScene));
    }
    if (readyToLoad) Load(newScene);
}

Task<> SceneSwitcher::Load(SceneName scene) {
    readyToLoad = false;
    try {
        co_await Scenes::Load(EnumName(scene));
    } catch (const std::exception& error) {
        // Caught here so that the flag is set again even after a failed load; otherwise later
        // requests would all be dropped.
        App::LogException(error);
    }
    readyToLoad = true;
}

}  // namespace Tessal
