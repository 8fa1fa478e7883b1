/*
 * Checks what a Ref and an Event do when an object goes away, or the handlers change, in the
 * middle of their use.
 */
#include <string>

#include <gtest/gtest.h>

#include "base/Event.h"

namespace Tessal {
namespace {

struct Thing : Tracked {};

TEST(Ref, ReadsAsEmptyOnceItsObjectIsGone) {
    auto thing = std::make_unique<Thing>();
    const Ref<Thing> ref = thing.get();
    // The copy outlives the original, and must not keep ref filled: a Ref follows one object, not
    // its value.
    const Thing copy = *thing;
    EXPECT_TRUE(ref);
    thing.reset();
    EXPECT_FALSE(ref);
    EXPECT_THROW(*ref, std::logic_error);
}

TEST(Event, RaisesOverTheListAsItWasAtTheStart) {
    Event<char> event;
    std::string calls;
    Subscription late;
    Subscription second;
    const Subscription first = event.Subscribe([&](char c) {
        calls += c;
        second.End();
        late = event.Subscribe([&] { calls += 'L'; });
    });
    second = event.Subscribe([&] { calls += 'S'; });

    // The first raising gives "aS", as second still runs though it has just been ended, and late
    // waits. The next gives "bL".
    event.Raise('a');
    event.Raise('b');
    EXPECT_EQ(calls, "aSbL");
}

TEST(Event, SkipsAHandlerWhoseOwnerWasFreedMeanwhile) {
    Event<> event;
    auto owner = std::make_unique<Thing>();
    const Subscription killer = event.Subscribe([&] { owner.reset(); });
    // Once detached, the handler has no Subscription to end it, so it is the owner's death that
    // must keep it from running.
    event.Subscribe(owner.get(), [] { FAIL(); }).Detach();
    event.Raise();
}

TEST(Event, AThrowingHandlerEndsTheRaising) {
    Event<> event;
    const Subscription thrower = event.Subscribe([] { throw std::runtime_error("no"); });
    const Subscription next = event.Subscribe([] { FAIL(); });
    EXPECT_THROW(event.Raise(), std::runtime_error);
}

}  // namespace
}  // namespace Tessal
