#pragma once

#include <string>
#include <vector>

#include "base/Definition.h"

namespace Tessal {

class CollectableLootData;

/// Collectables that share one spot at the camp.
class CollectionData : public Definition {
public:
    void Fields(Archive& field) override;

    /// Whether the camp shows fewer of them than it may.
    bool HasVisibleRoom() const;
    const std::string& GetName(bool singular) const { return singular ? collectableNameSingular : collectableName; }

    /// Also its place in the game's list and in the camp's state.
    int id = 0;
    std::string collectableName;
    std::string collectableNameSingular;
    int maxActiveCount = 1;
    std::vector<const CollectableLootData*> collectables;
};

}  // namespace Tessal
