#pragma once

#include <string>

#include "engine/View.h"

namespace Tessal {

class EventBox;

/// An altar beside the way, which takes one offering.
class AltarLandmark : public Component {
public:
    void ApproachAltar();

private:
    void OnCreate() override;
    void OnOfferingGiven();

    Button approachButton{this, "approachButton"};
    Link<EventBox> eventBox{this, "eventBox"};
    Setting<std::string> altarEventTemplate{this, "altarEventTemplate", "AltarEvent"};
};

}  // namespace Tessal
