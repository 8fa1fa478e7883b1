#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace Tessal {

class Transaction;

/// Something that a player can be given, written "ludo:50" or "headgear:3".
struct RewardItem {
    /// Gear has the numbers that store offers use as `typeId`.
    enum class Kind { Gold, Ludos, Headgear = 2, Armor = 3, Weapon = 4, Offhand = 5 };

    Kind kind;
    /// A quantity, or the id of a piece of gear.
    std::int64_t amount;

    static std::optional<RewardItem> Parse(std::string_view text);

    bool IsGear() const { return kind >= Kind::Headgear && kind <= Kind::Offhand; }

    /// Whether the game asks for this through a request, which it does for the gear that it grants itself.
    bool MayBeRequested() const;
    /// Every piece of gear that `MayBeRequested`, by kind and id.
    static std::vector<RewardItem> Requestable();

    bool operator==(const RewardItem&) const = default;
};

/// A player's ludos and gear, with the starting values filled in where the document lacks them.
class PlayerInventory {
public:
    PlayerInventory(Transaction& transaction, std::string userId);

    std::int64_t Ludos() const;
    bool Owns(const RewardItem& gear) const;

    /// Gear is never listed twice. Gold is left to the game, which keeps it in the adventure.
    void Grant(const RewardItem& reward);
    void Spend(std::int64_t ludos);

    void Save();

private:
    Transaction& transaction;
    std::string userId;
    Json fields;
};

}  // namespace Tessal
