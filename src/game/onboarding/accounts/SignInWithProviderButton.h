#pragma once

#include "engine/widgets/Button.h"

namespace Tessal {

/// A `BusyButton` that signs in with a provider. It is a field like any widget, and needs no Script.
class SignInWithProviderButton : public Button {
public:
    using Button::Button;

    void StartLoading() const { SetLoading(true); }
    void StopLoading() const { SetLoading(false); }

private:
    void SetLoading(bool loading) const {
        SetInteractable(!loading);
        Set("busy", loading);
    }
};

}  // namespace Tessal
