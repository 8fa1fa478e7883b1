/*
 * Declares the invasion menu, its wave rows and their enemy icons. The menu makes the rows and
 * reads isNextWave back from each to know where to scroll, and each row makes its own icons. Menu
 * and rows need Initialize right after they are created, because their other methods rely on the
 * data it sets.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/ScrollView.h"
#include "game/core/Forward.h"
#include "game/core/controls/PrimaryButton.h"

namespace Tessal {

class InvasionState;
class InvasionWaveData;

/// The waves of one invasion, the last at the top, scrolled to the one that comes next.
class InvasionMenu : public Component {
public:
    // Keeps the pointer without copying the data, which must therefore outlive the menu.
    void Initialize(const InvasionData* invasionData);
    void GenerateWaves();
    void Close();

private:
    void OnCreate() override;
    Routine ScrollToCurrentWave();

    ScrollView scrollRect{this, "scrollRect"};
    Setting<std::string> waveTemplate{this, "waveTemplate", "WaveSummary"};
    SceneObject wavesParent{this, "wavesParent"};
    Button closeButton{this, "closeButton"};

    const InvasionData* data = nullptr;
    // The row that GenerateWaves found to be next; empty until then, and also when every wave is
    // complete.
    SceneObject curWaveTransform;
};

/// One wave's row: ready, complete, arriving soon, or locked.
class WaveSummary : public Component {
public:
    void Initialize(const InvasionData* invasionData, int waveId, int waveNumber);
    // The number counts from 1, so it is neither the index into the invasion's waves nor the
    // wave's id.
    void SetState(int waveNumber);
    void SetActive();
    void SetComplete();
    void SetLocked(bool isNextWave);
    void CreateEnemyIcons(bool unlocked);
    void StartWave();
    const InvasionWaveData* WaveData() const;

    // Set by SetState from the count of completed waves alone, so it is true even while the wave's
    // date has not come.
    bool isNextWave = false;

private:
    void OnCreate() override;

    CanvasGroup cg{this, "cg"};
    Setting<std::string> enemyIconTemplate{this, "enemyIconTemplate", "WaveEnemyIcon"};
    SceneObject enemyIconsParent{this, "enemyIconsParent"};
    Text waveNumberText{this, "waveNumberText"};
    Text title{this, "title"};
    Text waveDescription{this, "waveDescription"};
    PrimaryButton battleButton{this, "battleButton"};
    SceneObject completionBadge{this, "completionBadge"};
    Setting<Sound> sfxBattleStart{this, "sfxBattleStart"};

    std::shared_ptr<InvasionState> invasionState;
    const InvasionData* invasionData = nullptr;
    int waveId = -1;
};

// Keeps its template's look until SetUnlocked gives it the enemy's own icon.
class WaveEnemyIcon : public Component {
public:
    void SetUnlocked(const Sprite& icon);

private:
    Image enemyIcon{this, "enemyIcon"};
};

}  // namespace Tessal
