/*
 * Keeps a decaying sum of writer time for each account and counts of the writes under way, and
 * refuses an account's write when it has had too much while others write. A `Turn` checks a write
 * and counts it in, and its destructor counts it out; the time taken enters only through `Charge`.
 * One mutex guards all of this and cannot be locked twice, so `Refuses` and `Prune` need a caller
 * that already holds it.
 */
#include "backend/storage/WriterShare.h"

#include <cmath>

namespace Tessal {
namespace {

using Seconds = std::chrono::duration<double>;

}  // namespace

// 100 ms charged 4 s ago is two half-lives old and counts 25 ms. A `now` before `entry.at` counts
// as age zero, so the sum cannot grow by itself.
double WriterShare::Decayed(const Writer& entry, Clock::time_point now) {
    const double age = std::max(0.0, Seconds(now - entry.at).count());
    return entry.used * std::exp2(-age / Seconds(HalfLife).count());
}

WriterShare::Clock::duration WriterShare::Used(std::string_view writer, Clock::time_point now) const {
    const std::lock_guard lock(mutex);
    const auto found = writers.find(writer);
    if (found == writers.end()) return {};
    return std::chrono::duration_cast<Clock::duration>(Seconds(Decayed(found->second, now)));
}

void WriterShare::Charge(std::string_view writer, Clock::duration took, Clock::time_point now) {
    if (writer.empty()) return;
    const std::lock_guard lock(mutex);
    auto found = writers.find(writer);
    if (found == writers.end()) found = writers.emplace(std::string(writer), Writer{}).first;
    // Decays from the old `at`, so it must come before `at` moves to `now`.
    found->second.used = Decayed(found->second, now) + Seconds(took).count();
    found->second.at = now;
    // With `slight` at 10 ms, a writer at 6 ms charged 5 ms more reaches 11 ms, and `heavy` gains
    // just the 5.
    if (found->second.used >= Seconds(slight).count()) {
        heavy.used = Decayed(heavy, now) + Seconds(took).count();
        heavy.at = now;
    }
    // Prunes first at 1025 writers; if 600 remain, next at 2225, so the full scan stays rare.
    if (writers.size() > 2 * sizeAfterPrune + 1024) Prune(now);
}

bool WriterShare::IsPastShare(std::string_view writer, Clock::time_point now) const {
    if (writer.empty()) return false;
    const std::lock_guard lock(mutex);
    const auto found = writers.find(writer);
    return found != writers.end() && Refuses(found->second, now);
}

bool WriterShare::Refuses(const Writer& entry, Clock::time_point now) const {
    // All that is under way is this writer's own. The server's writes are in the total but in no
    // entry, so they count as another's.
    if (numUnderWay == entry.numUnderWay) return false;
    const double used = Decayed(entry, now);
    if (used > Seconds(Share).count()) return true;
    return used >= Seconds(slight).count() && (Decayed(heavy, now) > Seconds(HeavyShare).count() ||
                                               numHeavyUnderWay - entry.numHeavyUnderWay >= MaxHeavyAtOnce);
}

/// Forgets the writers that have had next to nothing lately and have nothing under way, so that what is kept follows
/// the writers of the last minute or so, not every account that ever wrote.
void WriterShare::Prune(Clock::time_point now) {
    constexpr double Forgotten = 1e-4;
    std::erase_if(writers, [&](const auto& entry) {
        // An entry with a write under way must stay, for its `Turn` to count down.
        return entry.second.numUnderWay == 0 && Decayed(entry.second, now) < Forgotten;
    });
    sizeAfterPrune = writers.size();
}

WriterShare::Turn::Turn(WriterShare& share, std::string_view writer, Clock::time_point now)
    : share(share), writer(writer) {
    const std::lock_guard lock(share.mutex);
    if (!writer.empty()) {
        auto found = share.writers.find(writer);
        if (found == share.writers.end()) found = share.writers.emplace(std::string(writer), Writer{}).first;
        // Must precede the counting, as a `Turn` whose constructor throws has no destructor run.
        if (share.Refuses(found->second, now)) throw WriterBusy();
        // Settled once, since a later `Charge` may change the answer and the destructor must take
        // off exactly what was added here.
        isHeavy = Decayed(found->second, now) >= Seconds(share.slight).count();
        ++found->second.numUnderWay;
        found->second.numHeavyUnderWay += isHeavy ? 1 : 0;
        share.numHeavyUnderWay += isHeavy ? 1 : 0;
    }
    ++share.numUnderWay;
}

WriterShare::Turn::~Turn() {
    const std::lock_guard lock(share.mutex);
    --share.numUnderWay;
    share.numHeavyUnderWay -= isHeavy ? 1 : 0;
    if (writer.empty()) return;
    if (const auto found = share.writers.find(writer); found != share.writers.end()) {
        --found->second.numUnderWay;
        found->second.numHeavyUnderWay -= isHeavy ? 1 : 0;
    }
}

}  // namespace Tessal
