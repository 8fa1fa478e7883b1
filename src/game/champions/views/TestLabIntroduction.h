#pragma once

#include "engine/View.h"

namespace Tessal {

/// Tells what training is. Opened within the arena it ends on how to go on; elsewhere with the usual close.
class TestLabIntroduction : public Component {
public:
    void Initialize(bool openedWithinTheArena);
    void Close();

private:
    void OnCreate() override;

    SceneObject referenceConclusion{this, "referenceConclusion"};
    SceneObject standardClosing{this, "standardClosing"};
    Button closeButton{this, "dialog.closeButton"};
    Button okButton{this, "standardClosing"};
};

}  // namespace Tessal
