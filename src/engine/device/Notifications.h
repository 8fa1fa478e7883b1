#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace Tessal {

class Archive;

struct Notification {
    void Fields(Archive& field);

    int id = 0;
    std::string title;
    std::string text;
    std::string smallIcon;
    DateTime fireTime;
    /// What the game is told when the player opens it from this notification.
    std::string intentData;
};

/// How the system lists the game's notifications among its settings.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// From 0, never shown, to 4, high.
    int importance = 3;
};

/// The system's side of showing notifications. Either call may be left out.
struct NotificationPresenter {
    std::function<void(const Notification&, const NotificationChannel&)> show;
    /// Takes back those that are still on show.
    std::function<void()> withdrawAll;
};

/// Local notifications, which wait in the data folder until the wall clock reaches them. Main thread only.
namespace Notifications {

/// Takes up those that wait in `dataFolder`. `openedBy` is the intent data of the one that started the game, if any.
void Open(const std::string& dataFolder, NotificationPresenter presenter, std::string openedBy = {});
/// Once a frame: shows those that are due, earliest first, and stores what has changed in one write.
void Update();
/// Stores what has changed, and lets go of the folder and the presenter.
void Close();

void RegisterChannel(NotificationChannel channel);
/// Replaces a waiting one with the same id.
void Schedule(Notification notification);
void Cancel(int id);
/// Also those that are on show.
void CancelAll();

/// Earliest first.
const std::vector<Notification>& Scheduled();
/// The intent data of the notification that started the game; empty after a plain start.
const std::string& OpenedBy();

}  // namespace Notifications
}  // namespace Tessal
