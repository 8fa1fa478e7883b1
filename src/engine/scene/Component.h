#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

namespace Tessal {

/// Behaviour attached to a scene object, which owns it; everyone else holds a Ref. A template attaches one with
/// `Script { type: "Toast" }`. Its routines, delayed calls and subscriptions end when it is disabled.
class Component : public Tracked {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// Whether it is switched on and its object is active in the hierarchy.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);

    /// Destroys its object.
    void Destroy(float delay = 0) const { self.Destroy(delay); }

    template <class T>
    Ref<T> GetComponent() const {
        return self.GetComponent<T>();
    }

    /// Runs `routine` at once, up to its first wait. On a disabled component it does not run at all.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls `action` once, after that much game time.
    RoutineHandle DelaySeconds(float seconds, std::function<void()> action);
    RoutineHandle DelayFrames(int frames, std::function<void()> action);

    /// The object that it is attached to.
    const SceneObject self;

protected:
    /// `handler` is a lambda or a method of this component, and takes all of the event's arguments or none.
    /// Subscribe in OnCreate to listen until first disabled, or in OnEnable to listen whenever enabled.
    template <class... Args, class Handler>
    void Subscribe(Event<Args...>& event, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            subscriptions.push_back(event.Subscribe(this, BindMethod<Args...>(handler)));
        } else {
            subscriptions.push_back(event.Subscribe(this, std::move(handler)));
        }
    }
    void Unsubscribe(const EventBase& event);

    /// Once, when its object is first active: before Instantiate returns, unless the object starts inactive. All the
    /// template's fields are bound by then. Parents come before children.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first OnUpdate, and so after its creator has called Initialize.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed, if it was ever created.
    virtual void OnDestroy() {}
    /// The program went to the background, or came back.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class Lifecycle;
    friend class Rest;
    struct Lease : Tracked {
        using Tracked::ExpireRefs;
    };

    template <class... Args, class Method, class Class>
    auto BindMethod(Method Class::* method) {
        return [target = static_cast<Class*>(this), method]([[maybe_unused]] const Args&... args) {
            if constexpr (std::is_invocable_v<decltype(method), Class*, const Args&...>) {
                (target->*method)(args...);
            } else {
                (target->*method)();
            }
        };
    }

    std::vector<Subscription> subscriptions;
    /// Its routines run for as long as their Refs to this last.
    Lease routineLease;
    bool switchedOn = true;
    bool enabled = false;
    bool toldEnabled = false;
    bool created = false;
    bool started = false;
    int updateSlot = -1;
};

bool RegisterComponent(std::string_view type, const std::type_info& info, Component* (*make)());

}  // namespace Tessal

/// Lets templates attach this class by its name. It goes in the class's source file.
#define TESSAL_COMPONENT(Class)                            \
    [[maybe_unused]] static const bool registered##Class = \
        ::Tessal::RegisterComponent(#Class, typeid(Class), []() -> ::Tessal::Component* { return new Class; })
