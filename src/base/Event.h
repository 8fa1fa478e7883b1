#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Ref.h"

namespace Tessal {

class Subscription;

/// What all events share, whatever their arguments, so that each signature adds next to no code.
class EventBase : public Tracked {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    bool HasHandlers() const { return handlers != nullptr; }

protected:
    /// Takes the address of each argument.
    using Call = std::function<void(const void* const* arguments)>;

    Subscription Add(Owner owner, Call call);
    void RaiseWith(const void* const* arguments) const;

private:
    friend class Subscription;
    struct Handler;
    using Handlers = std::vector<std::shared_ptr<const Handler>>;

    void Remove(const Handler* handler);

    /// Never changed in place, so a raising can keep the list that it began with.
    std::shared_ptr<const Handlers> handlers;
};

/// Keeps a handler subscribed for as long as it exists. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { End(); }

    void End();
    /// Leaves the handler subscribed until its owner or the event is gone.
    void Detach() { event = nullptr; }
    bool IsTo(const EventBase& other) const { return event == &other; }

private:
    friend class EventBase;
    Ref<EventBase> event;
    std::weak_ptr<const EventBase::Handler> handler;
};

/// Calls its handlers in the order they subscribed, over the list as it was when the raising began. A handler whose
/// owner is gone is skipped. One that throws ends the raising, and the exception reaches the raiser. Raising allocates
/// nothing. Main thread only.
template <class... Args>
class Event : public EventBase {
public:
    /// The handler takes all of the event's arguments, or none.
    template <class Handler>
    Subscription Subscribe(Owner owner, Handler handler) {
        return Add(std::move(owner), [handler = std::move(handler)](const void* const* arguments) mutable {
            if constexpr (std::is_invocable_v<Handler&, const Args&...>) {
                Unpack(handler, arguments, std::index_sequence_for<Args...>{});
            } else {
                handler();
            }
        });
    }

    template <class Handler>
    Subscription Subscribe(Handler handler) {
        return Subscribe(Owner{}, std::move(handler));
    }

    void Raise(const Args&... args) const {
        if (!HasHandlers()) return;
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        RaiseWith(arguments);
    }

private:
    template <class Handler, std::size_t... Index>
    static void Unpack(Handler& handler, [[maybe_unused]] const void* const* arguments, std::index_sequence<Index...>) {
        handler(*static_cast<const Args*>(arguments[Index])...);
    }
};

}  // namespace Tessal
