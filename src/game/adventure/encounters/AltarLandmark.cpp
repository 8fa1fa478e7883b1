/*
 * Opens the altar's event in the event box when its button is tapped, and disables that button
 * once an offering has been given. Until then the altar can be approached again.
 */
#include "game/adventure/encounters/AltarLandmark.h"

#include "game/adventure/events/EventBox.h"
#include "game/core/events/AdventureEvents.h"

namespace Tessal {

TESSAL_COMPONENT(AltarLandmark);

void AltarLandmark::OnCreate() {
    approachButton.OnTap(this, &AltarLandmark::ApproachAltar);
    Subscribe(AdventureEvents::OnOfferingGiven, &AltarLandmark::OnOfferingGiven);
}

void AltarLandmark::ApproachAltar() {
    eventBox->OpenRegularEvent(altarEventTemplate);
}

void AltarLandmark::OnOfferingGiven() {
    approachButton.SetInteractable(false);
}

}  // namespace Tessal
