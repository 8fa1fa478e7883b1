#pragma once

#include <optional>
#include <string>

#include "base/Task.h"

/// E-mail accounts, with the cloud's failures reduced to those that a form tells apart. No task here fails.
namespace Tessal::EmailAuthManager {

enum class AuthError { NoServerConnection, UserAlreadyExists };
enum class SignInResult { SignedIn, Refused, Unreachable };

Task<SignInResult> SignIntoAccount(std::string email, std::string password);
/// Nothing when the account has been made, which also signs it in.
Task<std::optional<AuthError>> RegisterAccount(std::string email, std::string password);
/// False only when the server was not reached: whether the address is known stays secret.
Task<bool> SendPasswordReset(std::string email);

}  // namespace Tessal::EmailAuthManager
