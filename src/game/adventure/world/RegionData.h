#pragma once

#include <string>
#include <vector>

#include "base/Definition.h"
#include "engine/assets/Sprite.h"
#include "game/state/adventure/Milestones.h"

namespace Tessal {

class RegionNodeData;

class RegionData : public Definition {
public:
    void Fields(Archive& field) override;
    void Check() const override;

    /// Throws for an id that has no name.
    std::string GetName() const;

    int id = 0;
    Sprite illustration;
    Milestones::Milestone requiredMilestone{};
    /// Its routes, invasions and frontier. Hubs count their own ids, and are listed by the game.
    std::vector<const RegionNodeData*> nodes;
    std::string mapTemplate;
};

}  // namespace Tessal
