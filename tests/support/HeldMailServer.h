/*
 * Plays the server's side of SMTP for tests that need control over when a mail gets through. One
 * thread accepts connections; without a pace it waits for Release and then converses with one
 * client at a time, and with a pace it gives each client a thread. A finished conversation is
 * stored under the mutex, which wakes AwaitMails.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tessal {

/// A mail server on loopback that holds every mail until it is let go, and tells what it was sent. One that keeps a
/// pace lets go at once, takes its connections side by side, and answers each mail after that long.
class HeldMailServer {
public:
    explicit HeldMailServer(std::chrono::milliseconds pace = {})
        : pace(pace), listener(socket(AF_INET, SOCK_STREAM, 0)) {
        if (pace.count() > 0) Release();
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), length);
        listen(listener, 8);
        // The socket was bound to port 0, so the system picked a free one, and this reads it back
        // for Url.
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Comes last, since the thread uses the listening socket.
        thread = std::thread([this] { Serve(); });
    }
    HeldMailServer(const HeldMailServer&) = delete;
    HeldMailServer& operator=(const HeldMailServer&) = delete;
    ~HeldMailServer() {
        // Frees a Serve that still waits for its release; shutdown then ends its blocked accept.
        // Serve is joined before `conversations` is walked, because it adds to that list. Each
        // join lasts until that client hangs up.
        Release();
        shutdown(listener, SHUT_RDWR);
        close(listener);
        thread.join();
        for (std::thread& conversation : conversations) conversation.join();
    }

    std::string Url() const { return "smtp://127.0.0.1:" + std::to_string(port); }

    void Release() {
        // A promise can be set only once, and both a test and the destructor may call this.
        std::call_once(releasedOnce, [&] { released.set_value(); });
    }

    /// What the sender said in each mail that it completed, within 20 s.
    std::vector<std::string> AwaitMails(std::size_t count) {
        std::unique_lock lock(mutex);
        // On a timeout the result simply holds fewer mails than `count`, so the caller has to
        // check its size.
        received.wait_for(lock, std::chrono::seconds(20), [&] { return mails.size() >= count; });
        return mails;
    }

private:
    void Serve() {
        const std::shared_future<void> letGo = released.get_future().share();
        for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
            if (pace.count() > 0) {
                conversations.emplace_back([this, connection] { Keep(Converse(connection, pace)); });
                continue;
            }
            // Until the release a client is connected but gets no greeting, and later ones queue
            // at the listener. Afterwards this returns at once.
            letGo.wait();
            Keep(Converse(connection, pace));
        }
    }

    void Keep(std::string heard) {
        const std::lock_guard lock(mutex);
        mails.push_back(std::move(heard));
        received.notify_all();
    }

    // Returns all that the client sent, commands included, once it closes the connection.
    static std::string Converse(int connection, std::chrono::milliseconds pace) {
        FILE* input = fdopen(connection, "r");
        const auto say = [&](const char* line) { dprintf(connection, "%s\r\n", line); };
        say("220 ready");
        std::string heard;
        bool isInMessage = false;
        for (char buffer[1000]; std::fgets(buffer, sizeof buffer, input) != nullptr;) {
            const std::string_view line = buffer;
            heard += line;
            // Lines of the message get no reply. The lone dot that ends it falls through, waits
            // for the pace and is answered with "250 ok".
            if (isInMessage && line != ".\r\n") continue;
            if (isInMessage) std::this_thread::sleep_for(pace);
            isInMessage = line == "DATA\r\n";
            say(isInMessage ? "354 go on" : line.starts_with("QUIT") ? "221 bye" : "250 ok");
        }
        // Closes the connection too, as the stream owns the descriptor since fdopen.
        std::fclose(input);
        return heard;
    }

    std::chrono::milliseconds pace;
    int listener;
    int port = 0;
    std::vector<std::thread> conversations;
    std::promise<void> released;
    std::once_flag releasedOnce;
    std::mutex mutex;
    std::condition_variable received;
    std::vector<std::string> mails;
    std::thread thread;
};

}  // namespace Tessal
