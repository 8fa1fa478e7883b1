#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <arpa/inet.h>

#include "backend/storage/Storage.h"
#include "base/DateTime.h"
#include "protocol/WireJson.h"

namespace Tessal {

/// A budget that fills back at a steady pace up to a ceiling, kept in a document so that every server on a database
/// draws on the same one. A ceiling of 0 leaves it unbounded.
struct Allowance {
    std::int64_t ceiling = 0;
    /// How long one unit takes to come back.
    TimeSpan perUnit = TimeSpan::FromHours(1);

    bool IsBounded() const { return ceiling > 0; }

    /// Takes as much of `wanted` as is left, and returns how much that was. The document at `path` belongs to
    /// `owner`, and goes with it.
    std::int64_t Take(Transaction& transaction, std::string_view path, std::string_view owner, std::int64_t wanted,
                      DateTime now) const {
        return Take(transaction, path, owner, wanted, 1, now);
    }

    /// Takes all of `wanted`, or nothing when less is left.
    bool TakeAll(Transaction& transaction, std::string_view path, std::string_view owner, std::int64_t wanted,
                 DateTime now) const {
        return Take(transaction, path, owner, wanted, wanted, now) == wanted;
    }

    /// How much could be taken now, without taking it.
    std::int64_t Left(Transaction& transaction, std::string_view path, DateTime now) const {
        if (!IsBounded()) return std::numeric_limits<std::int64_t>::max();
        const std::int64_t unit = UnitMilliseconds();
        const std::int64_t owed = Owed(transaction, path, now);
        return std::clamp<std::int64_t>((ceiling * unit - owed) / unit, 0, ceiling);
    }

private:
    std::int64_t UnitMilliseconds() const {
        return std::max<std::int64_t>(1, static_cast<std::int64_t>(perUnit.TotalSeconds() * 1000));
    }

    static std::int64_t Owed(Transaction& transaction, std::string_view path, DateTime now) {
        return std::max<std::int64_t>(0, IntegerOr(transaction.GetOrEmpty(path), "fullAt") - now.ToUnixMilliseconds());
    }

    std::int64_t Take(Transaction& transaction, std::string_view path, std::string_view owner, std::int64_t wanted,
                      std::int64_t least, DateTime now) const {
        if (!IsBounded() || wanted <= 0) return std::max<std::int64_t>(wanted, 0);
        // Kept as the moment when it will be full again, so that nothing is lost to rounding however often it is asked.
        const std::int64_t at = now.ToUnixMilliseconds();
        const std::int64_t unit = UnitMilliseconds();
        const std::int64_t owed = Owed(transaction, path, now);
        std::int64_t taken = std::clamp<std::int64_t>((ceiling * unit - owed) / unit, 0, wanted);
        if (taken < least) return 0;
        transaction.Put(path, owner, {{"fullAt", at + owed + taken * unit}});
        return taken;
    }
};

/// What an allowance per address counts: an IPv4 address itself, and an IPv6 address by its /64, which one
/// subscriber is given whole.
inline std::string AddressBlock(std::string_view address) {
    in6_addr bytes{};
    if (const std::string text(address); inet_pton(AF_INET6, text.c_str(), &bytes) != 1) return text;
    std::fill(std::begin(bytes.s6_addr) + 8, std::end(bytes.s6_addr), 0);
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, &bytes, text, sizeof text);
    return text;
}

}  // namespace Tessal
