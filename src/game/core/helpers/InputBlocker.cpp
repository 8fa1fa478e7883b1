#include "engine/View.h"
#include "game/core/events/CommonEvents.h"

namespace Tessal {

/// Swallows every tap while CommonEvents::OnSetInputBlock says so. Its Script goes in a Blocker.
class InputBlocker : public Component {
    void OnCreate() override {
        SetBlocker(false);
        Subscribe(CommonEvents::OnSetInputBlock, &InputBlocker::SetBlocker);
    }

    void SetBlocker(bool blocked) { self.As<CanvasGroup>().SetBlocksInput(blocked); }
};

TESSAL_COMPONENT(InputBlocker);

}  // namespace Tessal
