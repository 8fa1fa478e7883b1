/*
 * Counts the bytes of replies being built against one shared ceiling. Thread-local pointers name
 * the innermost Request and Taker, so Reserve needs neither passed in; both must therefore be
 * destroyed on the thread that made them, innermost first.
 */
#include "backend/ReplyRoom.h"

#include <chrono>

#include "base/Log.h"

namespace Tessal {
namespace {

thread_local ReplyRoom::Request* current = nullptr;
thread_local ReplyRoom::Taker* currentTaker = nullptr;

/// Says in the log that large replies are refused, at most every 10 s.
void NoteRefusal(std::size_t inUse, std::atomic<std::int64_t>& lastLogged) {
    constexpr std::int64_t Interval = 10;
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::int64_t last = lastLogged.load();
    // The exchange lets one thread win each interval; the losers return without logging.
    if (now - last < Interval || !lastLogged.compare_exchange_strong(last, now)) return;
    Log::Warning("Refusing large replies as busy, since those being built hold {} MiB, as much as they may",
                 inUse >> 20);
}

}  // namespace

ReplyRoom::Request::Request(ReplyRoom& room) : room(room), outer(current) {
    current = this;
}

ReplyRoom::Request::~Request() {
    // Gives back everything reserved, also when an exception ends the request.
    room.inUse -= held;
    current = outer;
}

ReplyRoom::Taker::Taker() : outer(currentTaker) {
    currentTaker = this;
}

ReplyRoom::Taker::~Taker() {
    currentTaker = outer;
}

void ReplyRoom::Reserve(std::size_t bytes, std::size_t replyBytes) {
    if (currentTaker != nullptr && !currentTaker->Takes(replyBytes)) throw Full();
    Request* const request = current;
    if (request == nullptr || bytes <= request->held) return;
    ReplyRoom& room = request->room;
    // Only growth is charged: holding 4 MiB and asking for 12 takes 8 more.
    const std::size_t more = bytes - request->held;
    std::size_t inUse = room.inUse.load();
    do {
        // Subtracting instead of adding keeps a huge `more` from overflowing past the check.
        if (inUse > room.bytes || more > room.bytes - inUse) {
            NoteRefusal(inUse, room.lastRefusalLogged);
            throw Full();
        }
    } while (!room.inUse.compare_exchange_weak(inUse, inUse + more));
    request->held = bytes;
}

}  // namespace Tessal
