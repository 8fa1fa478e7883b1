/*
 * Drives one menu bar button: a tap clears its notifications and asks for its page through
 * PlatformEvents. The pressed look follows the page-opened event rather than the tap, so it is
 * also right when a page is opened from elsewhere. Bubbles count scheduled events of the user that
 * are ready, and the walkthrough can lock the button and point an arrow at it.
 */
#include "game/platform/shell/PageButton.h"

#include <stdexcept>

#include "base/Log.h"
#include "game/core/App.h"
#include "game/core/events/PlatformEvents.h"
#include "game/platform/shell/NotificationBubble.h"
#include "game/platform/shell/PlatformPage.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

namespace {

constexpr float BubbleDelay = 1.5f;
/// The pressed button sinks into the bar.
constexpr float SinkDistance = 15;
constexpr float SinkSeconds = 0.1f;

}  // namespace

TESSAL_COMPONENT(PageButton);

void PageButton::OnCreate() {
    button.OnTap(this, &PageButton::OnClick);
    Subscribe(PlatformEvents::OnPageOpened, &PageButton::OnPageOpened);
    Subscribe(PlatformEvents::OnWalkthroughSlide, &PageButton::OnWalkthroughSlide);
    arrowGuide.SetActive(false);
    CheckForNotifications();
}

std::vector<std::string> PageButton::NotificationTags() const {
    // Only the social page has a tag; the other buttons get an empty list and so never show a
    // count.
    if (*page == Platform::Page::Social) return {"new-challenge"};
    return {};
}

void PageButton::CheckForNotifications() {
    const auto& user = App::save->user;
    int count = 0;
    for (const auto& tag : NotificationTags()) {
        if (user->scheduledEvents.contains(tag) && user->ScheduledEventReadyToActivate(tag)) count++;
    }
    // The bubble is left untouched when there is nothing to count.
    if (count == 0) return;
    notification->Initialize();
    notification->Show(std::to_string(count), BubbleDelay, false);
}

void PageButton::ClearNotifications() {
    const auto tags = NotificationTags();
    if (tags.empty()) return;
    const auto& user = App::save->user;
    for (const auto& tag : tags) {
        // The same test as in CheckForNotifications, so an event that isn't ready yet stays
        // scheduled.
        if (user->scheduledEvents.contains(tag) && user->ScheduledEventReadyToActivate(tag))
            user->RemoveScheduledEvent(tag);
    }
    notification->Hide();
}

void PageButton::OnClick() {
    ClearNotifications();
    PlatformEvents::FireOpenPage(page);
}

void PageButton::OnPageOpened(const Ref<PlatformPage>& opened) {
    SetActive(*page == *opened->tag);
}

void PageButton::SetActive(bool isNowSelected) {
    Log::Info("Set active {} {}", self.Name(), isNowSelected);
    // The button of the open page can't be tapped, so the page isn't opened again over itself.
    button.SetInteractable(!isNowSelected);
    self.Set("selected", isNowSelected);
    // Moves only on a change, as the shift is relative: from y 40 it sinks to 25 and returns to
    // 40. Repeating a state would otherwise push it further.
    if (isNowSelected != isSelected) {
        const Vec2 at = background.LocalPosition();
        const float sink = isNowSelected ? -SinkDistance : SinkDistance;
        background.MoveLocalTo({at.x, at.y + sink}, SinkSeconds);
    }
    isSelected = isNowSelected;
}

void PageButton::OnWalkthroughSlide(const std::string& walkthroughTag, const std::string& slideTag) {
    if (walkthroughTag != "platform") return;
    // Every button is locked on each slide of this walkthrough. SetActive unlocks those not
    // selected when a page is next opened.
    button.SetInteractable(false);
    if (slideTag == "start" || slideTag == "button") {
        arrowGuide.SetActive(false);
    } else if (slideTag == "home") {
        arrowGuide.SetActive(*page == Platform::Page::Home);
    } else if (slideTag == "language") {
        arrowGuide.SetActive(*page == Platform::Page::Language);
    } else if (slideTag == "social") {
        arrowGuide.SetActive(*page == Platform::Page::Social);
    } else {
        // A new slide needs a branch here, even if it shows no arrow.
        throw std::logic_error("No slide with tag: " + slideTag);
    }
}

}  // namespace Tessal
