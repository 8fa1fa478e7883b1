#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Tessal {

/// Runs the work that ends in a mail on a thread of its own, oldest first, so that no request waits for the database
/// or the mail server on its behalf, and a request takes as long whatever its work turns out to be. Safe on any thread.
class MailQueue {
public:
    /// Work beyond this many waiting is dropped, so that a flood of requests cannot fill the memory.
    static constexpr std::size_t MaxWaiting = 10'000;

    MailQueue();
    /// Does all the work that is waiting before it returns, so that a graceful stop loses no mail.
    ~MailQueue();
    MailQueue(const MailQueue&) = delete;
    MailQueue& operator=(const MailQueue&) = delete;

    /// `work` must not throw. False when it was dropped.
    bool Add(std::function<void()> work);

private:
    void Run();

    std::mutex mutex;
    std::condition_variable added;
    std::deque<std::function<void()>> waiting;
    bool isStopping = false;
    std::thread thread;
};

}  // namespace Tessal
