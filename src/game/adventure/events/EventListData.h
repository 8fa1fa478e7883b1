#pragma once

#include <string>
#include <vector>

#include "base/Definition.h"

namespace Tessal {

struct ZoneEvent {
    void Fields(Archive& field);

    std::string eventTemplate;
    bool active = true;
};

/// A pool of story events that routes draw from.
class EventListData : public Definition {
public:
    void Fields(Archive& field) override;
    void Check() const override;

    std::vector<ZoneEvent> ActiveEvents() const;
    /// Draws the next event's template. Each comes once before any comes again.
    std::string GetEvent() const;

    /// The place of its bag in the schedule.
    int id = 0;
    std::vector<ZoneEvent> eventOptions;
};

}  // namespace Tessal
