#pragma once

#include "engine/View.h"
#include "game/learning/text/LanguageText.h"

namespace Tessal {

class CategoryData;

/// A pop-up with what there is to know about a topic.
class EduPackDescription : public Component {
public:
    /// Unless `closeSilently`, its end is AdventureEvents::OnPackDescriptionClose.
    void Initialize(const CategoryData& categoryData, bool closeSilently);
    void Show() const;

    const Button closeButton{this, "closeButton"};

private:
    void Close();

    CanvasGroup cg{this, "cg"};
    CanvasGroup menuCg{this, "menuCg"};
    LanguageText titleText{this, "menuCg.label"};
    LanguageText descriptionText{this, "descriptionText"};
    Setting<float> transformDuration{this, "transformDuration"};
    Setting<float> transformY{this, "transformY"};

    bool closed = false;
    bool silentClose = false;
};

}  // namespace Tessal
