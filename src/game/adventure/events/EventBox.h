#pragma once

#include <string>

#include "engine/View.h"

namespace Tessal {

class EventContentBase;
class RouteData;
struct LootDropList;

/// Where story events open, over a dimmed screen: on the route and at the camp.
class EventBox : public Component {
public:
    /// Opens an event that needs nothing but its template.
    Ref<EventContentBase> OpenRegularEvent(const std::string& eventTemplate);
    /// The thorny chest takes the route's loot table; any other event opens as a regular one.
    Ref<EventContentBase> OpenRegionEvent(const std::string& eventTemplate, const RouteData* route);
    Ref<EventContentBase> OpenRest(const LootDropList& lootDropList);
    Ref<EventContentBase> OpenThornyChest(const LootDropList& lootDropList);
    Ref<EventContentBase> OpenTreasure(const LootDropList& lootDropList);

    void ShowContainer() const;
    void Close() const;
    void ShowPositiveEffect() const;
    void ShowNegativeEffect() const;

    const Setting<std::string> treasureTemplate{this, "treasureTemplate", "TreasureEvent"};
    const Setting<std::string> restTemplate{this, "restTemplate", "RestEventContent"};
    const Setting<std::string> thornyChestTemplate{this, "thornyChestTemplate", "ThornyChestEvent"};

private:
    void OnCreate() override;
    void OnStart() override;

    SceneObject contentParent{this, "contentParent"};
    CanvasGroup cg{this, "cg"};
    Image goodOverlay{this, "goodOverlay"};
    Image badOverlay{this, "badOverlay"};
};

}  // namespace Tessal
