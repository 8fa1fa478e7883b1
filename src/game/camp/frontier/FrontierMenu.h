/*
 * Declares the frontier menu, the leaderboard inside it and the entries of that board. The menu
 * tells the board to load and learns from an event, not from a return value, when to show its
 * content. The board creates an entry for each row it receives, and a tap on an entry opens that
 * player's card.
 */
#pragma once

#include "base/Task.h"
#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/ScrollView.h"
#include "game/camp/frontier/FrontierLeaderboardData.h"
#include "game/core/Forward.h"

namespace Tessal {

class FrontierLeaderboard;

/// The frontier's battles at three difficulties, and its shared board, which it fetches on every opening.
class FrontierMenu : public Component {
public:
    // Keeps the pointer without copying, so the data must outlive the menu, which hands it on in
    // StartBattle.
    void Initialize(const FrontierData* frontierData);
    void OnNormalSelect(bool on);
    void OnToughSelect(bool on);
    void OnDeadlySelect(bool on);
    // Takes 0 for normal, 1 for tough and 2 for deadly.
    void SetDifficulty(int id);
    void StartBattle();
    void OnFrontierLoaded();
    void Close();

    int DifficultyId() const { return difficultyId; }

private:
    void OnCreate() override;
    void OnRadioButtonSelect(const Ref<RadioButton>& button, bool silent);

    CanvasGroup contentCg{this, "contentCg"};
    SceneObject loadingSpinner{this, "loadingSpinner"};
    ScrollView scrollRect{this, "scrollRect"};
    Setting<Sound> sfxBattleStart{this, "sfxBattleStart"};
    Link<FrontierLeaderboard> leaderboard{this, "leaderboard"};
    Link<RadioButton> normalToggle{this, "normalToggle"};
    Link<RadioButton> toughToggle{this, "toughToggle"};
    Link<RadioButton> deadlyToggle{this, "deadlyToggle"};
    Button startButton{this, "startButton"};
    Button closeButton{this, "closeButton"};

    const FrontierData* data = nullptr;
    int difficultyId = 0;
};

class FrontierLeaderboard : public Component {
public:
    // Starts the load and does not wait for it.
    void Initialize() { LoadLeaderboard(); }
    Task<> LoadLeaderboard();
    void OnLoaded(FrontierLeaderboardData board);
    // Takes the entry by value, because it overwrites the placement that came with the row.
    void AddEntry(FrontierLeaderboardEntryData entry, int placement);

private:
    SceneObject entryParent{this, "entryParent"};
    Setting<std::string> entryTemplate{this, "entryTemplate", "FrontierLeaderboardEntry"};
    Text nextUpdateText{this, "nextUpdateText"};
    Text yourMedalsText{this, "yourMedalsText"};
    Text yourRankText{this, "yourRankText"};
    Setting<const ItemLootData*> medalData{this, "medalData"};
};

class FrontierLeaderboardEntry : public Component {
public:
    void Initialize(FrontierLeaderboardEntryData entry);
    void SetPlacement(int placement);
    void OpenPlayerCard();

    const FrontierLeaderboardEntryData& Data() const { return data; }

private:
    void OnCreate() override;

    Text placementText{this, "placementText"};
    Text nickname{this, "nickname"};
    Text medals{this, "medals"};
    Button button{this, "button"};

    // Kept after the texts are set, because a tap needs its userId.
    FrontierLeaderboardEntryData data;
};

}  // namespace Tessal
