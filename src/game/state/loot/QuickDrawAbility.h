#pragma once

#include "base/Definition.h"

namespace Tessal {

class PlayerCardData;

/// A card that is always at hand in battle, once the gear that carries it is crafted.
class QuickDrawAbility : public Definition {
public:
    void Fields(Archive& field) override;

    bool IsUnlocked() const;

    int id = 0;
    int cooldown = 1;
    const PlayerCardData* card = nullptr;
};

}  // namespace Tessal
