#pragma once

#include <string_view>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "game/learning/text/LanguageText.h"

namespace Tessal {

/// A tile with one chunk of the answer. It announces its tap as AdventureEvents::OnWordBuilderButtonSelect.
class WordBuilderButton : public Component {
public:
    /// It stays invisible until shown.
    void Initialize(std::string_view content, bool answerInTargetLanguage) const;
    void Show() const { self.SetAlpha(1); }

    /// Its chunk is on the answer line.
    bool Selected() const { return !button.IsInteractable(); }

    const Button button{self};
    const LanguageText contentText{this, "contentText"};

private:
    void OnCreate() override;
    void Select();

    Setting<Sound> sfxButtonTap{this, "sfxButtonTap"};
};

}  // namespace Tessal
