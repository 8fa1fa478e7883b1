#include "game/adventure/events/EventListData.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "game/adventure/events/EventSchedule.h"
#include "game/camp/quests/QuestData.h"
#include "game/core/App.h"
#include "game/state/adventure/CardAdventureState.h"

namespace Tessal {

TESSAL_DEFINITION(EventListData);

void ZoneEvent::Fields(Archive& field) {
    field.Required("eventTemplate", eventTemplate);
    field("active", active);
}

void EventListData::Fields(Archive& field) {
    field.Required("id", id);
    field.Required("eventOptions", eventOptions);
}

void EventListData::Check() const {
    Require(id >= 0, "the id must not be negative");
    Require(!ActiveEvents().empty(), "a pool needs an active event");
    const auto hasMyId = [this](const EventListData* pool) { return pool->id == id; };
    Require(CountIf(Definitions::All<EventListData>(), hasMyId) == 1, "another pool has the same id");
    for (const ZoneEvent& event : eventOptions) {
        // These two open from nodes of their own, with the route's loot table, which a pool cannot give them.
        Require(event.eventTemplate != "RestEventContent" && event.eventTemplate != "TreasureEvent",
                event.eventTemplate + " cannot be drawn from a pool");
        // A quest's own event ends the run that its goal starts, and no other.
        const auto isQuestsEvent = [&event](const QuestData* quest) {
            return quest->requirements.eventTemplate == event.eventTemplate;
        };
        Require(!Any(Definitions::All<QuestData>(), isQuestsEvent),
                event.eventTemplate + " is a quest's own event, and cannot be drawn from a pool");
    }
}

std::vector<ZoneEvent> EventListData::ActiveEvents() const {
    return Where(eventOptions, [](const ZoneEvent& event) { return event.active; });
}

std::string EventListData::GetEvent() const {
    const int place = App::CurCardAdventure()->eventSchedule->GetNextEventId(this);
    const std::vector<ZoneEvent> events = ActiveEvents();
    // The bag may have been filled when the pool was larger.
    return (place >= 0 && place < Count(events) ? events[place] : Random::Pick(events)).eventTemplate;
}

}  // namespace Tessal
