#pragma once

#include <optional>
#include <string>

#include "backend/accounts/MailQueue.h"
#include "base/DateTime.h"
#include "protocol/Message.h"

namespace Tessal {

class Accounts;
class Mailer;

/// The mail with the one-time link, and the web form that the link opens.
class PasswordReset {
public:
    PasswordReset(Accounts& accounts, const Mailer& mailer);

    /// Ends the same way, and as soon, whether or not the address is known and the mail can be sent: all but the
    /// checks of the address and of what `caller`, the address that the request came from, has asked for already
    /// happens on the queue's thread.
    void MailLink(const std::string& address, const std::string& linkOrigin, const std::string& caller, DateTime now);

    /// Shows the form for a GET and takes it in for a POST.
    Reply ServeForm(const Request& request, DateTime now);

private:
    std::optional<Mail> PrepareLink(const std::string& address, const std::string& linkOrigin, DateTime now);

    Accounts& accounts;
    const Mailer& mailer;
    /// Last, so that it has done its work before the rest goes.
    MailQueue queue;
};

}  // namespace Tessal
