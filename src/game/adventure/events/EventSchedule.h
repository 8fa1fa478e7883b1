#pragma once

#include <vector>

namespace Tessal {

class Archive;
class EventListData;

struct ZoneEventSchedule {
    void Fields(Archive& field);

    /// The places among the pool's active events that are still to be drawn, the next one first.
    std::vector<int> zoneIds;
};

/// A shuffle bag for each pool of story events, kept from run to run.
class EventSchedule {
public:
    void Fields(Archive& field);

    /// Draws from the pool's bag, refilling it when it is empty.
    int GetNextEventId(const EventListData* eventListData);
    /// A fresh bag.
    static std::vector<int> GetEventList(const EventListData* eventListData);

    /// By pool id.
    std::vector<ZoneEventSchedule> zoneEvents;
};

}  // namespace Tessal
