#pragma once

#include <cstdint>
#include <functional>

/// How workers report to the main queue. Results that are ready in the same pump run in the order of their tickets, so
/// which thread happened to finish first does not show.
namespace Tessal::MainQueue {

std::uint64_t BeginJob();
void EndJob(std::uint64_t ticket, std::function<void()> onMainThread);

}  // namespace Tessal::MainQueue
