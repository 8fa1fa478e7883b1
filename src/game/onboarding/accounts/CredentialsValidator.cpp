/*
 * Checks the fields when they are left and turns Enter into either a move to the next field or
 * onSubmit. The same checks are open to the form, which decides for itself whether to go on.
 */
#include "game/onboarding/accounts/CredentialsValidator.h"

#include "base/Strings.h"
#include "base/Utf16.h"

namespace Tessal {

TESSAL_COMPONENT(CredentialsValidator);

bool CredentialsValidator::IsEmailAddress(std::string_view text) {
    static const Strings::Pattern address(
        R"(([\w\-.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w\-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)\n?)");
    return address.Matches(text);
}

bool CredentialsValidator::IsLongEnough(std::string_view password) {
    return Utf16Length(password) >= minPasswordCharacters;
}

void CredentialsValidator::OnEnable() {
    // Without a password field, the e-mail field is the last one, and Enter there submits.
    const Ref<TextField> lastField = passwordField ? passwordField : usernameField;
    // Raised without checking the fields, so a subscriber has to test them itself.
    Subscribe(lastField->field.OnSubmit(), [this] { onSubmit.Raise(); });
    if (passwordField) Subscribe(usernameField->field.OnSubmit(), [this] { passwordField->field.Focus(); });

    // Once a field is left, what keeps its form from going on is said under it; typing clears it again.
    Subscribe(usernameField->field.OnEndEdit(), [this] {
        // An empty field gets no error, so merely passing through it is not marked as a mistake.
        if (!usernameField->Value().empty() && !UsernameValid()) usernameField->SetError(InvalidEmailText);
    });
    if (passwordField) {
        Subscribe(passwordField->field.OnEndEdit(), [this] {
            if (!passwordField->Value().empty() && !PasswordValid()) passwordField->SetError(ShortPasswordText);
        });
    }
}

}  // namespace Tessal
