#pragma once

#include "engine/View.h"

namespace Tessal {

/// The training game's scene, from which the platform opens to start a session.
class ChampionsScene : public Component {
private:
    void OnCreate() override;

    Button homeButton{this, "homeButton"};
};

}  // namespace Tessal
