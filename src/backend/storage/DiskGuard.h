#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>

#include <sys/statvfs.h>

#include "base/Log.h"

namespace Tessal {

/// Tells whether the disk that holds a folder has less room left than a margin, so that the server can stop growing
/// before the disk is full and every write fails. It looks at most once a second. Safe on any thread.
class DiskGuard {
public:
    /// A margin of 0 never finds the disk low.
    DiskGuard(std::filesystem::path folder, std::uint64_t margin) : folder(std::move(folder)), margin(margin) {}

    bool IsLow() const { return margin > 0 && FreeBytes() < margin; }

    /// What is left for the server's user; the largest number when it cannot be told.
    std::uint64_t FreeBytes() const {
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        std::int64_t last = checkedAt.load(std::memory_order_relaxed);
        if (now - last >= CheckInterval && checkedAt.compare_exchange_strong(last, now)) {
            struct statvfs disk{};
            const std::uint64_t free =
                statvfs(folder.c_str(), &disk) == 0 ? std::uint64_t{disk.f_bavail} * disk.f_frsize : UINT64_MAX;
            const bool wasLow = freeBytes.exchange(free) < margin;
            if (margin > 0 && wasLow != (free < margin)) {
                if (free < margin) {
                    Log::Warning(
                        "The disk of {} has {} MiB free, below the margin of {} MiB: new accounts and "
                        "writes that keep more are refused until it has room again",
                        folder.string(), free >> 20, margin >> 20);
                } else {
                    Log::Info("The disk of {} has room again", folder.string());
                }
            }
        }
        return freeBytes.load(std::memory_order_relaxed);
    }

    std::uint64_t Margin() const { return margin; }

private:
    static constexpr std::int64_t CheckInterval = 1000;

    std::filesystem::path folder;
    std::uint64_t margin;
    mutable std::atomic<std::int64_t> checkedAt{INT64_MIN / 2};
    mutable std::atomic<std::uint64_t> freeBytes{UINT64_MAX};
};

}  // namespace Tessal
