/*
 * Converts the game record to and from its cloud document, and starts or replaces the adventure
 * inside it. The adventure travels as one JSON text within the document, next to the plain
 * settings. Changes here only queue a save through App::save, whose timer later calls Save. Code
 * that needs the adventure goes through CurCardAdventure, which depends on curGameId.
 */
#include "game/state/save/GameSaveData.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "engine/device/Device.h"
#include "game/camp/home/CampState.h"
#include "game/core/App.h"
#include "game/onboarding/notifications/NotificationsManager.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/save/Database.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

void GameSaveData::InitializeFromState(const Json& state) {
    const JsonReader reader(state, "the game document");
    Archive field(reader);
    std::string adventureText;
    field.Required("vodizoGame", adventureText);
    // Cleared first, because an empty text means that no adventure was started, and nothing is
    // read then.
    vodizoCardAdventure = nullptr;
    if (!adventureText.empty()) ReadJsonText(adventureText, vodizoCardAdventure, "the adventure");

    field.Required("curGameId", curGameId);
    field.Required("reviewed", reviewed);
    field.Required("muteTextToSpeech", muteTextToSpeech);
    field.Required("curSfxVolume", curSfxVolume);
    field.Required("curBgmVolume", curBgmVolume);
    field.Required("lastDevice", lastDevice);
    // This key may be absent. The reset makes such a document mean off, instead of keeping the
    // value the record had.
    casualModeOn = false;
    field("casualModeOn", casualModeOn);
}

void GameSaveData::Save() const {
    // A null adventure is written as an empty text, which InitializeFromState turns back into
    // null.
    App::db->GameDoc().Merge({{"vodizoGame", vodizoCardAdventure ? ToJsonText(*vodizoCardAdventure) : ""},
                              {"curGameId", curGameId},
                              {"reviewed", reviewed},
                              {"muteTextToSpeech", muteTextToSpeech},
                              {"curSfxVolume", curSfxVolume},
                              {"curBgmVolume", curBgmVolume},
                              {"lastDevice", lastDevice},
                              {"casualModeOn", casualModeOn},
                              {"timestamp", FieldValue::ServerTimestamp()}});
}

std::shared_ptr<GameState> GameSaveData::CurGame() const {
    return CurCardAdventure();
}

std::shared_ptr<CardAdventureState> GameSaveData::CurCardAdventure() const {
    const auto title = static_cast<GameTitle>(curGameId);
    if (title == GameTitle::Ombervale) return vodizoCardAdventure;
    Log::Error("Couldn't find game with title: {}", EnumName(title));
    return nullptr;
}

const std::string& GameSaveData::CurDevice() {
    return Device::Id();
}

bool GameSaveData::SessionFresh() const {
    Log::Info("CurDevice: {} lastDevice: {}", CurDevice(), lastDevice);
    return CurDevice() == lastDevice;
}

void GameSaveData::SetCurrentDevice() {
    Log::Info("Setting cur device to: {}", CurDevice());
    lastDevice = CurDevice();
    App::save->SaveGame();
}

void GameSaveData::SetCurrentGame(const GameData* gameData) {
    // This queues a save before the id below is set. The save is written later by the timer, so it
    // still carries the new id.
    SetCurrentDevice();
    curGameId = gameData->GameId();
}

void GameSaveData::InitializeCardAdventure(const GameData* gameData) {
    // Must come first: CurCardAdventure chooses by curGameId, and would look for the previous game
    // otherwise.
    SetCurrentGame(gameData);
    if (const auto adventure = CurCardAdventure(); !adventure || !adventure->fileInitialized) {
        Log::Info("Current is null!");
        InitializeGameFile(gameData);
    }
    App::notificationsManager->ScheduleInactivityNotifications();
}

void GameSaveData::InitializeGameFile(const GameData* gameData) {
    Log::Info("Initializing game: {}", EnumName(gameData->gameTitle));
    // Throws for data of another kind of game, before the present adventure is replaced.
    const auto& adventureData = dynamic_cast<const CardAdventureGameData&>(*gameData);
    vodizoCardAdventure = std::make_shared<CardAdventureState>();
    vodizoCardAdventure->InitializeFile(&adventureData);
    if (gameData->gameTitle == GameTitle::Ombervale) ScheduleScavenger();
}

void GameSaveData::ScheduleScavenger() {
    // One value serves both the notification and the camp, so that the scavenger is not announced
    // before it can appear. The camp's state must exist by now, which is why InitializeGameFile
    // calls this last.
    constexpr float FirstVisitHours = 24;
    App::notificationsManager->ScheduleScavengerNotification(TimeSpan::FromHours(FirstVisitHours));
    vodizoCardAdventure->campState->DelayInitialScavengerAppearance(FirstVisitHours);
}

void GameSaveData::SetReviewed() {
    reviewed = true;
    App::save->SaveGame();
}

void GameSaveData::SetCasualMode(bool setOn) {
    casualModeOn = setOn;
    App::save->SaveGame();
}

}  // namespace Tessal
