#pragma once

#include <vector>

#include "base/Lists.h"
#include "engine/View.h"

namespace Tessal {

/// One of a slide's choices, in a TapArea with `selected`. Of those with one parent at most one is on, and a second tap
/// switches it off again.
class SlideToggle : public Component {
public:
    /// Empty when none is.
    template <class T>
    static Ref<T> FirstOn(const std::vector<Ref<T>>& toggles) {
        return FirstOrNull(toggles, [](const Ref<T>& each) { return each->isOn; });
    }

protected:
    /// After every tap.
    virtual void OnSelect() = 0;

private:
    void OnCreate() override;
    void OnTap();

    bool isOn = false;
};

}  // namespace Tessal
