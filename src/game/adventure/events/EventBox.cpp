/*
 * Opens events inside one shared container and fades that container in and out. Each opening
 * method shows the container, creates the content from a template, initializes it with this box
 * and then shows it. Events that give loot have their own methods, because their Initialize also
 * needs a loot table. Closing is driven by an event, and here it only fades the container and
 * frees the input behind it.
 */
#include "game/adventure/events/EventBox.h"

#include "game/adventure/events/ChestEvents.h"
#include "game/adventure/world/RouteData.h"
#include "game/core/events/AdventureEvents.h"

namespace Tessal {

TESSAL_COMPONENT(EventBox);

void EventBox::OnCreate() {
    Subscribe(AdventureEvents::OnEventBoxClose, &EventBox::Close);
}

void EventBox::OnStart() {
    // An event may have been opened before this first frame.
    if (contentParent.ChildCount() == 0) cg.SetBlocksInput(false);
}

Ref<EventContentBase> EventBox::OpenRegularEvent(const std::string& eventTemplate) {
    ShowContainer();
    const Ref<EventContentBase> content = Instantiate<EventContentBase>(eventTemplate, contentParent);
    content->Initialize(Ref<EventBox>(this));
    content->Show();
    return content;
}

Ref<EventContentBase> EventBox::OpenRegionEvent(const std::string& eventTemplate, const RouteData* route) {
    // The thorny chest needs the route's loot table, which the regular path would not pass on.
    if (eventTemplate == *thornyChestTemplate) return OpenThornyChest(route->LootTable());
    return OpenRegularEvent(eventTemplate);
}

Ref<EventContentBase> EventBox::OpenRest(const LootDropList& lootDropList) {
    ShowContainer();
    // Created as its own type, since the Initialize that takes loot is not part of the base.
    const Ref<RestEventContent> content = Instantiate<RestEventContent>(*restTemplate, contentParent);
    content->Initialize(Ref<EventBox>(this), lootDropList);
    content->Show();
    return content;
}

Ref<EventContentBase> EventBox::OpenThornyChest(const LootDropList& lootDropList) {
    ShowContainer();
    const Ref<ThornyChestEvent> content = Instantiate<ThornyChestEvent>(*thornyChestTemplate, contentParent);
    content->Initialize(Ref<EventBox>(this), lootDropList);
    content->Show();
    return content;
}

Ref<EventContentBase> EventBox::OpenTreasure(const LootDropList& lootDropList) {
    ShowContainer();
    const Ref<TreasureEvent> content = Instantiate<TreasureEvent>(*treasureTemplate, contentParent);
    content->Initialize(Ref<EventBox>(this), lootDropList);
    content->Show();
    return content;
}

void EventBox::ShowContainer() const {
    // Stops a fade-out still running from Close, which would otherwise compete with this fade-in.
    cg.KillTweens();
    cg.SetBlocksInput(true);
    cg.FadeTo(1, 0.25f);
}

void EventBox::Close() const {
    cg.KillTweens();
    // Input is freed at once, without waiting for the fade to finish.
    cg.SetBlocksInput(false);
    cg.FadeTo(0, 0.25f);
}

void EventBox::ShowPositiveEffect() const {
    goodOverlay.KillTweens();
    // Two yoyo loops make one flash: 0.4 seconds in and 0.4 seconds back.
    goodOverlay.FadeTo(1, 0.4f).SetLoops(2, LoopType::Yoyo);
}

void EventBox::ShowNegativeEffect() const {
    badOverlay.KillTweens();
    badOverlay.FadeTo(1, 0.4f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
}

}  // namespace Tessal
