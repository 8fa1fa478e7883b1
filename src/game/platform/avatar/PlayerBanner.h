#pragma once

#include <memory>

#include "engine/View.h"

namespace Tessal {

class UserSaveData;

/// A player's nickname and total stars.
class PlayerBanner : public Component {
public:
    void Initialize(std::shared_ptr<const UserSaveData> shownUser);
    void UpdatePlayersStars(int stars);
    void OpenNicknameSelect();

private:
    void OnCreate() override;
    void OnEnable() override;
    void UpdateNickname();

    Text nicknameText{this, "nicknameText"};
    Text starsText{this, "starsText"};
    /// Only the player's own banner has it.
    Button nicknameButton{this, "nicknameButton"};
    std::shared_ptr<const UserSaveData> user;
};

}  // namespace Tessal
