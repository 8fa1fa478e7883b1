#pragma once

#include "engine/View.h"
#include "engine/audio/Sound.h"

namespace Tessal {

class GatheringData;

/// A stretch of the gauge that gives a bonus. Its places count from the bar's left end.
class StrikeZone : public Component {
public:
    void Initialize(const Sprite& sprite, float percentWidth, int zoneBonus);
    float Width() const { return self.Size().x; }
    void SetPosition(float x);
    /// Zones that only touch do not overlap.
    bool Overlaps(float x, float width) const { return x < setX + Width() && setX < x + width; }
    /// The outer twentieth at either end does not score.
    bool Scores(float x) const;
    void Activate();
    void FadeAndDestroy();

    Text bonusText{this, "bonusText"};
    int bonus = 0;
    float setX = 0;

private:
    Image image{this, "image"};
};

/// The needle. It sweeps from end to end until a strike stops it, and then starts over.
class ActionCaret : public Component {
public:
    /// From 0 to 1, for the next sweep.
    void SetSpeed(float percentOfMax);
    Routine StartMoving(float delay);
    float X() const { return self.Offset().x; }

private:
    void OnCreate() override;
    void OnStrike(bool lastStrike);
    Routine ResetPosition();

    float moveDuration = 0;
    Tween sweep;
};

/// The bar with its zones and its needle, and the word that tells how a strike went.
class ActionGauge : public Component {
public:
    /// The share of the bar that a zone takes. Throws for a bonus that has none.
    static float GetWidth(int bonus);

    void Initialize(const GatheringData& gatheringData);
    /// The needle sets off once it is fully shown.
    void Show(float duration, float delay);
    void Hide(bool instant);

    void GenerateStrikeZones(bool moreThanOneZone);
    /// Empty for a miss.
    Ref<StrikeZone> GetStrikeZoneUnderCaret() const;
    void CreateText(int bonus);
    void PlayStrikeSound(int bonus);

    Link<ActionCaret> caret{this, "caret"};

private:
    void AddStrikeZone(int bonus);
    Routine SyncStrikeZoneText();

    Image barImage{this, "barImage"};
    Image needleImage{this, "caret"};
    SceneObject strikeZoneContainer{this, "strikeZoneContainer"};
    Text strikeText{this, "strikeText"};
    /// By bonus. The last serves any higher one.
    Setting<std::vector<Sound>> strikeSfx{this, "strikeSfx"};

    const GatheringData* data = nullptr;
    std::vector<Ref<StrikeZone>> strikeZones;
};

}  // namespace Tessal
