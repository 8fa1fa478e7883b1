/*
 * Applies the component macro alone, since the class has no methods.
 */
#include "game/platform/avatar/BattlerAvatar.h"

#include "game/platform/avatar/Avatar.h"

namespace Tessal {

TESSAL_COMPONENT(BattlerAvatar);

}  // namespace Tessal
