#pragma once

#include <string>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/Typewriter.h"

namespace Tessal {

class Rays;

/// The result of a finished monthly challenge: the badge reached and the stars earned. Opening it marks the challenge
/// as seen.
class ChallengeComplete : public Component {
public:
    void Initialize(const std::string& challengeTag);
    void ShowContent();
    void PlayTickSound();
    void Close();

private:
    void OnCreate() override;
    Routine OpeningSequence();

    CanvasGroup cg{this, "cg"};
    CanvasGroup badgeCg{this, "badgeCg"};
    CanvasGroup statsCg{this, "statsCg"};
    CanvasGroup badgeAddedCg{this, "badgeAddedCg"};
    CanvasGroup closeCg{this, "closeCg"};
    Text statsText{this, "statsText"};
    Text badgeText{this, "badgeText"};
    Text nextChallengeText{this, "nextChallengeText"};
    Image badgeImage{this, "badgeImage"};
    Link<Rays> rays{this, "rays"};
    Typewriter titleText{this, "titleText"};
    Button closeButton{this, "closeButton"};
    Setting<Sound> sfxTick{this, "sfxTick"};
    Setting<Sound> sfxClap{this, "sfxClap"};
    Setting<Sound> sfxSpecial{this, "sfxSpecial"};

    bool closing = false;
};

}  // namespace Tessal
