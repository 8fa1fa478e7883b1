#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include "backend/accounts/PasswordChecks.h"
#include "protocol/Secrets.h"
#include "protocol/Status.h"

namespace Tessal {
namespace {

/// The processes that this one has started and that are still running.
std::vector<pid_t> Children() {
    std::vector<pid_t> children;
    DIR* tasks = opendir("/proc/self/task");
    while (const dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.') continue;
        std::ifstream file(std::string("/proc/self/task/") + task->d_name + "/children");
        for (pid_t child = 0; file >> child;) children.push_back(child);
    }
    closedir(tasks);
    return children;
}

TEST(PasswordChecks, HashAndVerifyAsTheSecretsDoEvenAfterTheirProcessIsKilled) {
    PasswordChecks checks({.atOnce = 1, .waiting = 1, .perAddress = 1});
    const std::string hash = checks.Admit("").Hash("correct horse");
    EXPECT_TRUE(Secrets::VerifyPassword(hash, "correct horse"));
    const std::string stored = Secrets::HashPassword("battery staple");
    const std::vector<std::pair<std::string, bool>> cases{
        {"battery staple", true}, {"battery stapler", false}, {"", false}, {std::string(1024, 'x'), false}};
    for (const auto& [password, isRight] : cases) EXPECT_EQ(checks.Admit("").Verify(stored, password), isRight);
    EXPECT_FALSE(checks.Admit("").Verify("not a hash", "battery staple"));

    // A checker that is gone, as one that ran out of memory would be, is replaced for the next check.
    const std::vector<pid_t> checkers = Children();
    ASSERT_EQ(checkers.size(), 1u);
    ASSERT_EQ(kill(checkers[0], SIGKILL), 0);
    EXPECT_TRUE(checks.Admit("").Verify(stored, "battery staple"));
    EXPECT_TRUE(checks.Admit("").Verify(hash, "correct horse"));
}

TEST(PasswordChecks, AStuckCheckerIsReplacedAndAPasswordTooLongForOneEndsNone) {
    using namespace std::chrono_literals;
    const std::string stored = Secrets::HashPassword("battery staple");
    {
        PasswordChecks checks({.atOnce = 1, .waiting = 1, .perAddress = 1, .mostCheckTime = 500ms});
        const std::vector<pid_t> first = Children();
        ASSERT_EQ(first.size(), 1u);
        // Longer than any password that an account can have: a wrong one, asked of no checker.
        for (const std::size_t length : {4096, 20000}) {
            EXPECT_FALSE(checks.Admit("").Verify(stored, std::string(length, 'x'))) << length;
        }
        EXPECT_EQ(Children(), first);

        // As a checker forked while another thread held a lock that it needs would be.
        ASSERT_EQ(kill(first[0], SIGSTOP), 0);
        EXPECT_TRUE(checks.Admit("").Verify(stored, "battery staple"));
        const std::vector<pid_t> second = Children();
        ASSERT_EQ(second.size(), 1u);
        EXPECT_NE(second[0], first[0]);
        ASSERT_EQ(kill(second[0], SIGSTOP), 0);
    }
    // The stop has not waited on the stuck one, and left no process behind.
    EXPECT_EQ(Children().size(), 0u);
}

StatusCode CodeOf(const std::function<void()>& attempt) {
    try {
        attempt();
    } catch (const CloudError& error) {
        return error.Code();
    }
    return StatusCode::Ok;
}

TEST(PasswordChecks, WhenFullTheAddressWithTheMostGivesAPlaceToOneWithFewer) {
    {
        PasswordChecks checks({.atOnce = 2, .waiting = 1, .perAddress = 3});
        EXPECT_EQ(Children().size(), 2u);
        const std::string stored = Secrets::HashPassword("battery staple");
        PasswordChecks::Place a1 = checks.Admit("10.0.0.1");
        PasswordChecks::Place a2 = checks.Admit("10.0.0.1");
        PasswordChecks::Place a3 = checks.Admit("10.0.0.1");
        EXPECT_EQ(CodeOf([&] { checks.Admit("10.0.0.1"); }), StatusCode::ResourceExhausted);
        // Full: the first address gives its latest places, one to each newcomer, while it holds two more than they do.
        PasswordChecks::Place b1 = checks.Admit("10.0.0.2");
        PasswordChecks::Place c1 = checks.Admit("10.0.0.3");
        for (const char* caller : {"10.0.0.4", "10.0.0.1", ""}) {
            EXPECT_EQ(CodeOf([&] { checks.Admit(caller); }), StatusCode::ResourceExhausted) << caller;
        }
        for (PasswordChecks::Place* given : {&a3, &a2}) {
            EXPECT_EQ(CodeOf([&] { given->Verify(stored, "battery staple"); }), StatusCode::ResourceExhausted);
        }
        for (PasswordChecks::Place* kept : {&a1, &b1, &c1}) EXPECT_TRUE(kept->Verify(stored, "battery staple"));
    }
    EXPECT_EQ(Children().size(), 0u);
}

}  // namespace
}  // namespace Tessal
