#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace Tessal {

/// How a task ends when its owner, or whoever was to complete it, is gone. It is no std::exception, so it passes the
/// usual handlers by and quietly ends whatever awaits it.
struct TaskDropped {};

template <class T = void>
class Task;

namespace Detail {

struct TaskState {
    /// Logs a failure that nobody looked at.
    ~TaskState();
    /// Ends the task, as dropped unless it was given a result or an error, and runs what waits for it.
    void Finish();
    void RethrowFailure();

    bool done = false;
    bool succeeded = false;
    bool errorSeen = false;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskState {};

/// The part of a coroutine's promise that remembers the object of which the coroutine is a method.
struct OwnedCoroutine {
    OwnedCoroutine() = default;
    template <class Self, class... Args>
    explicit OwnedCoroutine(Self& self, Args&...) {
        if constexpr (std::is_convertible_v<Self*, const Tracked*>) owner = &self;
    }

    Owner owner;
};

template <class T>
struct TaskPromiseBase : OwnedCoroutine {
    using OwnedCoroutine::OwnedCoroutine;
    ~TaskPromiseBase() { state->Finish(); }

    Task<T> get_return_object() { return Task<T>(state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }

    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    using TaskPromiseBase<T>::TaskPromiseBase;
    void return_value(T value) {
        this->state->value.emplace(std::move(value));
        this->state->succeeded = true;
    }
};
template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    using TaskPromiseBase::TaskPromiseBase;
    void return_void() { state->succeeded = true; }
};

template <class T>
constexpr bool Borrows = std::is_same_v<std::remove_cvref_t<T>, std::string_view>;
template <>
inline constexpr bool Borrows<const std::string&> = true;
template <class T>
constexpr bool Borrows<const std::vector<T>&> = true;
template <class T>
constexpr bool Borrows<const std::shared_ptr<T>&> = true;
template <class T>
constexpr bool Borrows<const std::function<T>&> = true;
template <class T>
constexpr bool Borrows<const Ref<T>&> = true;

/// Refuses the parameter types that most often point at a caller's temporary.
template <class Promise, class... Args>
struct CheckedCoroutine {
    static_assert((!Borrows<Args> && ...), "A coroutine outlives its call: take this parameter by value");
    using promise_type = Promise;
};

}  // namespace Detail

/// A task whose result is of no interest.
class AnyTask {
public:
    bool IsDone() const { return state->done; }
    bool Succeeded() const { return state->done && state->succeeded; }
    /// What a finished task failed with, or null. Whoever asks takes over reporting it.
    std::exception_ptr Error() const;
    /// Calls `action` when the task has ended in any way; at once if it already has.
    void WhenDone(std::function<void()> action) const;

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        ResumeWhenDone(waiter, waiter.promise().owner);
    }
    void await_resume() const { state->RethrowFailure(); }

protected:
    explicit AnyTask(std::shared_ptr<Detail::TaskState> state) : state(std::move(state)) {}

    std::shared_ptr<Detail::TaskState> state;

private:
    void ResumeWhenDone(std::coroutine_handle<> waiter, const Owner& owner) const;
};

/// Work that ends later with a T or an exception. As a coroutine it starts at once, and always continues on the main
/// thread. Dropping the handle does not stop it; a failure that nobody awaits is logged.
///
/// A task that is a method of a Tracked object, a component for one, is dropped at its co_await once that object is
/// gone. Take parameters by value, and never make a capturing lambda a coroutine.
template <class T>
class Task : public AnyTask {
public:
    explicit Task(std::shared_ptr<Detail::TaskResult<T>> state) : AnyTask(std::move(state)) {}

    /// The result of a finished task. Throws what it failed with.
    T Result() const {
        state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return *static_cast<Detail::TaskResult<T>&>(*state).value;
    }
    T await_resume() const { return Result(); }
};

/// Completes a task by hand, on the main thread. The first outcome counts. When the last copy goes without one, the
/// task is dropped.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(keeper->state); }

    template <class... Value>
    void Resolve(Value&&... value) const {
        auto& state = *keeper->state;
        if (state.done) return;
        if constexpr (!std::is_void_v<T>) state.value.emplace(std::forward<Value>(value)...);
        state.succeeded = true;
        Finish();
    }

    void Fail(std::exception_ptr error) const {
        if (keeper->state->done) return;
        keeper->state->error = std::move(error);
        Finish();
    }

private:
    struct Keeper {
        ~Keeper() { state->Finish(); }
        std::shared_ptr<Detail::TaskResult<T>> state = std::make_shared<Detail::TaskResult<T>>();
    };

    /// A continuation may destroy this promise, so the state is held meanwhile.
    void Finish() const { std::shared_ptr(keeper->state)->Finish(); }

    std::shared_ptr<Keeper> keeper = std::make_shared<Keeper>();
};

/// Ends when all of the tasks have ended, and then fails as the first failed one in the list did.
Task<> WhenAll(std::vector<AnyTask> tasks);

/// Ends after that much real time, as the main queue counts it.
Task<> Delay(double seconds);

}  // namespace Tessal

template <class T, class... Args>
struct std::coroutine_traits<Tessal::Task<T>, Args...>
    : Tessal::Detail::CheckedCoroutine<Tessal::Detail::TaskPromise<T>, Args...> {};
