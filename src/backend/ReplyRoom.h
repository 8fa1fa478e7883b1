#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "protocol/Status.h"

namespace Tessal {

/// The memory that the replies being built may take at once, before the connections count them: the documents read,
/// the tree that they make and its text. A small reply takes none of it, so the game's own reads never wait on it; a
/// large one takes room for the most that it may become, and is refused at once, as busy, when there is none, so that
/// no worker waits for room and many large ones at once cannot take the server's memory.
class ReplyRoom {
public:
    /// What a reply may be built to without room: far more than any of the game's own reads.
    static constexpr std::size_t SmallBytes = std::size_t{256} << 10;
    /// What each byte of stored fields takes while its reply is built: the rows' text, the tree that it is read into,
    /// and the reply's text, which grows by doubling and so is copied from half its size as it does.
    static constexpr std::size_t BuiltPerByte = 6;

    /// A large reply refused for want of room, which the server answers with 503 as it does any other busy refusal.
    class Full : public CloudError {
    public:
        Full() : CloudError(StatusCode::Unavailable, "The server is busy; try again") {}
    };

    explicit ReplyRoom(std::size_t bytes) : bytes(bytes) {}
    ReplyRoom(const ReplyRoom&) = delete;
    ReplyRoom& operator=(const ReplyRoom&) = delete;

    /// Holds the room that the replies built on this thread take until the request has been answered; without one,
    /// as on a player's own device, a reply takes no room.
    class Request {
    public:
        explicit Request(ReplyRoom& room);
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;
        ~Request();

    private:
        friend class ReplyRoom;
        ReplyRoom& room;
        Request* outer;
        std::size_t held = 0;
    };

    /// What the connection that is to write the current request's reply can hold of it, which the server sets on the
    /// worker around each request, so that a large reply is refused before it is built when it could not be held.
    class Taker {
    public:
        Taker();
        Taker(const Taker&) = delete;
        Taker& operator=(const Taker&) = delete;
        virtual ~Taker();

        /// Whether the reply may grow to `bytes`; a true answer holds that much for it.
        virtual bool Takes(std::size_t bytes) = 0;

    private:
        Taker* outer;
    };

    /// Takes room for the current request to hold `bytes` in all while it builds a reply of up to `replyBytes`.
    /// Throws `Full` when there is not that much, or the connection could not hold the reply.
    static void Reserve(std::size_t bytes, std::size_t replyBytes);

    std::size_t InUse() const { return inUse.load(); }

private:
    const std::size_t bytes;
    std::atomic<std::size_t> inUse = 0;
    std::atomic<std::int64_t> lastRefusalLogged{std::numeric_limits<std::int64_t>::min() / 2};
};

}  // namespace Tessal
