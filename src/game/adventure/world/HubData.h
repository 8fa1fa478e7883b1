#pragma once

#include <string>

#include "game/adventure/world/RegionNodeData.h"

namespace Tessal {

/// A place where the player meets people. Hub 0 is the camp.
class HubData : public RegionNodeData {
public:
    void Fields(Archive& field) override;

    /// Throws for an id that has no name.
    std::string GetName() const;

    std::string hubTemplate;
};

}  // namespace Tessal
