/*
 * Checks which animation a figure's skeleton is playing at this moment; it does not wait, so a
 * script must first let the session run until the animation has begun.
 */
#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "apps/tessal-drive/Sight.h"
#include "engine/world/Skeleton.h"

namespace Tessal::Drive {
namespace {

void ExpectAnimation(Session& session, const Arguments& args) {
    session.Start();
    const std::string playing = Sight::Object(args[0]).As<Skeleton>().CurrentAnimation();
    if (playing != args[1]) Fail("{} plays \"{}\"", args[0], playing);
}

const Command commands[] = {
    {"expect-animation FIGURE NAME", "A figure's skeleton is playing that animation", ExpectAnimation},
};

}  // namespace
}  // namespace Tessal::Drive
