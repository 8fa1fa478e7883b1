#pragma once

#include <string_view>

#include "engine/View.h"
#include "engine/widgets/PaintSurface.h"

namespace Tessal {

class CharacterTracingData;

/// Writes a character stroke by stroke, then lays tracing paper over it. Its end is
/// EduEvents::OnTraceCharacterComplete.
class TraceCharacterMenu : public Component {
public:
    void Initialize(const CharacterTracingData& tracingData, std::string_view characterName);

    const PaintSurface paintManager{this, "paintManager"};
    const Button doneButton{this, "doneButton"};

private:
    void OnCreate() override;
    /// Gives the time at which the last one starts to appear.
    float AddStrokes() const;
    void RetryTrace();
    void PlayTts();
    void Close();
    Routine Leave();

    CanvasGroup backgroundCg{this, "backgroundCg"};
    CanvasGroup menuCg{this, "menuCg"};
    CanvasGroup tracingCanvas{this, "tracingCanvas"};
    SceneObject characterParent{this, "characterParent"};
    SceneObject characterPreviewParent{this, "characterPreviewParent"};
    Text menuTitle{this, "menuCg.label"};
    Button retryButton{this, "retryButton"};
    Button ttsButton{this, "ttsButton"};
    Widgets<SceneObject> hideOnClose{this, "hideOnClose"};

    const CharacterTracingData* data = nullptr;
    bool closing = false;
};

}  // namespace Tessal
