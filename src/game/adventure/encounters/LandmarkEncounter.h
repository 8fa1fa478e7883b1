#pragma once

#include "game/adventure/encounters/Encounter.h"

namespace Tessal {

/// A place on the route that the player visits and leaves again.
class LandmarkEncounter : public Encounter {
public:
    void LeaveEncounter();

private:
    void OnCreate() override;

    Button leaveButton{this, "leaveButton", Optional};
};

}  // namespace Tessal
