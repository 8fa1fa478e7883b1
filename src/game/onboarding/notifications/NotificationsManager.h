#pragma once

#include <string>

#include "base/DateTime.h"
#include "engine/scene/Component.h"

namespace Tessal {

/// The reminders that call a player back, as App::notificationsManager.
class NotificationsManager : public Component {
public:
    /// A notification's id: scheduling a kind again replaces the one that waits.
    enum class NotificationType {
        Test,
        ScavengerOne,
        ScavengerTwo,
        ScavengerThree,
        InactivityOne,
        InactivityTwo,
        InactivityThree,
        InactivityFour,
        InactivityFive,
        InactivitySix,
        Invasion,
        Challenge,
    };

    static constexpr int MORNING_HOUR = 10;

    void Initialize();
    /// Tells analytics when a notification started the game.
    void CheckOpenedByNotification();
    /// The device asks for no permission, so this ends a frame later.
    Routine RequestAuth(bool trackApproval);

    /// Analytics knows it by `notificationName`.
    void ScheduleNotification(NotificationType type, const std::string& title, const std::string& text,
                              TimeSpan timeDelayFromNow, const std::string& notificationName);
    /// Moves all six to count from now. Does nothing while nobody is signed in.
    void ScheduleInactivityNotifications();
    /// For the first of next month, which it also notes in the user's record.
    void ScheduleChallengeStartNotification();
    void ScheduleScavengerNotification(TimeSpan timeFromNow);
    /// For tomorrow morning.
    void ScheduleInvasionNotification();

    void RemoveNotification(NotificationType identifier);
    void RemoveScavengerNotifications();
    void RemoveAllNotifications();
};

}  // namespace Tessal
