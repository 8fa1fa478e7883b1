#pragma once

#include <string>

#include "base/Definition.h"
#include "engine/assets/Sprite.h"
#include "game/battle/effects/CardEffects.h"

namespace Tessal {

/// A blessing or a curse, whose status effects the hero brings to every battle of the run.
class OmenData : public Definition {
public:
    void Fields(Archive& field) override;

    int id = 0;
    std::string title;
    std::string description;
    Sprite sprite;
    bool goodOmen = false;
    CardEffects cardEffects;
};

}  // namespace Tessal
