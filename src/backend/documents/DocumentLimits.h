#pragma once

#include <cstddef>
#include <cstdint>

namespace Tessal {

/// What one request may make the server do, and what one player may keep. docs/cloud.md gives these defaults and why
/// the game never reaches them.
struct DocumentLimits {
    /// A query's reply.
    std::size_t queryDocuments = 5'000;
    /// The fields that a query reads, as stored: its reply holds no more.
    std::size_t queryBytes = std::size_t{8} << 20;

    /// One batch of writes, measured as its writes in UTF-8 JSON, as the device measures it before sending.
    std::size_t batchWrites = 500;
    std::size_t batchBytes = std::size_t{4} << 20;

    /// Everything that is removed with a player's account, as stored.
    std::int64_t quotaDocuments = 100'000;
    std::int64_t quotaBytes = std::int64_t{256} << 20;
};

}  // namespace Tessal
