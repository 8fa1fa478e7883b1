/*
 * Checks tasks, workers and timers, with the test's own thread as the main thread. Nothing there
 * goes on by itself: a wait or a Pump drives the queue, and Pump is told how many seconds have
 * passed. Errors that reach the log are gathered by LoggedErrors, so a test can tell a failure
 * that was dropped from one that was reported.
 */
#include <thread>

#include <gmock/gmock.h>

#include "base/MainQueue.h"
#include "base/Worker.h"
#include "support/LoggedErrors.h"

namespace Tessal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Task<int> FailAfter(double seconds, std::string message) {
    co_await Delay(seconds);
    throw std::runtime_error(message);
}

struct View : Tracked {
    Task<> Load(Task<int> answer, std::shared_ptr<int> shown) { *shown = co_await answer; }
};

TEST(Task, WorkRunsElsewhereAndContinuesOnTheMainThread) {
    const auto work = []() -> Task<bool> {
        const auto main = std::this_thread::get_id();
        const auto other = co_await Worker::Shared().Run([] { return std::this_thread::get_id(); });
        co_return other != main&& std::this_thread::get_id() == main;
    };
    EXPECT_TRUE(MainQueue::Wait(work()));
}

TEST(Task, IsDroppedQuietlyWhenItsOwnerIsGone) {
    LoggedErrors errors;
    for (const bool fails : {false, true}) {
        const auto shown = std::make_shared<int>(0);
        {
            // What the owner was waiting for ends after it is gone, and its failure was the owner's to handle.
            const Promise<int> answer;
            // The View is a temporary, freed at the end of this statement while Load is still
            // suspended on the answer.
            std::make_unique<View>()->Load(answer.GetTask(), shown);
            fails ? answer.Fail(std::make_exception_ptr(std::runtime_error("refused"))) : answer.Resolve(7);
        }
        EXPECT_EQ(*shown, 0);
        // Load's coroutine frame holds a copy of shown, so a count of one proves that the frame
        // was destroyed and not left suspended.
        EXPECT_EQ(shown.use_count(), 1);
    }
    EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST(Task, WhenAllWaitsForEveryTaskAndFailsAsTheFirstListed) {
    const Task<> slow = Delay(5);
    // The second task fails earlier, after 1 second against 2, yet the first one's error is the
    // one kept. The slow task shows that a failure does not cut the wait short.
    const Task<> all = WhenAll({FailAfter(2, "first"), FailAfter(1, "second"), slow});
    MainQueue::RunUntilDone(all);
    EXPECT_TRUE(slow.Succeeded());
    EXPECT_EQ(Log::Describe(all.Error()), "first");
}

TEST(Task, AFailureThatNobodyAwaitsIsLogged) {
    LoggedErrors errors;
    // The returned task is discarded at once, so nothing is left that could receive its error.
    FailAfter(1, "lost");
    MainQueue::Pump(1);
    EXPECT_THAT(errors.Take(), ElementsAre("lost"));
}

TEST(MainQueue, APumpAfterAWaitForTheWorkersRunsOnlyTheWorkGivenBefore) {
    Worker worker;
    const Task<int> before = worker.Run([] { return 1; });
    MainQueue::WaitForWorkers();
    // Given after the wait, as by a tap that a frame handles before its pump, and ended before the pump: its worker is
    // gone, and has posted it.
    const Task<int> after = [] {
        Worker late;
        return late.Run([] { return 2; });
    }();
    MainQueue::Pump(0);
    EXPECT_EQ(before.Result(), 1);
    EXPECT_FALSE(after.IsDone());
    MainQueue::Pump(0);
    EXPECT_EQ(after.Result(), 2);
}

TEST(RepeatingTimer, TicksOnceAnIntervalHoweverOftenItWasStarted) {
    int ticks = 0;
    RepeatingTimer timer;
    timer.Start(1, [&] { ticks += 100; });
    // Starting again replaces the earlier handler; had that one stayed, each of its ticks would
    // have added 100.
    timer.Start(1, [&] { ++ticks; });
    // Ninety frames of a thirtieth of a second make three seconds, hence three ticks. The five
    // seconds after Stop add none.
    for (int frame = 0; frame < 90; ++frame) MainQueue::Pump(1.0 / 30);
    timer.Stop();
    MainQueue::Pump(5);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace Tessal
