#pragma once

#include <string>
#include <vector>

namespace Tessal {

class StatusEffectType;

/// A page that explains an effect.
struct TooltipData {
    /// Where it is shown: from a status's icon, from a card, or from either.
    enum class Type { StatusEffect, CardTap, Both };

    std::string title;
    std::string description;
    Type type = Type::CardTap;
    /// May be null.
    const StatusEffectType* effectTypeForIcon = nullptr;
};

using TooltipPages = std::vector<TooltipData>;

}  // namespace Tessal
