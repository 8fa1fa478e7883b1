#pragma once

#include <functional>

#include "base/Ref.h"

namespace Tessal {

/// An action that is skipped once its owner is gone, so it may safely use that owner.
class Callback {
public:
    Callback() = default;

    /// `action` is a lambda or a method of `owner`, and is called with `args`. What it returns is ignored.
    template <class Self, class Action, class... Args>
    Callback(Self* self, Action action, Args... args) : owner(self) {
        if constexpr (std::is_member_function_pointer_v<Action>) {
            static_assert(
                !requires { typename std::invoke_result_t<Action, Self*, Args&...>::NeedsStarting; },
                "Calling a routine does not start it: pass a lambda that calls StartRoutine");
            call = [=]() mutable { (self->*action)(args...); };
        } else {
            call = [action = std::move(action), args...]() mutable { action(args...); };
        }
    }

    explicit operator bool() const { return call && owner; }
    void operator()() const {
        if (*this) call();
    }

private:
    Owner owner;
    std::function<void()> call;
};

}  // namespace Tessal
