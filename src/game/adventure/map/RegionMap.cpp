/*
 * Shows a region as a map of points and leads from a tapped route to a running adventure. Points
 * settle their look in OnStart from the found routes and hubs and from completed quests. A tapped
 * route point fires an event that makes RegionMap open a confirmation menu; the menu's options
 * announce the chosen goal, and confirming sends route and goal back to RegionMap, which creates
 * the run and fades to the adventure scene. Hubs ask through a notice, while frontiers and
 * invasions open menus of their own.
 */
#include "game/adventure/map/RegionMap.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Enum.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/FrontierData.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/InvasionData.h"
#include "game/adventure/world/RegionData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/camp/frontier/FrontierMenu.h"
#include "game/camp/invasions/InvasionMenu.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/core/notices/Notice.h"
#include "game/core/services/Analytics.h"
#include "game/devtools/DebugTool.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/hero/HeroState.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

TESSAL_COMPONENT(RegionMap);
TESSAL_COMPONENT(RegionNode);
TESSAL_COMPONENT(RegionRouteNode);
TESSAL_COMPONENT(HubNode);
TESSAL_COMPONENT(FrontierNode);
TESSAL_COMPONENT(InvasionNode);
TESSAL_COMPONENT(HideOnRouteFound);
TESSAL_COMPONENT(RouteConfirmMenu);
TESSAL_COMPONENT(RouteOption);

namespace {

// Looks the record up through the current card adventure on each call, so an adventure with
// milestones must exist before a point starts.
const Milestones& Found() {
    return *App::CurCardAdventure()->milestones;
}

SceneObject MenuParent(const RegionNode& node) {
    return node.menuParent ? node.menuParent : App::OverlayParent();
}

// A null quest counts as not completed, so a point that locks on a quest but names none stays
// open.
bool QuestCompleted(const QuestData* quest) {
    return quest && App::CurCardAdventure()->questLog->QuestIsCompleted(quest->id);
}

}  // namespace

// ---- RegionMap

void RegionMap::OnCreate() {
    Subscribe(CampEvents::OnRouteSelect, &RegionMap::OnRouteSelect);
    Subscribe(CampEvents::OnRouteConfirm, &RegionMap::OnRouteConfirm);
    Subscribe(CommonEvents::OnStartAutoScroll, &RegionMap::ScrollToTop);
    backButton.OnTap(this, &RegionMap::GoBack);
}

void RegionMap::Initialize(const RegionData* region) {
    cg.SetAlpha(0);
    cg.FadeTo(1, 0.3f).SetDelay(0.15f);
    title.SetText(region->GetName());
    // The list is filled before the routine starts, because the routine waits and then walks it
    // without searching again.
    mapNodes = Scenes::FindAllWithTag("MapNode");
    StartRoutine(ScrollToHighestNode());
}

Routine RegionMap::ScrollToHighestNode() {
    // The points hide themselves on their first frame.
    co_await Frames(3);
    SceneObject highest;
    // Only points still active after the wait compete, and the largest data id wins. With ids 3, 7
    // and 7 the first 7 is kept, since an equal id is skipped. If no point qualifies, the scroll
    // position is left alone.
    int highestId = -1;
    for (const SceneObject& point : mapNodes) {
        const Ref<RegionNode> node = point.GetComponent<RegionNode>();
        if (!point || !point.IsActiveInHierarchy() || !node || node->data->id <= highestId) continue;
        highestId = node->data->id;
        highest = point;
    }
    if (!highest) co_return;
    // The snap position is computed from the layout, so the layout is brought up to date first,
    // after some points have hidden themselves.
    Scenes::ForceLayout();
    const float scroll = Extensions::GetVerticalSnapToPositionToBringChildIntoView(scrollRect, highest);
    scrollRect.SetScroll(scroll);
    Log::Info("Highest node: {}, post: {}", highest.Name(), scroll);
}

void RegionMap::OnRouteSelect(const RouteData* route) {
    // No new menu opens over a map that is fading out or already leaving for a run.
    if (starting || closing) return;
    Instantiate<RouteConfirmMenu>(*routeConfirmTemplate, routeConfirmParent)->Initialize(route);
    AudioEvents::FirePlayVodizoSfx(SfxType::Next);
}

void RegionMap::OnRouteConfirm(const RouteData* route, int goalId, RouteNodeType, RouteLength) {
    // The scene changes a second later; a second confirmation would start a second run.
    if (std::exchange(starting, true)) return;
    const auto run = std::make_shared<AdventureState>();
    run->Initialize(route->id, goalId, App::CurCardAdventure()->hero->MaxHealth());
    run->StartAdventure();
    App::save->user->avatar->SetBackgroundId(route->id);
    App::StartFadeToScene(SceneName::Adventure, false);
    AudioEvents::FirePlaySfx(sfxAdventureStart, 0);
    Analytics::LogEventDetailed("routeStarted", {{"thingId", route->id}});
}

void RegionMap::GoBack() {
    // A confirmed run also blocks going back, so the map is not destroyed while the scene is
    // changing. The closing flag keeps a second tap from starting another fade.
    if (closing || starting) return;
    closing = true;
    AudioEvents::FirePlayVodizoSfx(SfxType::Close);
    cg.FadeTo(0, 0.3f).OnComplete(this, [this] { Destroy(); });
}

void RegionMap::ScrollToTop(float delay) {
    // The target is an optional link; a map without one ignores the request.
    if (!topRouteTransform) return;
    const DebugTool& tool = DebugTool::Instance;
    Log::Info("Scrolling for duration: {}", tool.autoScrollDuration);
    scrollRect
        .ScrollTo(Extensions::GetVerticalSnapToPositionToBringChildIntoView(scrollRect, topRouteTransform),
                  tool.autoScrollDuration)
        .SetEase(tool.autoScrollEase)
        .SetDelay(delay);
}

// ---- Points

bool RegionNode::NodeIsComplete() const {
    // Each rule needs both its switch and its target. With lockOnHubFound set but no
    // hubToFindToLock, the second half is false and the id is not read.
    return (lockOnQuestComplete && QuestCompleted(completedQuestToLockNode)) ||
           (lockOnHubFound && *hubToFindToLock && Found().IsHubFound((*hubToFindToLock)->id));
}

bool RegionNode::NodeIsSuperseded() const {
    return hideOnRouteFound && *routeToFind && Found().IsRouteFound((*routeToFind)->id);
}

void RegionNode::SetComplete() const {
    image.SetSprite(completeSprite);
    button.SetInteractable(false);
    self.Set("complete", true);
}

// Removes the point from view altogether, whereas a completed point stays visible with its own
// sprite and merely stops reacting to taps.
void RegionNode::SetLocked() const {
    self.SetActive(false);
    button.SetInteractable(false);
}

void RegionRouteNode::OnCreate() {
    node->button.OnTap(this, &RegionRouteNode::SelectRoute);
}

const RouteData* RegionRouteNode::GetRouteData() const {
    return dynamic_cast<const RouteData*>(*node->data);
}

void RegionRouteNode::OnStart() {
    const RouteData* route = GetRouteData();
    // Being superseded is tested first, so such a point is hidden even if it is also complete.
    // Every case that does not return early, including data that is not a route and a route not
    // yet found, falls through to SetLocked.
    if (route && !node->NodeIsSuperseded()) {
        if (node->NodeIsComplete()) {
            node->SetComplete();
            return;
        }
        if (Found().IsRouteFound(route->id)) {
            // A quest takes precedence over a boss: a route with both shows the quest sprite.
            node->image.SetSprite(route->HasActiveQuest() ? questSprite
                                  : route->BossIsActive() ? bossSprite
                                                          : battleSprite);
            self.Set("title", route->GetName());
            return;
        }
    }
    node->SetLocked();
}

void RegionRouteNode::SelectRoute() {
    CampEvents::FireRouteSelect(GetRouteData());
}

void HubNode::OnCreate() {
    node->button.OnTap(this, &HubNode::SelectHub);
    Subscribe(CommonEvents::OnNoticeButtonSelect, &HubNode::OnNoticeButton);
}

void HubNode::OnStart() {
    data = dynamic_cast<const HubData*>(*node->data);
    if (!data) return;
    self.Set("title", data->GetName());
    // Completion is checked before discovery, so a completed hub stays on the map whether or not
    // it is recorded as found.
    if (node->NodeIsComplete()) {
        node->SetComplete();
    } else if (!Found().IsHubFound(data->id)) {
        node->SetLocked();
    }
}

std::string HubNode::NoticeId() const {
    return fmt::format("hub-{}", data->id);
}

void HubNode::SelectHub() {
    AudioEvents::FirePlayVodizoSfx(SfxType::Next);
    Instantiate<Notice>(MenuParent(*node))
        ->Initialize(NoticeId(), "Go to hub", "Do you want to travel to the " + data->GetName() + "?",
                     NoticeButton::Both);
}

void HubNode::OnNoticeButton(const std::string& noticeId, NoticeButton button) {
    // The notice event is not addressed to one hub, so each hub compares the id with its own; for
    // a hub with id 4 that is "hub-4". The data check must come first because NoticeId reads the
    // hub's id.
    if (data && button == NoticeButton::Primary && noticeId == NoticeId()) CampEvents::FireOpenHub(data);
}

void FrontierNode::OnCreate() {
    node->button.OnTap(this, &FrontierNode::OpenFrontierMenu);
}

void FrontierNode::OnStart() {
    data = dynamic_cast<const FrontierData*>(*node->data);
    // A frontier is looked up by its id among the found routes, the same record that route points
    // use. The null check comes first, so a point with other data is hidden without reading an id.
    if (!data || !Found().IsRouteFound(data->id)) node->SetLocked();
}

void FrontierNode::OpenFrontierMenu() {
    if (!data) return;
    AudioEvents::FirePlayVodizoSfx(SfxType::Next);
    Instantiate<FrontierMenu>(*frontierTemplate, MenuParent(*node))->Initialize(data);
}

void InvasionNode::OnCreate() {
    node->button.OnTap(this, &InvasionNode::OpenInvasionMenu);
}

void InvasionNode::OnStart() {
    data = dynamic_cast<const InvasionData*>(*node->data);
    if (!data || !Found().IsRouteFound(data->id)) node->SetLocked();
}

void InvasionNode::OpenInvasionMenu() {
    if (!data) return;
    AudioEvents::FirePlayVodizoSfx(SfxType::Next);
    Instantiate<InvasionMenu>(*invasionTemplate, MenuParent(*node))->Initialize(data);
}

void HideOnRouteFound::OnStart() {
    const bool found = *route && Found().IsRouteFound((*route)->id);
    // The type names the case in which the object is hidden. With HideOnRouteNotFound a found
    // route gives true and shows it; with HideOnRouteFound the same route gives false. No route
    // set counts as not found.
    self.SetActive(*type == HideType::HideOnRouteNotFound ? found : !found);
}

// ---- The confirmation menu

void RouteConfirmMenu::OnCreate() {
    Subscribe(CampEvents::OnPathOptionSelect, &RouteConfirmMenu::OnPathOptionSelect);
    confirmButton.OnTap(this, &RouteConfirmMenu::Select);
    closeButton.OnTap(this, &RouteConfirmMenu::Close);
}

void RouteConfirmMenu::Initialize(const RouteData* route) {
    data = route;
    titleText.SetText(route->GetName());
    self.Set("difficulty", static_cast<int>(route->EnemyDifficulty()));
    levelText.SetText(fmt::format("LVL {}", route->GetBaseEnemyLevel()));
    // Confirming stays disabled until an option is selected, so the default goalId of 0 is not
    // sent in place of a real choice.
    confirmButton.SetInteractable(false, true);

    for (const RouteGoalData& goal : route->goals) {
        if (!goal.IsAvailable()) continue;
        const Ref<RouteOption> option = Instantiate<RouteOption>(*pathOptionTemplate, pathsParent);
        option->Initialize(route, &goal, routeLength);
        pathOptions.push_back(option);
    }
    self.Set("empty", pathOptions.empty());
    if (!pathOptions.empty()) StartRoutine(SyncTitleSizes());

    backgroundCg.SetAlpha(0);
    windowCg.SetAlpha(0);
    backgroundCg.FadeTo(1, 0.25f);
    windowCg.FadeTo(1, 0.25f).SetDelay(0.1f);
    // With a single available goal there is nothing to choose, so it is selected without a tap.
    if (pathOptions.size() == 1) StartRoutine(SelectOnlyOption());
}

Routine RouteConfirmMenu::SyncTitleSizes() {
    co_await Seconds(0.1f);
    std::vector<Text> titles;
    for (const Ref<RouteOption>& option : pathOptions) titles.push_back(option->TitleText());
    Extensions::SyncTextSizes(titles);
}

Routine RouteConfirmMenu::SelectOnlyOption() {
    co_await EndOfFrame();
    AudioEvents::FirePlayVodizoSfx(SfxType::Next);
    // Fires the same event as a tap, so the option marks itself selected and the menu enables its
    // confirm button by the usual path. The list cannot be empty here, since the routine is
    // started only for exactly one option.
    CampEvents::FirePathOptionSelect(pathOptions.front());
}

void RouteConfirmMenu::OnPathOptionSelect(const Ref<RouteOption>& option) {
    // Once confirmed, the choice is frozen, so a late selection cannot change the values already
    // sent.
    if (confirmed || !option) return;
    finalNodeType = option->finalNodeType;
    routeLength = option->length;
    goalId = option->goalId;
    confirmButton.SetInteractable(true, true);
}

void RouteConfirmMenu::Select() {
    // The exchange returns the old value, so the first call passes and later ones stop here, even
    // before the disabled button takes effect.
    if (std::exchange(confirmed, true)) return;
    confirmButton.SetInteractable(false, false);
    closeButton.SetInteractable(false);
    CampEvents::FireRouteConfirm(data, goalId, finalNodeType, routeLength);
}

void RouteConfirmMenu::Close() {
    if (confirmed || std::exchange(closing, true)) return;
    AudioEvents::FirePlayVodizoSfx(SfxType::Back);
    windowCg.FadeTo(0, 0.25f);
    // The menu is destroyed when the background's fade ends, not the window's: the window finishes
    // at 0.25 s, the background at 0.1 + 0.25 = 0.35 s. Destroying on the window's fade would cut
    // the other short.
    backgroundCg.FadeTo(0, 0.25f).SetDelay(0.1f).OnComplete(this, [this] { Destroy(); });
}

// ---- Options

void RouteOption::OnCreate() {
    Subscribe(CampEvents::OnPathOptionSelect, &RouteOption::OnAnyOptionSelected);
    button.OnTap(this, &RouteOption::FireSelected);
}

void RouteOption::Initialize(const RouteData* route, const RouteGoalData* goal, RouteLength routeLength) {
    goalData = goal;
    routeData = route;
    goalId = goal->id;
    finalNodeType = goal->nodeType;
    length = routeLength;
    isQuest = goal->quest != nullptr;
    self.Set("quest", isQuest);
    self.Set("selected", false);
    self.Set("kind", static_cast<int>(finalNodeType));
    // 0 means the goal has no enemy, 1 an ordinary enemy and 2 a boss.
    self.Set("foe", goal->enemy ? goal->enemy->IsBoss() ? 2 : 1 : 0);

    // The route type's numeric value is the index into the list, so the sprites must follow the
    // enum's order. A list that is too short gives an empty sprite: with two entries, index 2 is
    // out of range.
    const auto pick = [](const std::vector<Sprite>& list, RouteData::RouteType type) {
        const auto index = static_cast<size_t>(type);
        return index < list.size() ? list[index] : Sprite{};
    };
    if (isQuest) {
        titleText.SetText(goal->quest->GetTitle());
        labelText.SetText("Quest");
        bgImage.SetSprite(goal->quest->routeImage);
        // A quest supplies its own title and picture, so it may end in any node type; the switch
        // below applies to repeatable goals only.
        return;
    }
    labelText.SetText("Repeatable");
    switch (finalNodeType) {
        case RouteNodeType::Treasure:
            titleText.SetText("Search for weapons");
            bgImage.SetSprite(pick(bgTreasure, route->routeType));
            break;
        case RouteNodeType::Path: {
            // Title and picture follow the route to be unlocked, not the one being travelled, so a
            // goal on another kind of route that leads to a cave still reads "Find the cave".
            const RouteData::RouteType found = goal->routeToUnlock->routeType;
            titleText.SetText(found == RouteData::RouteType::Cave ? "Find the cave" : "Find new routes");
            bgImage.SetSprite(pick(bgRoute, found));
            break;
        }
        case RouteNodeType::Materials:
            titleText.SetText("Gather materials");
            bgImage.SetSprite(pick(bgMaterials, route->routeType));
            break;
        case RouteNodeType::Animal:
            titleText.SetText("Follow animal tracks");
            bgImage.SetSprite(pick(bgAnimal, route->routeType));
            break;
        default: throw std::logic_error("A repeatable goal cannot end in " + EnumName(finalNodeType));
    }
}

void RouteOption::FireSelected() {
    AudioEvents::FirePlayVodizoSfx(SfxType::Next);
    CampEvents::FirePathOptionSelect(this);
}

// Every option hears each selection, its own included, which keeps exactly the chosen one marked.
// That option's button is disabled against repeated taps, while the others stay enabled so the
// choice can be changed.
void RouteOption::OnAnyOptionSelected(const Ref<RouteOption>& option) {
    const bool chosen = option.Get() == this;
    self.Set("selected", chosen);
    self.Set("dimmed", !chosen);
    button.SetInteractable(!chosen);
}

}  // namespace Tessal
