/*
 * Keeps the waiting notifications in a list sorted by fire time, with a copy in a JSON file.
 * Schedule and the cancelling calls change the list and set `hasChanged`; Update takes out what is
 * due, stores the list if it changed, and then calls the presenter. All of them share `state`
 * without a lock.
 */
#include "engine/device/Notifications.h"

#include <algorithm>
#include <utility>

#include "base/MainQueue.h"
#include "engine/device/DeviceFile.h"

namespace Tessal {

void Notification::Fields(Archive& field) {
    field.Required("id", id);
    field("title", title);
    field("text", text);
    field("smallIcon", smallIcon);
    field("intentData", intentData);

    // One path serves both directions: writing stores the number made here, while reading replaces
    // it and converts it back.
    std::int64_t storedTime = fireTime.ToBinary();
    field.Required("fireTime", storedTime);
    if (field.IsReading()) fireTime = DateTime::FromBinary(storedTime);
}

namespace Notifications {
namespace {

struct State {
    std::string path;
    NotificationPresenter presenter;
    std::string openedBy;
    NotificationChannel channel;
    std::vector<Notification> scheduled;
    bool hasChanged = false;
} state;

/// Checked each frame, so the file is written off the frame.
void StoreChanges() {
    if (std::exchange(state.hasChanged, false)) DeviceFile::StoreInBackground(state.path, state.scheduled);
}

// Relies on the sorted order. Equal times come before the result, so one that is due exactly now
// counts as due, and a new one goes behind those of the same time.
std::vector<Notification>::iterator FirstAfter(DateTime time) {
    return std::ranges::find_if(state.scheduled, [&](const Notification& waiting) { return waiting.fireTime > time; });
}

}  // namespace

void Open(const std::string& dataFolder, NotificationPresenter presenter, std::string openedBy) {
    Close();
    state.path = dataFolder + "/notifications.json";
    state.presenter = std::move(presenter);
    state.openedBy = std::move(openedBy);
    state.scheduled = DeviceFile::Load<std::vector<Notification>>(state.path);
}

void Update() {
    // A copy, since Cancel removes them from the list. They are gone before `show` runs, so it may
    // schedule the same id again.
    const std::vector<Notification> due(state.scheduled.begin(), FirstAfter(DateTime::UtcNow()));
    for (const Notification& notification : due) Cancel(notification.id);
    StoreChanges();

    if (!state.presenter.show) return;
    for (const Notification& notification : due) {
        Log::Guarded([&] { state.presenter.show(notification, state.channel); });
    }
}

void Close() {
    StoreChanges();
    // What was scheduled is on the disk before another opening reads it.
    MainQueue::WaitForWorkers();
    // This clears the channel too, and Open passes through here, so a channel must be registered
    // after Open.
    state = {};
}

void RegisterChannel(NotificationChannel channel) {
    state.channel = std::move(channel);
}

void Schedule(Notification notification) {
    // Comes before the search for a place, because erasing would invalidate the iterator.
    Cancel(notification.id);
    const auto place = FirstAfter(notification.fireTime);
    state.scheduled.insert(place, std::move(notification));
    state.hasChanged = true;
}

void Cancel(int id) {
    // The count of erased entries decides, so an unknown id causes no write.
    if (std::erase_if(state.scheduled, [id](const Notification& waiting) { return waiting.id == id; })) {
        state.hasChanged = true;
    }
}

void CancelAll() {
    state.scheduled.clear();
    state.hasChanged = true;
    if (state.presenter.withdrawAll) state.presenter.withdrawAll();
}

const std::vector<Notification>& Scheduled() {
    return state.scheduled;
}

const std::string& OpenedBy() {
    return state.openedBy;
}

}  // namespace Notifications
}  // namespace Tessal
