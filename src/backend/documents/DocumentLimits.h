#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "backend/Allowance.h"
#include "backend/storage/DiskGuard.h"

namespace Tessal {

/// What one request may make the server do, and what one player may keep. docs/cloud.md gives what the game needs of
/// each: a whole story, played in one sitting, keeps 732 documents of 94 KiB in all.
struct DocumentLimits {
    /// A query's reply. The largest that the game asks for is the card states of a course, up to 827 documents of about
    /// 150 bytes.
    std::size_t queryDocuments = 5'000;
    /// The fields that a query reads, as stored; its reply holds no more.
    std::size_t queryBytes = std::size_t{8} << 20;

    /// One batch of writes, measured as its writes in UTF-8 JSON, as the device measures it before sending. The
    /// largest that the game makes is a learning save, which writes every card met since the game started: up to the
    /// 827 cards of the largest course, and two documents more.
    std::size_t batchWrites = 1'000;
    std::size_t batchBytes = std::size_t{4} << 20;

    /// Everything that is removed with a player's account, as stored.
    std::int64_t quotaDocuments = 100'000;
    std::int64_t quotaBytes = std::int64_t{64} << 20;

    /// What one player may earn over time: a device's offline queue of rounds at once, then what the quickest honest
    /// player earns. Stars past it are not counted; a frontier win past it is refused. Unbounded by default, as on a
    /// player's own device.
    Allowance stars{};
    Allowance frontierPoints{};

    /// While it finds the disk low, a batch that would keep more is refused with the whole request, which the device
    /// sends again later; one that keeps less is taken.
    const DiskGuard* disk = nullptr;
};

/// Records of failed sign-ins, kept under the account that they tried but made by whoever tried it: the quota leaves
/// them out, so that nobody can fill another player's.
inline constexpr std::string_view SignInFailures = "sign_in_failures";

}  // namespace Tessal
