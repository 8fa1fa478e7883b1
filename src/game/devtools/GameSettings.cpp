/*
 * Holds just the component macro for GameSettings, whose switches and defaults are in the header.
 */
#include "game/devtools/GameSettings.h"

namespace Tessal {

TESSAL_COMPONENT(GameSettings);

}  // namespace Tessal
