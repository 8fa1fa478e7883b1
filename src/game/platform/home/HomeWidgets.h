#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/View.h"

namespace Tessal {

class GameData;

/// An ordered set of colours, such as those of the rarities.
struct ColorGroup {
    void Fields(Archive& field);

    std::vector<Color> colors;
};

/// Two titles over a gauge, with a line under it and a count on it.
class ProgressBarWidget : public Component {
public:
    void SetAll(std::string_view leftTitle, std::string_view rightTitle, std::string_view subTitle,
                std::string_view progressTitle, float progressPercent);
    void SetProgress(float progress);

    Text subTitleText{this, "subTitleText"};

private:
    Text leftTitleText{this, "leftTitleText"};
    Text rightTitleText{this, "rightTitleText"};
    Text progressText{this, "progressText"};
    Image gauge{this, "gauge"};
};

/// A number in a ring that fills as it nears its total.
class RadialWidget : public Component {
public:
    void Initialize(std::string_view title, std::string_view value, float percentFull);

private:
    Text titleText{this, "titleText"};
    Text valueText{this, "valueText"};
    Image gaugeImage{this, "gaugeImage"};
};

class IconCountWidget : public Component {
public:
    void Initialize(std::string_view title, std::string_view count);

private:
    Text titleText{this, "titleText"};
    Text countText{this, "countText"};
};

/// The player's nickname, challenge stars and rank.
class PlayerWidget : public Component {
public:
    void Initialize() { SyncData(); }
    void SyncData();
    void SyncNickname();

private:
    void OnCreate() override;
    void OnEnable() override;
    void GoToChallengePage();
    void OpenSetNickname();
    void OpenPlayerCard();

    Text nickName{this, "nickName"};
    Text starsText{this, "starsText"};
    Text rankText{this, "rankText"};
    Image rankIcon{this, "rankIcon"};
    Button nicknameButton{this, "nicknameButton"};
    Button challengeButton{this, "challengeButton"};
    Button playerCardButton{this, "playerCardButton"};
};

/// The current unit of the language being learnt, once the course has loaded.
class LanguageProgressWidget : public Component {
public:
    void SetData();

private:
    void OnCreate() override;
    void GoToLanguageMenu();

    Link<ProgressBarWidget> widget{this, "widget"};
    Button languageButton{this, "languageButton"};
};

/// A tile that starts its game. Once any game has been chosen, every tile ignores taps.
class GameWidget : public Component {
public:
    void Initialize();
    void OnSelect();

    Setting<const GameData*> gameData{this, "gameData"};
    bool locked = false;

private:
    void OnCreate() override;

    Image gameImage{this, "gameImage"};
    Text titleText{this, "titleText"};
    Text descriptionText{this, "descriptionText"};
    Button button{this, "button"};
};

}  // namespace Tessal
