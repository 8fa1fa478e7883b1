#pragma once

#include <memory>

#include "game/platform/games/GameState.h"

namespace Tessal {

class AdventureState;
class Archive;
class CampState;
class CardAdventureGameData;
class CardLibrary;
class ConversationLog;
class EventSchedule;
class HeroState;
class InvasionLog;
class Inventory;
class Milestones;
class QuestLog;

/// The root of all that the adventure stores for a player. Of its records, only `curAdventure` is ever null.
class CardAdventureState : public GameState {
public:
    struct FrontierChoice {
        void Fields(Archive& field);

        int id = -1;
        int difficulty = -1;
    };

    CardAdventureState();

    void Fields(Archive& field);
    /// Sets up a new game. It must already be the current adventure.
    void InitializeFile(const CardAdventureGameData* gameData);
    /// Links the records to the game's data and seeds what they lack, after every load.
    void Initialize();

    /// These three speak of the current adventure.
    static bool IntroComplete();
    static bool TutorialComplete();
    static bool OnAdventure();
    bool OnInvasion() const;

    void SetCurAdventure(std::shared_ptr<AdventureState> newState);
    void CompleteAdventure();
    void SetCurrentHub(int id);

    std::shared_ptr<HeroState> hero;
    std::shared_ptr<CardLibrary> cardLibrary;
    std::shared_ptr<Inventory> inventory;
    /// Null once a run has ended; after a reload, a run that is not active.
    std::shared_ptr<AdventureState> curAdventure;
    std::shared_ptr<InvasionLog> invasionLog;
    std::shared_ptr<QuestLog> questLog;
    std::shared_ptr<Milestones> milestones;
    std::shared_ptr<ConversationLog> conversationLog;
    std::shared_ptr<EventSchedule> eventSchedule;
    std::shared_ptr<CampState> campState;
    int curHubId = 0;
    int zoneId = 0;
    int curSkinId = 0;
    bool fileInitialized = false;
    /// The frontier battle that is being started.
    FrontierChoice lastFrontierData;

private:
    void CreateRecords();
};

/// The story campaign's state. States are created and loaded as the base class.
class VodizoCardAdventureState : public CardAdventureState {};

}  // namespace Tessal
