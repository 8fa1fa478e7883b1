/*
 * Leaves a landmark by sending the player back to the map and fading out the music. The leave
 * button is optional, hence the check before it is connected.
 */
#include "game/adventure/encounters/LandmarkEncounter.h"

#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"

namespace Tessal {

TESSAL_COMPONENT(LandmarkEncounter);

void LandmarkEncounter::OnCreate() {
    if (leaveButton) leaveButton.OnTap(this, &LandmarkEncounter::LeaveEncounter);
}

void LandmarkEncounter::LeaveEncounter() {
    AdventureEvents::FireBackToMap();
    AudioEvents::FireFadeOutMusic(0.25f, 0, false);
}

}  // namespace Tessal
