/*
 * Describes a weapon by its id, name and sprites, with a slot and an attachment each for head and
 * handle.
 */
#pragma once

#include <string>

#include "base/Definition.h"
#include "engine/assets/Sprite.h"

namespace Tessal {

class WeaponData : public Definition {
public:
    void Fields(Archive& field) override;

    std::string weaponName;
    int id = 0;
    std::string headSlot;
    std::string headAttachment;
    std::string handleSlot;
    std::string handleAttachment;
    Sprite icon;
    Sprite previewSprite;
};

}  // namespace Tessal
