#include "backend/accounts/MailQueue.h"

#include "base/Log.h"

namespace Tessal {

MailQueue::MailQueue() : thread([this] { Run(); }) {}

MailQueue::~MailQueue() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    added.notify_one();
    thread.join();
}

bool MailQueue::Add(std::function<void()> work) {
    {
        const std::lock_guard lock(mutex);
        if (waiting.size() >= MaxWaiting) {
            Log::Error("{} mails are waiting to be sent, so one more was dropped", waiting.size());
            return false;
        }
        waiting.push_back(std::move(work));
    }
    added.notify_one();
    return true;
}

void MailQueue::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        added.wait(lock, [&] { return isStopping || !waiting.empty(); });
        if (waiting.empty()) return;
        const std::function<void()> work = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        work();
        lock.lock();
    }
}

}  // namespace Tessal
