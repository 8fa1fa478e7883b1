/*
 * Supplies the texts, conditions and actions of the scavenger's two pop-ups, one for feeding him
 * and one for collecting what he found. The event box's options are matched by tag for their
 * wording and by bound name for their action. The return event builds on the start event, so that
 * after the reward he can be fed in the same pop-up. Neither changes his visibility or picks a
 * reward: they fire camp events that RaccoonController handles.
 */
#include "game/camp/scavenger/RaccoonEvents.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "game/camp/home/CampState.h"
#include "game/core/App.h"
#include "game/core/events/CampEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/onboarding/notifications/NotificationsManager.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"

namespace Tessal {
namespace {

constexpr const char* Title = "Ravenous Raccoon";

}  // namespace

TESSAL_COMPONENT(RaccoonStartEvent);
TESSAL_COMPONENT(RaccoonReturnEvent);

RaccoonStartEvent::RaccoonStartEvent() {
    Bind("Bribe", &RaccoonStartEvent::Bribe);
    // At the camp there is no node to complete: walking away only closes the pop-up.
    Bind("StartClose", &EventContentBase::StartClose);
}

void RaccoonStartEvent::Initialize(const Ref<EventBox>& box) {
    EventContentBase::Initialize(box, Title);
}

int RaccoonStartEvent::NumApplesOwned() const {
    return App::CurCardAdventure()->inventory->GetNumResources(appleData->id);
}

EventContentBase::Texts RaccoonStartEvent::GetOptionText(const std::string& optionTag) const {
    if (optionTag == "bribe") {
        return {fmt::format("Feed him {} apples", *numApples), fmt::format("Num apples: {}", NumApplesOwned())};
    }
    if (optionTag == "bribe-complete") return {"Close", ""};
    if (optionTag == "walk-away") return {"Walk away", ""};
    return {};
}

// Any tag other than the one for the fed panel gets the greeting, so the opening panel needs no
// tag of its own here.
std::string RaccoonStartEvent::GetDescription(const std::string& optionListTag) const {
    if (optionListTag == "bribe") {
        return "Riruriz snatches the apples from you, and with a devious grin he scuttles into the bushes. Who knows "
               "when he'll be back.";
    }
    return "Riruriz has found his way back to you! He is a natural scavenger and would be great at finding treasure, "
           "but he looks a little hungry...";
}

// Only feeding has a condition. With the default price of 3, two apples leave the option disabled
// and three enable it; walking away is open to everyone.
bool RaccoonStartEvent::GetInteractability(const std::string& optionTag) const {
    return optionTag != "bribe" || NumApplesOwned() >= numApples;
}

// The price is not checked again here; GetInteractability holds the option back until there are
// enough apples. The event makes RaccoonController hide him and record his departure.
void RaccoonStartEvent::Bribe() {
    App::CurCardAdventure()->inventory->RemoveResource(appleData->id, numApples);
    CampEvents::FireStartRaccoon();
    StartClose();
}

// The base constructor has already bound Bribe and StartClose, so feeding and leaving work here
// without being bound again.
RaccoonReturnEvent::RaccoonReturnEvent() {
    Bind("GetReward", &RaccoonReturnEvent::GetReward);
}

void RaccoonReturnEvent::Initialize(const Ref<EventBox>& box) {
    RaccoonStartEvent::Initialize(box);
    // The reward is shown on a banner above this pop-up; its end is the cue to move on from the
    // reward to the offer of more apples.
    Subscribe(CommonEvents::OnBannerScreenEnd, &RaccoonReturnEvent::MoveToStillHungry);
}

// Overrides only the wording that differs; the feeding option, with its price and apple count,
// comes from the base class.
EventContentBase::Texts RaccoonReturnEvent::GetOptionText(const std::string& optionTag) const {
    if (optionTag == "bribe-complete") return {"Walk away", ""};
    if (optionTag == "get-reward") return {"See what he found", ""};
    return RaccoonStartEvent::GetOptionText(optionTag);
}

std::string RaccoonReturnEvent::GetDescription(const std::string& optionListTag) const {
    if (optionListTag == "still-hungry") {
        return "As you turn to walk away, Riruriz whines and rubs his hands together. Looks like he might still be "
               "hungry!";
    }
    if (optionListTag == "bribe") {
        return "He snatches the apples from you, and with a devious grin he scuttles into the bushes. Who knows when "
               "he'll be back.";
    }
    return "Riruriz has returned from his adventure, and has brought something back for you.";
}

void RaccoonReturnEvent::GetReward() {
    // A second tap while the reward's banner opens would otherwise pay twice.
    if (!App::CurCardAdventure()->campState->ScavengerHasLoot()) return;
    Log::Info("Get raccoon reward");
    App::notificationsManager->RemoveScavengerNotifications();
    CampEvents::FireScavengerReward();
    // The reset follows the reward because RaccoonController chooses the reward from this same
    // camp state, and the check at the top needs the loot to be still marked as there.
    App::CurCardAdventure()->campState->ResetScavenger();
}

void RaccoonReturnEvent::MoveToStillHungry() {
    ChangePanel("still-hungry");
}

}  // namespace Tessal
