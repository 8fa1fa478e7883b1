/*
 * Runs the frontier menu and fills its leaderboard. Opening the menu starts a cloud call behind a
 * spinner; the board adds one entry per row and then fires the frontier-loaded event, which makes
 * the menu swap the spinner for the content. The same event is fired when the call gives no
 * result, so the battles can still be started. The difficulty picked on the radio buttons is kept
 * in the menu and sent along when the battle starts.
 */
#include "game/camp/frontier/FrontierMenu.h"

#include <nlohmann/json.hpp>

#include "base/Archive.h"
#include "base/Log.h"
#include "cloud/Cloud.h"
#include "game/core/App.h"
#include "game/core/controls/RadioButton.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"

namespace Tessal {
namespace {

// Placements count from 0 and are shown from 1: 0 becomes "# 1".
std::string Placement(int placement) {
    return "# " + std::to_string(placement + 1);
}

}  // namespace

TESSAL_COMPONENT(FrontierMenu);
TESSAL_COMPONENT(FrontierLeaderboard);
TESSAL_COMPONENT(FrontierLeaderboardEntry);

void FrontierMenu::OnCreate() {
    Subscribe(CampEvents::OnFrontierLoaded, &FrontierMenu::OnFrontierLoaded);
    Subscribe(CommonEvents::OnRadioButtonSelect, &FrontierMenu::OnRadioButtonSelect);
    startButton.OnTap(this, &FrontierMenu::StartBattle);
    closeButton.OnTap(this, &FrontierMenu::Close);
}

void FrontierMenu::Initialize(const FrontierData* frontierData) {
    data = frontierData;
    AudioEvents::FirePlayOpenSfx();
    // Normal is chosen until the player picks another; showing it so makes no sound.
    normalToggle->Select(true);
    leaderboard->LoadLeaderboard();
    // Only the alpha goes to 0 here; OnFrontierLoaded brings it back to 1 once the board has
    // answered.
    contentCg.SetAlpha(0);
    loadingSpinner.SetActive(true);
}

void FrontierMenu::OnRadioButtonSelect(const Ref<RadioButton>& button, bool silent) {
    // The silent selection made in Initialize stops here, so it leaves difficultyId at its default
    // of 0.
    if (silent) return;
    if (button == normalToggle) OnNormalSelect(true);
    if (button == toughToggle) OnToughSelect(true);
    if (button == deadlyToggle) OnDeadlySelect(true);
}

void FrontierMenu::OnNormalSelect(bool on) {
    if (on) SetDifficulty(0);
}

void FrontierMenu::OnToughSelect(bool on) {
    if (on) SetDifficulty(1);
}

void FrontierMenu::OnDeadlySelect(bool on) {
    if (on) SetDifficulty(2);
}

void FrontierMenu::SetDifficulty(int id) {
    difficultyId = id;
    Log::Info("Setting difficulty to {}", id);
    AudioEvents::FirePlayNextSfx();
}

void FrontierMenu::StartBattle() {
    AudioEvents::FirePlaySfx(sfxBattleStart, 0);
    CampEvents::FireFrontierStart(data, difficultyId);
}

void FrontierMenu::OnFrontierLoaded() {
    // The content is switched off and on across two frames while its alpha is still 0, so none of
    // that is seen before the third frame shows it.
    DelayFrames(1, [this] {
        loadingSpinner.SetActive(false);
        contentCg.SetActive(false);
    });
    DelayFrames(2, [this] { contentCg.SetActive(true); });
    DelayFrames(3, [this] {
        contentCg.SetAlpha(1);
        scrollRect.SetScroll(0);
    });
}

void FrontierMenu::Close() {
    AudioEvents::FirePlayCloseSfx();
    Destroy();
}

Task<> FrontierLeaderboard::LoadLeaderboard() {
    Json result;
    try {
        result = co_await App::functions->Call("ombervale-getFrontierLeaderboard", Json::object());
    } catch (const CloudError& error) {
        Log::Warning("Load Leaderboard faulted. Error code: {}", ToString(error.Code()));
    } catch (const std::exception& error) {
        Log::Warning("Load Leaderboard faulted: {}", error.what());
    }
    // A failed call leaves the result as the null it was created with, so errors and a null reply
    // both hide the board here.
    if (result.is_null()) {
        self.SetActive(false);
        CampEvents::FireFrontierLoaded();
        co_return;
    }
    Log::Info("Leaderboard data {}", result.dump());
    FrontierLeaderboardData board;
    // The reply is a JSON string that itself holds JSON, so it is unwrapped first and then parsed
    // into the board.
    ReadJsonText(JsonReader(result, "the frontier leaderboard").String(), board, "the frontier leaderboard");
    OnLoaded(std::move(board));
}

void FrontierLeaderboard::OnLoaded(FrontierLeaderboardData board) {
    int placement = 0;
    int own = -1;
    const std::string userId = App::UserId();
    const auto& rows = board.leaderboard;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        AddEntry(rows[i], placement);
        if (rows[i].userId == userId) own = placement;
        // Equal totals share a placement, and the next lower one gets the next number: 50, 50, 30
        // give 0, 0, 1. This relies on the rows coming highest first.
        if (i + 1 < rows.size() && rows[i + 1].total < rows[i].total) ++placement;
    }
    nextUpdateText.SetText(board.UpdateText());
    // own is still -1 when the player is not among the rows.
    yourRankText.SetText(own >= 0 ? Placement(own) : "N/A");
    yourMedalsText.SetText(std::to_string(App::CurCardAdventure()->inventory->GetNumLoot(medalData)));
    CampEvents::FireFrontierLoaded();
}

void FrontierLeaderboard::AddEntry(FrontierLeaderboardEntryData entry, int placement) {
    entry.placement = placement;
    Instantiate<FrontierLeaderboardEntry>(*entryTemplate, entryParent)->Initialize(std::move(entry));
}

void FrontierLeaderboardEntry::OnCreate() {
    button.OnTap(this, &FrontierLeaderboardEntry::OpenPlayerCard);
}

void FrontierLeaderboardEntry::Initialize(FrontierLeaderboardEntryData entry) {
    data = std::move(entry);
    SetPlacement(data.placement);
    // Another player chose the name: it is shown letter for letter, never read as markup.
    nickname.SetPlainText(data.nickname.empty() ? "Unknown" : data.nickname);
    medals.SetText(std::to_string(data.total));
}

void FrontierLeaderboardEntry::SetPlacement(int placement) {
    placementText.SetText(Placement(placement));
}

void FrontierLeaderboardEntry::OpenPlayerCard() {
    PlatformEvents::FireOpenPlayerCardInGame(data.userId);
}

}  // namespace Tessal
