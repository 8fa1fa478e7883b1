#pragma once

#include <string_view>

#include "engine/View.h"
#include "game/onboarding/accounts/TextField.h"

namespace Tessal {

/// Checks an e-mail field and, where the form has one, a password field.
class CredentialsValidator : public Component {
public:
    static constexpr int minPasswordCharacters = 8;
    static constexpr const char* InvalidEmailText = "Invalid email";
    static constexpr const char* ShortPasswordText = "At least 8 characters";

    static bool IsEmailAddress(std::string_view text);
    /// In 16-bit units, so an emoji counts as two.
    static bool IsLongEnough(std::string_view password);

    bool UsernameValid() const { return IsEmailAddress(usernameField->Value()); }
    bool PasswordValid() const { return IsLongEnough(passwordField->Value()); }

    Link<TextField> usernameField{this, "usernameField"};
    Link<TextField> passwordField{this, "passwordField", Optional};
    /// Enter was pressed in the last field. In the one before, it moves on.
    Event<> onSubmit;

private:
    void OnEnable() override;
};

}  // namespace Tessal
