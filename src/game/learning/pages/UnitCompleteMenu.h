#pragma once

#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "game/learning/text/LanguageText.h"

namespace Tessal {

class Rays;
class UnitData;
class UnitProgressContainer;

/// Celebrates a finished unit and moves the focus on to the next, unless the learner chooses to stay. Make it while
/// EducationState::curUnitMastered is set: it starts by itself, and clears that.
class UnitCompleteMenu : public Component {
private:
    void OnStart() override;
    void Celebrate(const UnitData& finished, const UnitData& next) const;
    void KeepCurrentFocus();
    void Close();

    CanvasGroup mainCg{this, "mainCg"};
    CanvasGroup containerCg{this, "containerCg"};
    CanvasGroup nextUpCg{this, "nextUpCg"};
    SceneObject titleTransform{this, "titleTransform"};
    Link<Rays> rays{this, "rays"};
    LanguageText unitName{this, "unitName"};
    LanguageText nextUnitLabel{this, "nextUnitLabel"};
    Link<UnitProgressContainer> unitProgress{this, "unitProgress"};
    Button nextUnitButton{this, "nextUnitButton"};
    Button keepFocusButton{this, "keepFocusButton"};
    Setting<Sound> sfxUnitComplete{this, "sfxUnitComplete"};

    /// The focus as it was when the menu opened.
    std::vector<int> currentCategoryIds;
};

}  // namespace Tessal
