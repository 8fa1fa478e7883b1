#pragma once

#include <string>

#include "base/Definition.h"
#include "engine/assets/Sprite.h"

namespace Tessal {

class SkinData : public Definition {
public:
    void Fields(Archive& field) override;

    /// Both throw for an id other than 0 and 1.
    std::string GetName() const;
    std::string GetFirstName() const;

    int id = 0;
    Sprite icon;
    /// Its name in the hero's rig.
    std::string skinName;
};

}  // namespace Tessal
