/*
 * Ties a component's routines to its enabled state through `routineLease`, and leaves the
 * switching itself to Lifecycle.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Script.h"

namespace Tessal {
namespace {

Routine CallAfter(Wait wait, std::function<void()> action) {
    co_await std::move(wait);
    action();
}

}  // namespace

// A component must be made while Assembly has its object in hand, since `self` is const and set
// here.
Component::Component() : self(Assembly::ObjectInHand()) {}

Component::~Component() {
    // Clears its slot in Lifecycle's list, which holds plain pointers.
    Lifecycle::Forget(*this);
}

void Component::SetEnabled(bool on) {
    switchedOn = on;
    Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return enabled ? RoutineHandle::Start(std::move(routine), &routineLease) : RoutineHandle();
}

void Component::StopAllRoutines() {
    routineLease.ExpireRefs();
}

RoutineHandle Component::DelaySeconds(float seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(Seconds(seconds), std::move(action)));
}

RoutineHandle Component::DelayFrames(int frames, std::function<void()> action) {
    return StartRoutine(CallAfter(Frames(frames), std::move(action)));
}

void Component::Unsubscribe(const EventBase& event) {
    // Drops each subscription to that event, if there are several.
    std::erase_if(subscriptions, [&](const Subscription& subscription) { return subscription.IsTo(event); });
}

}  // namespace Tessal
