#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/world/Skeleton.h"
#include "game/platform/avatar/SkinOptions.h"

namespace Tessal {

/// Dresses a skeleton in the skins that a list of options names.
class SkinBuilder : public Component {
public:
    /// Replaces its skin, and resets its slots. Throws, leaving it as it was, when the list has an empty place.
    void AddSkinsByName(const Skeleton& skeleton, const SkinOptions& options) const;
    /// A slot that the rig lacks is ignored.
    void ColorSlot(const Skeleton& skeleton, std::string_view slotName, Color color) const;
};

}  // namespace Tessal
