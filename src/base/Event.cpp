/*
 * Keeps an event's handlers in a shared list that is replaced, never changed, when one is added or
 * removed. A subscription refers weakly to its handler and to the event, and takes the handler out
 * when it ends.
 */
#include "base/Event.h"

namespace Tessal {

struct EventBase::Handler {
    Owner owner;
    Call call;
};

Subscription EventBase::Add(Owner owner, Call call) {
    auto list = handlers ? std::make_shared<Handlers>(*handlers) : std::make_shared<Handlers>();
    std::erase_if(*list, [](const auto& handler) { return handler->owner.Expired(); });
    list->push_back(std::make_shared<const Handler>(std::move(owner), std::move(call)));

    Subscription subscription;
    subscription.event = this;
    subscription.handler = list->back();
    handlers = std::move(list);
    return subscription;
}

void EventBase::Remove(const Handler* handler) {
    if (!handlers) return;
    auto list = std::make_shared<Handlers>(*handlers);
    std::erase_if(*list, [&](const auto& other) { return other.get() == handler; });
    // Null rather than empty, since HasHandlers tests only the pointer.
    handlers = list->empty() ? nullptr : std::move(list);
}

void EventBase::RaiseWith(const void* const* arguments) const {
    // This copy keeps the handlers alive while they run, even one that ends its own subscription.
    // One removed meanwhile is still called.
    const auto list = handlers;
    for (const auto& handler : *list) {
        if (!handler->owner.Expired()) handler->call(arguments);
    }
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this == &other) return *this;
    End();
    event = std::move(other.event);
    handler = std::move(other.handler);
    return *this;
}

void Subscription::End() {
    if (const auto ended = handler.lock(); ended && event) event->Remove(ended.get());
    event = nullptr;
}

}  // namespace Tessal
