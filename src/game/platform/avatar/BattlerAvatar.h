#pragma once

#include "engine/scene/Fields.h"

namespace Tessal {

class Avatar;

/// The hero's figure in battle, which the player's runner holds.
class BattlerAvatar : public Component {
public:
    Link<Avatar> avatar{this, "avatar"};
};

}  // namespace Tessal
