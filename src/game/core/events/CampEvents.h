/*
 * Passes word between the screens of the camp, the hubs and the region map without one needing to
 * know another. A sender calls a static Fire method, which raises its event with the same
 * arguments in the same order and does nothing else. The events are static inline members, so the
 * whole program shares one of each however many sources include this header. No state is kept
 * here, so any checking or ordering is up to the callers, and an event without arguments leaves
 * its handlers to look up what changed.
 */
#pragma once

#include <memory>
#include <vector>

#include "base/Event.h"
#include "game/core/Forward.h"

namespace Tessal {

/// The camp, the hubs and the region map.
class CampEvents {
public:
    // ---- Booster packs and the deck

    /// It has been bought, and its cards drawn.
    static inline Event<const BoosterPackData*, std::vector<const CardData*>> OnBoosterPackOpen;
    // The vector owns none of the cards: they are bare pointers, so the card data must outlive any
    // use a handler makes of them.
    static void FireBoosterPackOpen(const BoosterPackData* data, const std::vector<const CardData*>& chosenCards) {
        OnBoosterPackOpen.Raise(data, chosenCards);
    }

    // Does not say which card was flipped, so a handler that needs the number of flips has to
    // count them itself.
    static inline Event<> OnBoosterPackCardFlip;
    static void FireBoosterPackCardFlip() { OnBoosterPackCardFlip.Raise(); }

    /// The opening screen closed.
    static inline Event<> OnBoosterPackComplete;
    static void FireBoosterPackComplete() { OnBoosterPackComplete.Raise(); }

    // Carries the pack alone, with no drawn cards, unlike OnBoosterPackOpen.
    static inline Event<const BoosterPackData*> OnBoosterPackView;
    static void FireBoosterPackView(const BoosterPackData* packData) { OnBoosterPackView.Raise(packData); }

    static inline Event<> OnDeckBuildModeActive;
    static void FireDeckBuildModeActive() { OnDeckBuildModeActive.Raise(); }

    static inline Event<> OnDeckCardEdit;
    static void FireDeckCardEdit() { OnDeckCardEdit.Raise(); }

    static inline Event<> OnDeckBuildingClose;
    static void FireDeckBuildingClose() { OnDeckBuildingClose.Raise(); }

    static inline Event<> OnQuickDrawSelect;
    static void FireQuickDrawSelect() { OnQuickDrawSelect.Raise(); }

    // ---- Crafting and collections

    /// Its materials have been taken.
    static inline Event<Ref<RecipeCard>> OnCraftingStart;
    static void FireCraftingStart(const Ref<RecipeCard>& recipeCard) { OnCraftingStart.Raise(recipeCard); }

    static inline Event<const PlayerCardData*> OnOpenCardPreview;
    static void FireOpenCardPreview(const PlayerCardData* card) { OnOpenCardPreview.Raise(card); }

    // Hands over the Collectable itself, where OnOpenCardPreview passes a pointer through which
    // the card cannot be changed.
    static inline Event<Ref<Collectable>> OnCollectableSelect;
    static void FireCollectableSelect(const Ref<Collectable>& collectable) { OnCollectableSelect.Raise(collectable); }

    static inline Event<> OnRefreshCollectables;
    static void FireRefreshCollectables() { OnRefreshCollectables.Raise(); }

    // ---- Conversations and quests

    static inline Event<const SpeakerData*, std::shared_ptr<const Conversation>> OnConversationStart;
    // A handler that needs the conversation later can keep it alive by holding the shared_ptr. The
    // speaker is a bare pointer and gives no such hold.
    static void FireConversationStart(const SpeakerData* conversationOwner,
                                      const std::shared_ptr<const Conversation>& conversation) {
        OnConversationStart.Raise(conversationOwner, conversation);
    }

    /// Its outcomes have been carried out.
    static inline Event<const SpeakerData*> OnConversationComplete;
    // Only the speaker is passed, so a handler that also needs the conversation must remember it
    // from OnConversationStart.
    static void FireConversationComplete(const SpeakerData* speakerData) { OnConversationComplete.Raise(speakerData); }

    /// 1 is off to the right, -1 off to the left, 0 in view.
    static inline Event<int> OnChatBubbleVisible;
    // The position is passed on unchecked. Do not read it as a yes or no: 0, which converts to
    // false, is the value for a bubble in view, while -1 and 1 both convert to true.
    static void FireChatBubbleVisible(int position) { OnChatBubbleVisible.Raise(position); }

    static inline Event<> OnQuestMarkedAsComplete;
    static void FireQuestMarkedAsComplete() { OnQuestMarkedAsComplete.Raise(); }

    // ---- Travel

    static inline Event<const RouteData*> OnRouteSelect;
    static void FireRouteSelect(const RouteData* data) { OnRouteSelect.Raise(data); }

    static inline Event<Ref<RouteOption>> OnPathOptionSelect;
    static void FirePathOptionSelect(const Ref<RouteOption>& selectedOption) {
        OnPathOptionSelect.Raise(selectedOption);
    }

    /// `optionId` is the id of the chosen goal.
    static inline Event<const RouteData*, int, RouteNodeType, RouteLength> OnRouteConfirm;
    static void FireRouteConfirm(const RouteData* data, int optionId, RouteNodeType finalNodeType,
                                 RouteLength routeLength) {
        OnRouteConfirm.Raise(data, optionId, finalNodeType, routeLength);
    }

    static inline Event<const HubData*> OnOpenHub;
    static void FireOpenHub(const HubData* data) { OnOpenHub.Raise(data); }

    static inline Event<const InvasionData*, int> OnInvasionWaveStart;
    // The invasion alone does not tell which wave begins, so the wave's id travels beside it.
    static void FireInvasionWaveStart(const InvasionData* invasion, int waveId) {
        OnInvasionWaveStart.Raise(invasion, waveId);
    }

    static inline Event<const FrontierData*, int> OnFrontierStart;
    static void FireFrontierStart(const FrontierData* data, int difficultyId) {
        OnFrontierStart.Raise(data, difficultyId);
    }

    /// Also when the leaderboard failed to load.
    static inline Event<> OnFrontierLoaded;
    // Handlers must not take this as proof that there are leaderboard entries to show.
    static void FireFrontierLoaded() { OnFrontierLoaded.Raise(); }

    // ---- The scavenger and the sliding puzzle

    static inline Event<> OnStartRaccoon;
    static void FireStartRaccoon() { OnStartRaccoon.Raise(); }

    static inline Event<> OnScavengerReward;
    static void FireScavengerReward() { OnScavengerReward.Raise(); }

    static inline Event<Ref<SlidingTile>> OnSlidingTileSelect;
    static void FireSlidingTileSelect(const Ref<SlidingTile>& tile) { OnSlidingTileSelect.Raise(tile); }

    // Carries the tile as OnSlidingTileSelect does, so a handler need not remember the selection
    // to know which tile is meant.
    static inline Event<Ref<SlidingTile>> OnSlidingTileMoveComplete;
    static void FireSlidingTileMoveComplete(const Ref<SlidingTile>& tile) { OnSlidingTileMoveComplete.Raise(tile); }
};

}  // namespace Tessal
