#pragma once

#include <memory>
#include <string>

#include "base/Json.h"

namespace Tessal {

class CardAdventureState;
class GameData;
class GameState;

/// The game record: the adventure's whole state, the current game and the player's sound and difficulty settings.
class GameSaveData {
public:
    static constexpr float MaxSfxVolume = 0.5f;
    static constexpr float MaxBgmVolume = 0.16f;

    /// Throws when a key is missing or the adventure's text is broken.
    void InitializeFromState(const Json& state);
    /// For the save timer.
    void Save() const;

    /// Both log an error and give nothing while another game is current.
    std::shared_ptr<GameState> CurGame() const;
    std::shared_ptr<CardAdventureState> CurCardAdventure() const;

    static const std::string& CurDevice();
    /// Whether this device is the last one that started a game.
    bool SessionFresh() const;
    /// Both queue a save, so that another device can tell that its session is stale.
    void SetCurrentDevice();
    void SetCurrentGame(const GameData* gameData);

    /// Makes the adventure the current game, and starts a new one if there is none.
    void InitializeCardAdventure(const GameData* gameData);
    /// Replaces the adventure by a new one.
    void InitializeGameFile(const GameData* gameData);
    void ScheduleScavenger();

    void SetReviewed();
    void SetCasualMode(bool setOn);

    /// Null until the adventure is first started.
    std::shared_ptr<CardAdventureState> vodizoCardAdventure;
    /// A GameData::GameTitle.
    int curGameId = 0;
    bool reviewed = false;
    bool muteTextToSpeech = false;
    float curSfxVolume = MaxSfxVolume;
    float curBgmVolume = MaxBgmVolume;
    std::string lastDevice;
    bool casualModeOn = false;
};

}  // namespace Tessal
