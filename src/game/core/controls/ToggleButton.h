#pragma once

#include "engine/View.h"

namespace Tessal {

/// A switch, off at first. Its Script goes in a TapArea that declares `property bool selected` and binds its colours to
/// that.
class ToggleButton : public Component {
public:
    /// Flips it, and raises onClick unless `silent`.
    void Select(bool silent);

    Event<> onClick;
    bool selected = false;

private:
    void OnCreate() override;
};

}  // namespace Tessal
