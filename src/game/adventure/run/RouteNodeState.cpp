/*
 * Names the keys under which a node is stored; existing saves depend on them.
 */
#include "game/adventure/run/RouteNodeState.h"

#include "base/Archive.h"

namespace Tessal {

void RouteNodeState::Fields(Archive& field) {
    field("id", id);
    field("completed", completed);
    field("type", type);
    field("contentIds", contentIds);
    field("final", final);
}

}  // namespace Tessal
