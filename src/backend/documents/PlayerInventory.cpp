#include "backend/documents/PlayerInventory.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "backend/Paths.h"
#include "backend/documents/JsonLists.h"
#include "backend/storage/Storage.h"
#include "protocol/WireJson.h"

namespace Tessal {
namespace {

/// Both are indexed by `RewardItem::Kind`.
constexpr std::array<std::string_view, 6> RewardKeys{"gold", "ludo", "headgear", "armor", "weapon", "offhand"};
constexpr std::array ListNames{"", "", "headgear", "armor", "weapons", "offhands"};

constexpr std::int64_t StartingLudos = 5;
constexpr std::array StartingGear{RewardItem{RewardItem::Kind::Weapon, 0}, RewardItem{RewardItem::Kind::Armor, 1},
                                  RewardItem{RewardItem::Kind::Offhand, 0}};

const char* ListName(const RewardItem& gear) {
    return ListNames.at(static_cast<std::size_t>(gear.kind));
}

std::string InventoryPath(const std::string& userId) {
    return Paths::User(userId) + "/player/inventory";
}

}  // namespace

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

void PlayerInventory::Grant(const RewardItem& reward) {
    if (reward.IsGear()) {
        AppendOnce(fields[ListName(reward)], reward.amount);
    } else if (reward.kind == RewardItem::Kind::Ludos) {
        fields["ludos"] = Ludos() + reward.amount;
    }
}

void PlayerInventory::Spend(std::int64_t ludos) {
    fields["ludos"] = Ludos() - ludos;
}

void PlayerInventory::Save() {
    transaction.Put(InventoryPath(userId), userId, fields);
}

}  // namespace Tessal
