#include "backend/accounts/PasswordChecks.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Log.h"
#include "protocol/Secrets.h"
#include "protocol/Status.h"

namespace Tessal {
namespace {

/// A nice value: the scheduler gives such a process a small share of a processor that others want.
constexpr int LowerPriority = 10;

/// A question is a letter, `h` to hash or `v` to verify, then for `v` the hash's length in one byte and the hash, then
/// the password. Each question and answer goes as its length in four bytes and then its bytes.
constexpr std::size_t MostQuestionBytes = 4096;
constexpr char HashQuestion = 'h';
constexpr char VerifyQuestion = 'v';

bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool ReceiveAll(int socket, char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t got = recv(socket, bytes, size, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool SendMessage(int socket, std::string_view message) {
    std::array<char, 4> length{};
    const auto size = static_cast<std::uint32_t>(message.size());
    std::memcpy(length.data(), &size, sizeof size);
    return SendAll(socket, {length.data(), length.size()}) && SendAll(socket, message);
}

/// False when the other side has gone, or sends more than a question may hold.
bool ReceiveMessage(int socket, std::string& message) {
    std::uint32_t size = 0;
    if (!ReceiveAll(socket, reinterpret_cast<char*>(&size), sizeof size) || size > MostQuestionBytes) return false;
    message.resize(size);
    return ReceiveAll(socket, message.data(), size);
}

std::string Answer(const std::string& question) {
    if (question.starts_with(HashQuestion)) {
        try {
            return Secrets::HashPasswordAlone(std::string_view(question).substr(1));
        } catch (const std::exception&) {
            return "";
        }
    }
    if (question.size() >= 2 && question.front() == VerifyQuestion) {
        const auto hashSize = static_cast<unsigned char>(question[1]);
        if (question.size() < 2 + hashSize) return "";
        const std::string hash = question.substr(2, hashSize);
        return Secrets::VerifyPasswordAlone(hash, std::string_view(question).substr(2 + hashSize)) ? "1" : "0";
    }
    return "";
}

/// The checking process's whole life: it answers until this process closes its end of the socket, as it does when it
/// ends in any way.
[[noreturn]] void Check(int socket) {
    setpriority(PRIO_PROCESS, 0, LowerPriority);
    std::string question;
    while (ReceiveMessage(socket, question) && SendMessage(socket, Answer(question))) {
    }
    _exit(0);
}

CloudError Busy() {
    return CloudError(StatusCode::ResourceExhausted, "The server is busy checking passwords; try again in a moment");
}

}  // namespace

PasswordChecks::Place PasswordChecks::Admit(std::string_view caller) {
    const std::lock_guard lock(mutex);
    const auto from = admittedFrom.find(caller);
    const std::size_t held = from == admittedFrom.end() ? 0 : from->second;
    if (!caller.empty() && held >= limits.perAddress) throw Busy();
    if (numAdmitted >= limits.atOnce + limits.waiting && !TakePlaceFor(caller)) {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastFullLogged > std::chrono::minutes(1)) {
            lastFullLogged = now;
            Log::Info("Password checks are refused: {} are under way or waiting, as many as may be", numAdmitted);
        }
        throw Busy();
    }
    return Place(*this, std::string(caller));
}

bool PasswordChecks::TakePlaceFor(std::string_view caller) {
    const auto from = admittedFrom.find(caller);
    const std::size_t held = caller.empty() || from == admittedFrom.end() ? 0 : from->second;
    const auto most = std::ranges::max_element(admittedFrom, {}, [](const auto& entry) { return entry.second; });
    if (most == admittedFrom.end() || most->second < held + 2) return false;
    const auto given = std::find_if(places.rbegin(), places.rend(), [&](const Place* place) {
        return place->caller == most->first && !place->hasBegun && !place->isGivenAway;
    });
    if (given == places.rend()) return false;
    Place& place = **given;
    place.isGivenAway = true;
    --numAdmitted;
    if (--most->second == 0) admittedFrom.erase(most);
    if (place.job != nullptr) {
        std::erase(jobs, place.job);
        place.job->error = std::make_exception_ptr(Busy());
        place.job->done = true;
        jobDone.notify_all();
    }
    return true;
}

PasswordChecks::Place::Place(PasswordChecks& checks, std::string caller) : checks(checks), caller(std::move(caller)) {
    ++checks.numAdmitted;
    if (!this->caller.empty()) ++checks.admittedFrom[this->caller];
    checks.places.push_back(this);
}

PasswordChecks::Place::~Place() {
    const std::lock_guard lock(checks.mutex);
    std::erase(checks.places, this);
    if (isGivenAway) return;
    --checks.numAdmitted;
    if (caller.empty()) return;
    const auto from = checks.admittedFrom.find(caller);
    if (--from->second == 0) checks.admittedFrom.erase(from);
}

std::string PasswordChecks::Place::Hash(std::string_view password) {
    if (1 + password.size() > MostQuestionBytes) throw std::invalid_argument("A password too long to hash");
    std::string hash = checks.Ask(*this, std::string(1, HashQuestion).append(password));
    if (hash.empty()) throw std::runtime_error("A password could not be hashed");
    return hash;
}

bool PasswordChecks::Place::Verify(std::string_view hash, std::string_view password) {
    // A stored hash is far shorter than this; anything longer is not one. No account was given a password as long as
    // a question that a checker refuses, and asking one would only end the checker.
    if (hash.size() > 255 || 2 + hash.size() + password.size() > MostQuestionBytes) return false;
    std::string question(1, VerifyQuestion);
    question.push_back(static_cast<char>(hash.size()));
    question.append(hash).append(password);
    return checks.Ask(*this, std::move(question)) == "1";
}

PasswordChecks::PasswordChecks(Limits limits) : limits(limits) {
    // Started before the processes are forked, so that none of them has to.
    Secrets::Digest("");
    const std::size_t count = std::max<std::size_t>(limits.atOnce, 1);
    for (std::size_t i = 0; i < count; ++i) checkers.push_back(StartChecker(limits.mostCheckTime));
    for (std::size_t i = 0; i < count; ++i) threads.emplace_back([this, i] { Serve(i); });
}

PasswordChecks::~PasswordChecks() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    jobAdded.notify_all();
    for (std::thread& thread : threads) thread.join();
    for (Checker& checker : checkers) StopChecker(checker);
}

PasswordChecks::Checker PasswordChecks::StartChecker(std::chrono::milliseconds mostCheckTime) {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::runtime_error(fmt::format("No socket for checking passwords: {}", std::strerror(errno)));
    }
    const pid_t id = fork();
    if (id < 0) {
        close(ends[0]);
        close(ends[1]);
        throw std::runtime_error(fmt::format("No process for checking passwords: {}", std::strerror(errno)));
    }
    if (id == 0) {
        // Nothing else of this process stays open there: not its listening socket, its database, nor the ends of the
        // other checkers, whose processes must see their sockets close when this process ends.
        close_range(3, static_cast<unsigned>(ends[1]) - 1, 0);
        close_range(static_cast<unsigned>(ends[1]) + 1, ~0u, 0);
        Check(ends[1]);
    }
    close(ends[1]);
    // So that a checker that is stuck holds up neither the worker waiting for it nor a stop.
    const timeval bound{.tv_sec = static_cast<time_t>(mostCheckTime.count() / 1000),
                        .tv_usec = static_cast<suseconds_t>(mostCheckTime.count() % 1000 * 1000)};
    setsockopt(ends[0], SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    setsockopt(ends[0], SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
    return {ends[0], id};
}

void PasswordChecks::StopChecker(Checker& checker) {
    if (checker.socket < 0) return;
    close(checker.socket);
    checker.socket = -1;
    // It holds nothing worth finishing, and one that is stuck would never see its socket close.
    kill(checker.processId, SIGKILL);
    int status = 0;
    while (waitpid(checker.processId, &status, 0) < 0 && errno == EINTR) {
    }
}

std::string PasswordChecks::Ask(Place& place, std::string question) {
    Job job{.place = &place, .question = std::move(question), .answer = {}, .error = nullptr};
    std::unique_lock lock(mutex);
    if (place.isGivenAway) throw Busy();
    jobs.push_back(&job);
    place.job = &job;
    jobAdded.notify_one();
    jobDone.wait(lock, [&] { return job.done; });
    place.job = nullptr;
    if (job.error) std::rethrow_exception(job.error);
    return std::move(job.answer);
}

void PasswordChecks::Serve(std::size_t index) {
    std::unique_lock lock(mutex);
    for (;;) {
        jobAdded.wait(lock, [&] { return stopping || !jobs.empty(); });
        if (jobs.empty()) return;
        Job* job = jobs.front();
        jobs.pop_front();
        job->place->hasBegun = true;
        lock.unlock();
        Checker& checker = checkers[index];
        try {
            // A checker that has gone, as when it was killed, is started again once.
            for (int attempt = 0;; ++attempt) {
                if (checker.socket >= 0 && SendMessage(checker.socket, job->question) &&
                    ReceiveMessage(checker.socket, job->answer)) {
                    break;
                }
                StopChecker(checker);
                if (attempt == 1) throw std::runtime_error("The process that checks passwords has stopped");
                Log::Warning("The process that checks passwords has stopped; starting another");
                checker = StartChecker(limits.mostCheckTime);
            }
        } catch (...) {
            job->error = std::current_exception();
        }
        lock.lock();
        job->done = true;
        jobDone.notify_all();
    }
}

}  // namespace Tessal
