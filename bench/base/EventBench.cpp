/*
 * Times raising an event with ten handlers, then measures once, outside the timed loop, how much
 * heap a raise takes.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "base/Event.h"

namespace Tessal {
namespace {

void RaiseEventWithTenHandlers(benchmark::State& state) {
    Event<int> event;
    std::size_t heapInHandler = 0;
    int sum = 0;
    std::vector<Subscription> subscriptions;
    for (int i = 0; i < 10; ++i) subscriptions.push_back(event.Subscribe([&](int value) { sum += value; }));
    for (auto _ : state) event.Raise(1);

    // Reads the heap while the raise is still under way, so that memory held only during it counts
    // too.
    subscriptions.push_back(event.Subscribe([&] { heapInHandler = mallinfo2().uordblks; }));
    const std::size_t heapBefore = mallinfo2().uordblks;
    event.Raise(1);
    state.counters["bytesAllocated"] = static_cast<double>(heapInHandler - heapBefore);
    state.SetLabel("goal: allocates nothing");
}
BENCHMARK(RaiseEventWithTenHandlers);

}  // namespace
}  // namespace Tessal
