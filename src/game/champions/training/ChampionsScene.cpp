/*
 * Raises the event that opens the platform when the home button is tapped.
 */
#include "game/champions/training/ChampionsScene.h"

#include "game/core/events/PlatformEvents.h"

namespace Tessal {

TESSAL_COMPONENT(ChampionsScene);

void ChampionsScene::OnCreate() {
    homeButton.OnTap(this, [] { PlatformEvents::FireOpenPlatform(); });
}

}  // namespace Tessal
