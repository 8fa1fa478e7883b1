#pragma once

#include "engine/View.h"

namespace Tessal {

/// A titled number that counts up to its target.
class LongStatContainer : public Component {
public:
    /// The count starts after a second, and takes a second and a half however far it has to go.
    void Initialize(int targetCount, int startingCount, bool playSfx);
    void SetTitle(std::string_view text) { titleText.SetText(text); }
    /// Without counting.
    void SetCount(std::string_view text) { counterText.SetText(text); }

private:
    Routine CountUp(int from, int to, bool playSfx);

    Text counterText{this, "counterText"};
    Text titleText{this, "titleText"};
};

}  // namespace Tessal
