/*
 * Schedules and cancels the device's notifications. The scheduling methods choose a type, a text
 * and a delay, and pass them to ScheduleNotification, which also reports to analytics. The type's
 * number serves as the notification's id, both for scheduling and for cancelling. The
 * notification's name travels with it as intent data, and CheckOpenedByNotification reads that
 * back when a tap has opened the game.
 */
#include "game/onboarding/notifications/NotificationsManager.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "engine/device/Notifications.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/core/services/Analytics.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

namespace {

struct InactivityReminder {
    int days;
    const char* title;
    /// Null for the text of the player's quest.
    const char* text;
};

// The order is tied to NotificationType, since an entry's position is added to InactivityOne. The
// entry for day 17 has index 3, so it becomes InactivityFour. The enum has room for these six: a
// seventh would take the id of Invasion and replace that notification.
constexpr InactivityReminder InactivityReminders[] = {
    {2, "Continue the adventure!", nullptr},
    {5, "Keep your learning habits alive!", "Play for just ten minutes a day and keep that momentum going!"},
    {10, "Continue the adventure!", nullptr},
    {17, "Learning a language is tough!", "Making progress while you play can help keep you going!"},
    {24, "Get back on the horse!", "Come back and try out our awesome new game content!"},
    {31, "Continue the adventure!", nullptr},
};

// Uses the first active quest only. Without an adventure, an active quest, its data or a
// notification text, it falls back to a general line, so the result is not empty.
std::string GetQuestDescription() {
    const auto adventure = App::CurCardAdventure();
    if (adventure && !adventure->questLog->activeQuests.empty()) {
        const QuestData* quest = adventure->questLog->activeQuests.front()->Data();
        if (quest && !quest->notification.empty()) return quest->notification;
    }
    return "There are battles to be won and languages to be learned!";
}

}  // namespace

void NotificationsManager::Initialize() {
    Notifications::RegisterChannel(
        {.id = "channel_id", .name = "Default Channel", .description = "Generic notifications", .importance = 4});
}

void NotificationsManager::CheckOpenedByNotification() {
    const std::string& data = Notifications::OpenedBy();
    // The data is the name that ScheduleNotification stored, so analytics can match this event
    // with the earlier "notificationScheduled". Empty data means an ordinary start.
    if (!data.empty()) Analytics::LogEventDetailed("notificationTriggered", {{"notificationName", data}});
    Log::Info("App was opened from notification? {} data: {}", !data.empty(), data);
}

Routine NotificationsManager::RequestAuth(bool) {
    Log::Info("Notifications: request start");
    co_await NextFrame();
}

void NotificationsManager::ScheduleNotification(NotificationType type, const std::string& title,
                                                const std::string& text, TimeSpan timeDelayFromNow,
                                                const std::string& notificationName) {
    Log::Info("Scheduling notification, identifier: {} days from now: {}", EnumName(type),
              timeDelayFromNow.TotalDays());
    Analytics::LogEventDetailed("notificationScheduled", {{"notificationName", notificationName}});
    Notifications::Schedule({.id = static_cast<int>(type),
                             .title = title,
                             .text = text,
                             .smallIcon = "small_icon_0",
                             .fireTime = DateTime::Now() + timeDelayFromNow,
                             .intentData = notificationName});
}

void NotificationsManager::ScheduleInactivityNotifications() {
    if (!App::IsSessionActive()) return;
    Log::Info("Scheduling inactivity push notifications");

    // Read once, now: a reminder that fires in 31 days still shows the quest that was active when
    // it was scheduled.
    const std::string questText = GetQuestDescription();
    int index = 0;
    for (const auto& [days, title, text] : InactivityReminders) {
        const auto type = static_cast<NotificationType>(static_cast<int>(NotificationType::InactivityOne) + index);
        ScheduleNotification(type, title, text ? text : questText, TimeSpan::FromDays(days),
                             fmt::format("inactivity-{}", index));
        ++index;
    }
}

void NotificationsManager::ScheduleChallengeStartNotification() {
    const DateTime now = DateTime::Now();
    // Starts from the first of this month because every month has that day, and adding a month
    // also carries over the year. On 20 March this gives 1 April at 15:00, and the title reads
    // "April Challenge Is On!".
    const DateTime start = DateTime(DateTime::Zone::Local, now.Year(), now.Month(), 1, 15).AddMonths(1);
    // An event already noted in the user's record is kept, while the notification below is
    // scheduled on each call.
    App::save->user->SetScheduledEventIfNotAlreadySet("new-challenge", start);
    ScheduleNotification(NotificationType::Challenge, start.Format("MMMM") + " Challenge Is On!",
                         "Climb the ranks and earn badges by completing language exercises!", start - now,
                         "challenge-start");
}

void NotificationsManager::ScheduleScavengerNotification(TimeSpan timeFromNow) {
    ScheduleNotification(NotificationType::ScavengerOne, "There's a visitor in your camp",
                         "Some kind of creature is rummaging through your stuff!", timeFromNow, "scavenger-1");
}

void NotificationsManager::ScheduleInvasionNotification() {
    // Counts whole hours to 10 o'clock tomorrow: at 22 it is 10 - 22 + 24 = 12 hours, at 8 it is
    // 26. The result stays between 11 and 34, so the delay is positive at any hour. Minutes carry
    // over, so a call at 22:40 fires at 10:40.
    ScheduleNotification(NotificationType::Invasion, "The invasion continues!",
                         "Another wave of Omber is attacking. Help the Vudezada defeat them!",
                         TimeSpan::FromHours(MORNING_HOUR - DateTime::Now().Hour() + 24), "invasion");
}

void NotificationsManager::RemoveNotification(NotificationType identifier) {
    // Must use the same cast as ScheduleNotification, or the ids would not match.
    Notifications::Cancel(static_cast<int>(identifier));
}

void NotificationsManager::RemoveScavengerNotifications() {
    RemoveNotification(NotificationType::ScavengerOne);
    RemoveNotification(NotificationType::ScavengerTwo);
    RemoveNotification(NotificationType::ScavengerThree);
}

void NotificationsManager::RemoveAllNotifications() {
    Notifications::CancelAll();
}

}  // namespace Tessal
