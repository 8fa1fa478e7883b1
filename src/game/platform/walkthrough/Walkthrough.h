#pragma once

#include <string>
#include <vector>

#include "engine/View.h"
#include "engine/assets/Sprite.h"

namespace Tessal {

class Archive;

struct WalkthroughSlideData {
    void Fields(Archive& field);
    /// Throws for a slide that has no text.
    std::string GetContent(const std::string& walkthroughTag) const;

    std::string tag;
    bool showImage = false;
    Sprite imageSprite;
};

/// A tour of the shell, one short text a slide, while the menu bar points at the page each slide speaks of.
class Walkthrough : public Component {
public:
    void Initialize(float showDelay);
    void NextSlide();

    const WalkthroughSlideData& CurSlide() const { return slides->at(curIndex); }

    int curIndex = 0;
    bool complete = false;

private:
    void OnCreate() override;
    void ShowSlide();
    void Close();

    Setting<std::string> walkthroughTag{this, "walkthroughTag"};
    Setting<std::vector<WalkthroughSlideData>> slides{this, "slides"};
    Setting<Color> dotCompleteColor{this, "dotCompleteColor"};
    Setting<std::string> dotTemplate{this, "dotTemplate"};
    Text bodyText{this, "bodyText"};
    Image contentImage{this, "contentImage"};
    SceneObject dotsParent{this, "dotsParent"};
    Button nextButton{this, "nextButton"};
    CanvasGroup mainCg{this, "mainCg"};
    CanvasGroup menuCg{this, "menuCg"};

    std::vector<Image> dots;
};

}  // namespace Tessal
