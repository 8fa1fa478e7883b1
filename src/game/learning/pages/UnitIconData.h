#pragma once

#include <string>
#include <vector>

#include "base/Definition.h"
#include "engine/assets/Sprite.h"

namespace Tessal {

/// The picture for the icon keys that a course's units give.
class UnitIconData : public Definition {
public:
    void Fields(Archive& field) override;

    std::vector<std::string> keys;
    Sprite icon;
};

}  // namespace Tessal
