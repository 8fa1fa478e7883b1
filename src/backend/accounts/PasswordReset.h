#pragma once

#include <string>

#include "base/DateTime.h"
#include "protocol/Message.h"

namespace Tessal {

class Accounts;
class Mailer;

/// The mail with the one-time link, and the web form that the link opens.
class PasswordReset {
public:
    PasswordReset(Accounts& accounts, const Mailer& mailer) : accounts(accounts), mailer(mailer) {}

    /// Ends the same way whether or not the address is known and the mail could be sent.
    void MailLink(const std::string& address, const std::string& linkOrigin, DateTime now);

    /// Shows the form for a GET and takes it in for a POST.
    Reply ServeForm(const Request& request, DateTime now);

private:
    Accounts& accounts;
    const Mailer& mailer;
};

}  // namespace Tessal
