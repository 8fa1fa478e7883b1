/*
 * Keeps an input's error text and its "invalid" state in step: an empty message clears both, as
 * any change to the text does.
 */
#include "game/onboarding/accounts/TextField.h"

namespace Tessal {

TESSAL_COMPONENT(TextField);

void TextField::OnEnable() {
    Subscribe(field.OnChange(), &TextField::ClearError);
}

void TextField::SetError(std::string_view message) {
    errorMessage.SetText(message);
    field.Set("invalid", !message.empty());
}

}  // namespace Tessal
