#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tessal {

/// Thrown by a write refused for now because its writer has had more than its share of the database's writer lately
/// while others write. Nothing of it has been done.
class WriterBusy : public std::runtime_error {
public:
    WriterBusy() : std::runtime_error("The writer has had its share of the database's writer for now") {}
};

/// What each writer, an account, has had of the database's writer lately: the time that its writes held it, counted
/// less the older it is. A writer past its share is held back while others write, so that one who saves a little never
/// waits long behind many who write a lot. The server's own writes, of no writer, are neither counted nor held back.
/// Safe on any thread.
class WriterShare {
public:
    using Clock = std::chrono::steady_clock;

    /// What a writer may have had lately and still be let in while others write: some ten batches of a few hundred
    /// writes.
    static constexpr Clock::duration Share = std::chrono::milliseconds(100);
    /// The age at which writer time counts half.
    static constexpr Clock::duration HalfLife = std::chrono::seconds(2);
    /// What a writer that has had less than `Slight` has had counts as slight: its writes are not held back. A device
    /// saves once a second at most, which counts as some 3.4 times what one save takes, so where a writer holds the one
    /// writer of a file, 10 ms is several times what a save of a game takes on a busy machine; a connection to a
    /// database is held for the round trips of every statement too, and there 40 ms.
    static constexpr Clock::duration SlightOnOneWriter = std::chrono::milliseconds(10);
    static constexpr Clock::duration SlightOnADatabase = std::chrono::milliseconds(40);

    explicit WriterShare(Clock::duration slight) : slight(slight) {}

    Clock::duration Slight() const { return slight; }

    /// What all the writers past `Slight` together may have had lately and still be let in while others write, counted
    /// as `Share` is: about a tenth of the writer's time, however many accounts they write from.
    static constexpr Clock::duration HeavyShare = std::chrono::milliseconds(250);
    /// Writes of writers who have had more than `Slight` that may be under way or waiting at once. Each holds a
    /// worker while it waits, so without a bound many accounts' large commits would hold every worker between them.
    static constexpr std::size_t MaxHeavyAtOnce = 8;

    /// Whether a write of `writer` is to be refused now, while a write of another writer is under way or waiting: it
    /// has had more than its share lately, or more than `Slight` while such writers together have had more than
    /// `HeavyShare`, or while `MaxHeavyAtOnce` of their writes are under way.
    bool IsPastShare(std::string_view writer, Clock::time_point now) const;

    /// The writer time that `writer` has had lately, as `Share` counts it.
    Clock::duration Used(std::string_view writer, Clock::time_point now) const;

    void Charge(std::string_view writer, Clock::duration took, Clock::time_point now);

    /// Marks a write of `writer` as under way or waiting for as long as it lives. Throws `WriterBusy` where
    /// `IsPastShare`.
    class Turn {
    public:
        Turn(WriterShare& share, std::string_view writer, Clock::time_point now = Clock::now());
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        WriterShare& share;
        std::string writer;
        bool isHeavy = false;
    };

private:
    struct Writer {
        /// In seconds, as at `at`.
        double used = 0;
        Clock::time_point at{};
        std::size_t numUnderWay = 0;
        std::size_t numHeavyUnderWay = 0;
    };

    static double Decayed(const Writer& entry, Clock::time_point now);
    bool Refuses(const Writer& entry, Clock::time_point now) const;
    void Prune(Clock::time_point now);

    Clock::duration slight;
    mutable std::mutex mutex;
    std::map<std::string, Writer, std::less<>> writers;
    std::size_t numUnderWay = 0;
    std::size_t numHeavyUnderWay = 0;
    /// What the writers past `Slight` have had together, as a writer's own is kept.
    Writer heavy;
    std::size_t sizeAfterPrune = 0;
};

}  // namespace Tessal
