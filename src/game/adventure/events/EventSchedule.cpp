/*
 * Deals out the places of a pool's active events from a shuffled bag, and saves the game after
 * each draw.
 */
#include "game/adventure/events/EventSchedule.h"

#include <numeric>

#include "base/Lists.h"
#include "base/Random.h"
#include "game/adventure/events/EventListData.h"
#include "game/core/App.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

void ZoneEventSchedule::Fields(Archive& field) {
    field("zoneIds", zoneIds);
}

void EventSchedule::Fields(Archive& field) {
    field("zoneEvents", zoneEvents);
}

int EventSchedule::GetNextEventId(const EventListData* eventListData) {
    // Pool ids are indexes here: id 3 on an empty list makes four bags, each filled at its first
    // draw.
    if (Count(zoneEvents) <= eventListData->id) zoneEvents.resize(eventListData->id + 1);
    std::vector<int>& bag = zoneEvents.at(eventListData->id).zoneIds;
    if (bag.empty()) bag = GetEventList(eventListData);
    const int next = bag.at(0);
    // Taken out before saving, so the save holds the shortened bag.
    bag.erase(bag.begin());
    App::save->SaveGame();
    return next;
}

std::vector<int> EventSchedule::GetEventList(const EventListData* eventListData) {
    // Three active events give 0, 1, 2, then shuffled.
    std::vector<int> bag(eventListData->ActiveEvents().size());
    std::iota(bag.begin(), bag.end(), 0);
    Random::Shuffle(bag);
    return bag;
}

}  // namespace Tessal
