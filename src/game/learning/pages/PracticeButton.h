#pragma once

#include "engine/View.h"

namespace Tessal {

/// Takes a topic or a unit into the focus and out of it. A tap is loud; the page's own changes are silent, and so set
/// off no further ones.
class PracticeButton : public Component {
public:
    void Select(bool silent) { SetSelected(true, silent); }
    void Deselect(bool silent) { SetSelected(false, silent); }
    void ToggleSelect(bool silent) { SetSelected(!selected, silent); }
    void SetSelected(bool on, bool silent);

    bool selected = false;

private:
    void OnCreate() override;
    virtual void Announce(bool silent) const = 0;
};

/// Of the CategoryCard that it is in.
class PracticeCategoryButton : public PracticeButton {
    void Announce(bool silent) const override;
};

/// Of the UnitContainer that it is in.
class PracticeUnitButton : public PracticeButton {
    void Announce(bool silent) const override;
};

}  // namespace Tessal
