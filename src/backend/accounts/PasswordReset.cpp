/*
 * Turns a request for a password reset into a mailed link, and serves the page that the link
 * opens. The request is checked and counted on the caller's thread; the queue's thread then gets a
 * code from the accounts and writes the mail around it. When the link is opened, the code is read
 * back from the address, and it must be live before the form is shown or a new password is taken.
 */
#include "backend/accounts/PasswordReset.h"

#include <fmt/format.h>

#include "backend/accounts/Accounts.h"
#include "backend/accounts/Mailer.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "protocol/Secrets.h"
#include "protocol/Url.h"

namespace Tessal {
namespace {

/// The value of `name` in "a=1&b=2".
std::string FormValue(std::string_view Form, std::string_view name) {
    // The added '&' at both ends lets the first and last fields match like the others, and a name
    // match only as a whole. For "b" in "a=1&b=2", the prefix is found at 4, and the value runs
    // from 7 up to the '&' at 8. A missing field gives an empty string, and the first of several
    // wins.
    const std::string fields = fmt::format("&{}&", Form);
    const std::string prefix = fmt::format("&{}=", name);
    const std::size_t found = fields.find(prefix);
    if (found == std::string::npos) return {};
    const std::size_t start = found + prefix.size();
    return Url::Decode(std::string_view(fields).substr(start, fields.find('&', start) - start), true);
}

// The policy holds the hash of exactly these characters, so `Page` must put nothing else, not even
// a space, between the style tags.
constexpr std::string_view Style =
    "body { font: 18px sans-serif; max-width: 26em; margin: 3em auto; padding: 0 1em } "
    "input, button { font: inherit; padding: .4em }";

/// The page may use its own style sheet and post its form to itself, and nothing else; no other site may frame it.
const std::string& SecurityPolicy() {
    static const std::string policy = [] {
        const std::string digest = Secrets::Sha256(Style);
        std::string bytes;
        // The digest is in hex, but the policy wants base64 of the raw bytes, so each two digits
        // become one byte: "4a" gives 74.
        for (std::size_t i = 0; i < digest.size(); i += 2) {
            bytes.push_back(static_cast<char>(std::stoi(digest.substr(i, 2), nullptr, 16)));
        }
        return fmt::format(
            "default-src 'none'; style-src 'sha256-{}'; form-action 'self'; frame-ancestors 'none'; base-uri 'none'",
            Strings::ToBase64(bytes));
    }();
    return policy;
}

/// Nothing that a visitor sent is ever put into a page: the form posts to its own address, which holds the code.
Reply Page(int status, std::string_view message, bool withForm) {
    constexpr std::string_view Form = R"(<form method="post">
<p><label>New password<br><input name="password" type="password" minlength="8" autocomplete="new-password" required></label>
<p><button>Set password</button>
</form>)";
    // `message` goes in unescaped and without a full stop, which the page adds. The no-referrer
    // tag keeps the address, with its code, from being passed on to other sites.
    return {.status = status,
            .contentType = "text/html; charset=utf-8",
            .body = fmt::format(R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="referrer" content="no-referrer">
<title>Tessal Saga: reset your password</title>
<style>{}</style>
<h1>Reset your password</h1>
<p>{}.
{}
</html>
)",
                                Style, message, withForm ? Form : ""),
            .headers = {{"Content-Security-Policy", SecurityPolicy()}, {"X-Frame-Options", "DENY"}}};
}

}  // namespace

PasswordReset::PasswordReset(Accounts& accounts, const Mailer& mailer)
    : accounts(accounts), mailer(mailer), queue(mailer, Accounts::ResetLifetime) {}

void PasswordReset::MailLink(const std::string& address, const std::string& linkOrigin, const std::string& caller,
                             DateTime now) {
    Accounts::CheckAddress(address);
    accounts.CountResetRequest(caller, now);
    // The work outlives this call, so it captures copies. Whether a code was made is known only on
    // the queue's thread, so the caller cannot tell from the reply.
    queue.Add([this, address, linkOrigin, now] { return PrepareLink(address, linkOrigin, now); });
}

std::optional<Mail> PasswordReset::PrepareLink(const std::string& address, const std::string& linkOrigin,
                                               DateTime now) {
    // The queue's work must not throw, so a failure is logged and ends as no mail.
    try {
        const auto code = accounts.BeginReset(address, now);
        if (!code) return std::nullopt;
        const std::string text = fmt::format(
            "Open this link within an hour to choose a new password:\n\n{}{}?code={}\n\n"
            "If you did not ask for this, ignore it. Your password stays as it is.\n",
            linkOrigin, Endpoint::ResetForm, *code);
        return Mail{address, "Reset your Tessal Saga password", text};
    } catch (const std::exception& error) {
        Log::Error("Could not make a password-reset mail: {}", error.what());
        return std::nullopt;
    }
}

Reply PasswordReset::ServeForm(const Request& request, DateTime now) {
    // Without a '?', npos + 1 wraps to 0 and the whole path is searched.
    const std::string code = FormValue(std::string_view(request.path).substr(request.path.find('?') + 1), "code");
    if (!accounts.IsResetCodeLive(code, now)) {
        return Page(404, "This link has been used or has expired. Ask for a new one in the game", false);
    }
    if (request.method == Request::Method::Get) return Page(200, "Choose a password of at least 8 characters", true);
    try {
        // The code can stop being live after the check above, so a failure here is answered too.
        accounts.CompleteReset(code, FormValue(request.body, "password"), now);
    } catch (const CloudError& error) {
        // Only an invalid argument brings the form back, for another try with the same link.
        return Page(400, error.what(), error.Code() == StatusCode::InvalidArgument);
    }
    return Page(200, "Your password has been changed. You can sign in with it now", false);
}

}  // namespace Tessal
