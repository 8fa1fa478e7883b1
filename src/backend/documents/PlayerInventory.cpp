/*
 * Loads a player's inventory within a transaction, changes it in memory and writes it back, and
 * turns reward texts into typed items. Grants and spending touch only the loaded fields, so they
 * are lost unless Save is called before the transaction ends. The access rules refuse a player's
 * own writes to this document, which leaves changes to server code such as this.
 */
#include "backend/documents/PlayerInventory.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>

#include "backend/Paths.h"
#include "backend/documents/JsonLists.h"
#include "backend/storage/Storage.h"
#include "protocol/WireJson.h"

namespace Tessal {
namespace {

/// Both are indexed by `RewardItem::Kind`.
constexpr std::array<std::string_view, 6> RewardKeys{"gold", "ludo", "headgear", "armor", "weapon", "offhand"};
// These differ from the reward keys in places: "weapon:3" is kept in the list "weapons".
constexpr std::array ListNames{"", "", "headgear", "armor", "weapons", "offhands"};

constexpr std::int64_t StartingLudos = 5;
constexpr std::array StartingGear{RewardItem{RewardItem::Kind::Weapon, 0}, RewardItem{RewardItem::Kind::Armor, 1},
                                  RewardItem{RewardItem::Kind::Offhand, 0}};

/// The rewards of the recipes, crafted at the bench (and granted again when an older game is brought up to date), and
/// what the camp's scavenger finds. The rest is sold in the store or given by the season pass, which the server grants
/// itself. Tests check these against the game's data.
constexpr std::array RequestableHeadgear{1, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 18};
constexpr std::array RequestableArmor{2, 3, 4, 5, 6, 7, 10, 11, 12, 15, 16};
constexpr std::array RequestableWeapons{2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14};
constexpr std::array RequestableOffhands{3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 17};

std::span<const int> RequestableIds(RewardItem::Kind kind) {
    switch (kind) {
        case RewardItem::Kind::Headgear: return RequestableHeadgear;
        case RewardItem::Kind::Armor: return RequestableArmor;
        case RewardItem::Kind::Weapon: return RequestableWeapons;
        case RewardItem::Kind::Offhand: return RequestableOffhands;
        default: return {};
    }
}

const char* ListName(const RewardItem& gear) {
    return ListNames.at(static_cast<std::size_t>(gear.kind));
}

std::string InventoryPath(const std::string& userId) {
    return Paths::User(userId) + "/player/inventory";
}

}  // namespace

// "ludo:5" gives five ludos. The number must fill the rest of the text, so "ludo:", "ludo:5x" and
// "ludo:-1" all give nothing, as does a number too large for 32 bits.
std::optional<RewardItem> RewardItem::Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    const auto* const key = std::ranges::find(RewardKeys, text.substr(0, colon));
    if (colon == std::string_view::npos || key == RewardKeys.end()) return std::nullopt;
    std::int32_t amount = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data() + colon + 1, last, amount);
    if (error != std::errc() || end != last || amount < 0) return std::nullopt;
    return RewardItem{static_cast<Kind>(key - RewardKeys.begin()), amount};
}

// Both calls view the same static array, which is what lets their iterators be compared. A kind
// without a list gets an empty span and is refused.
bool RewardItem::MayBeRequested() const {
    return std::ranges::find(RequestableIds(kind), amount) != RequestableIds(kind).end();
}

std::vector<RewardItem> RewardItem::Requestable() {
    std::vector<RewardItem> gear;
    for (const Kind kind : {Kind::Headgear, Kind::Armor, Kind::Weapon, Kind::Offhand}) {
        for (const int id : RequestableIds(kind)) gear.push_back({kind, id});
    }
    return gear;
}

// emplace leaves an existing field alone, so a stored balance is not reset to the starting one.
// Starting gear is granted on every load, which adds only what is missing. Headgear has no
// starting item, so its list is made here; without it, Owns would throw for a new player.
PlayerInventory::PlayerInventory(Transaction& transaction, std::string userId)
    : transaction(transaction), userId(std::move(userId)), fields(transaction.GetOrEmpty(InventoryPath(this->userId))) {
    fields.emplace("ludos", StartingLudos);
    fields.emplace("headgear", Json::array());
    for (const RewardItem& gear : StartingGear) Grant(gear);
}

std::int64_t PlayerInventory::Ludos() const {
    return IntegerOr(fields, "ludos");
}

bool PlayerInventory::Owns(const RewardItem& gear) const {
    return ListContains(fields.at(ListName(gear)), gear.amount);
}

// Granting owned gear again changes nothing, but ludos add up each time. A reward that is neither
// leaves the inventory as it was.
void PlayerInventory::Grant(const RewardItem& reward) {
    if (reward.IsGear()) {
        AppendOnce(fields[ListName(reward)], reward.amount);
    } else if (reward.kind == RewardItem::Kind::Ludos) {
        fields["ludos"] = Ludos() + reward.amount;
    }
}

// The balance is not compared here: spending 8 of 5 would leave -3, so callers check Ludos()
// first.
void PlayerInventory::Spend(std::int64_t ludos) {
    fields["ludos"] = Ludos() - ludos;
}

void PlayerInventory::Save() {
    transaction.Put(InventoryPath(userId), userId, fields);
}

}  // namespace Tessal
