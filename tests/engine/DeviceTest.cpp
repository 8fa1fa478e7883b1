#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/MainQueue.h"
#include "engine/device/Notifications.h"
#include "engine/device/Preferences.h"

namespace Tessal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PreferencesTest, StayWithTheirFolder) {
    const Files::TemporaryFolder folder;
    Preferences::Open(folder.Path() + "/first");
    EXPECT_EQ(Preferences::GetInt("FirstTimeOpening", 1), 1);
    Preferences::SetInt("FirstTimeOpening", 0);

    Preferences::Open(folder.Path() + "/second");
    EXPECT_EQ(Preferences::GetInt("FirstTimeOpening", 1), 1);
    Preferences::Open(folder.Path() + "/first");
    EXPECT_EQ(Preferences::GetInt("FirstTimeOpening", 1), 0);
}

TEST(PreferencesTest, OutlastADamagedFileAndAnUnwritableFolder) {
    const Files::TemporaryFolder folder;
    const std::string file = folder.Path() + "/preferences.json";
    for (const char* damaged : {"", R"({"a": 1)", "[1]", R"({"a": 1, "b": "two"})"}) {
        Files::Write(file, damaged);
        Preferences::Open(folder.Path());
        EXPECT_EQ(Preferences::GetInt("a", 7), 7) << damaged;
    }

    Preferences::Open(file + "/below-a-file");
    Preferences::SetInt("a", 3);
    EXPECT_EQ(Preferences::GetInt("a"), 3);
}

class NotificationsTest : public testing::Test {
protected:
    void SetUp() override {
        WallClock::Set(DateTime(DateTime::Zone::Utc, 2026, 3, 14));
        Restart();
    }

    void TearDown() override {
        Notifications::Close();
        WallClock::UseRealTime();
    }

    void Restart() {
        const auto show = [this](const Notification& notification, const NotificationChannel&) {
            shown.push_back(notification.title + "/" + notification.intentData);
        };
        Notifications::Open(folder.Path(), {.show = show, .withdrawAll = [this] { shown.clear(); }});
    }

    static void Schedule(int id, const std::string& title, double hours) {
        const DateTime fireTime = DateTime::Now() + TimeSpan::FromHours(hours);
        Notifications::Schedule({.id = id, .title = title, .fireTime = fireTime, .intentData = std::to_string(id)});
    }

    static void Wait(double hours) {
        WallClock::Advance(TimeSpan::FromHours(hours));
        Notifications::Update();
    }

    Files::TemporaryFolder folder;
    std::vector<std::string> shown;
};

TEST_F(NotificationsTest, EachIsShownOnceWhenDueAcrossRestarts) {
    Schedule(1, "late", 3);
    Schedule(2, "early", 1);
    Schedule(3, "middle", 2);
    Restart();
    Wait(0.5);
    EXPECT_THAT(shown, IsEmpty());
    Wait(0.5);
    EXPECT_THAT(shown, ElementsAre("early/2"));
    Restart();
    Wait(24);
    Wait(24);
    EXPECT_THAT(shown, ElementsAre("early/2", "middle/3", "late/1"));
}

TEST_F(NotificationsTest, AnIdIsOneSlotThatCanBeCancelled) {
    Schedule(1, "replaced", 1);
    Schedule(1, "kept", 2);
    Schedule(2, "cancelled", 1);
    Schedule(3, "far off", 100);
    Wait(0);
    // The file is written off the frame.
    MainQueue::WaitForWorkers();
    EXPECT_THAT(Files::Read(folder.Path() + "/notifications.json"), testing::HasSubstr("far off"));
    Notifications::Cancel(2);
    Notifications::Cancel(99);
    Restart();
    Wait(3);
    EXPECT_THAT(shown, ElementsAre("kept/1"));

    Notifications::CancelAll();
    Restart();
    Wait(1000);
    EXPECT_THAT(shown, IsEmpty());
}

}  // namespace
}  // namespace Tessal
