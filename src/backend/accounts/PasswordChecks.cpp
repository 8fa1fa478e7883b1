#include "backend/accounts/PasswordChecks.h"

#include <chrono>

#include "base/Log.h"
#include "protocol/Status.h"

namespace Tessal {

PasswordChecks::Place PasswordChecks::Admit(std::string_view caller) {
    const std::lock_guard lock(mutex);
    const auto from = admittedFrom.find(caller);
    const bool isFull = numAdmitted >= limits.atOnce + limits.waiting;
    if (isFull || (!caller.empty() && from != admittedFrom.end() && from->second >= limits.perAddress)) {
        const auto now = std::chrono::steady_clock::now();
        if (isFull && now - lastFullLogged > std::chrono::minutes(1)) {
            lastFullLogged = now;
            Log::Info("Password checks are refused: {} are under way or waiting, as many as may be", numAdmitted);
        }
        throw CloudError(StatusCode::ResourceExhausted, "The server is busy checking passwords; try again in a moment");
    }
    ++numAdmitted;
    if (!caller.empty()) ++admittedFrom[std::string(caller)];
    return Place(*this, std::string(caller));
}

PasswordChecks::Place::~Place() {
    const std::lock_guard lock(checks.mutex);
    --checks.numAdmitted;
    if (caller.empty()) return;
    const auto from = checks.admittedFrom.find(caller);
    if (--from->second == 0) checks.admittedFrom.erase(from);
}

PasswordChecks::Turn::Turn(PasswordChecks& checks) : checks(checks) {
    std::unique_lock lock(checks.mutex);
    checks.turnEnded.wait(lock, [&] { return checks.numRunning < checks.limits.atOnce; });
    ++checks.numRunning;
}

PasswordChecks::Turn::~Turn() {
    {
        const std::lock_guard lock(checks.mutex);
        --checks.numRunning;
    }
    checks.turnEnded.notify_one();
}

}  // namespace Tessal
