#pragma once

#include "engine/View.h"

namespace Tessal {

/// Base of the screens that open over the route map. Whoever opened one destroys it.
class Encounter : public Component {
public:
    /// It has finished its own work.
    virtual void EncounterComplete() {}
};

}  // namespace Tessal
