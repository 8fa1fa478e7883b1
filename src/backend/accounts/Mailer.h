#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace Tessal {

struct MailSettings {
    /// "smtp://host:port" or "smtps://host:port". Without one, mail goes into the outbox folder.
    std::string smtpUrl{};
    std::string smtpUser{};
    std::string smtpPassword{};
    std::string sender = "no-reply@localhost";
};

struct Mail {
    std::string recipient;
    std::string subject;
    std::string text;
};

/// Sends plain-text mail. Blocks; safe on any thread.
///
/// Without a mail server, a mail is left in the outbox folder. With one, a mail may wait there to be sent, so that
/// mail not yet sent outlasts a stop; it is removed once the mail server has it.
class Mailer {
public:
    Mailer(MailSettings settings, std::filesystem::path outbox);

    bool UsesSmtp() const { return !settings.smtpUrl.empty(); }

    /// Throws when the mail could not be handed on.
    void Send(const Mail& mail, DateTime now) const;

    /// Leaves the mail in the outbox, and returns its file.
    std::filesystem::path Keep(const Mail& mail, DateTime now) const;

    /// Sends a mail that the outbox keeps, and removes it. Throws when it could not be sent, leaving it there; gives
    /// up within a second once `abandon` is set.
    void SendKept(const std::filesystem::path& file, const std::atomic<bool>& abandon) const;

    /// The mails in the outbox, oldest first.
    std::vector<std::filesystem::path> KeptMails() const;

    /// Removes the mails of the outbox that were made more than `age` before `now`.
    void Prune(TimeSpan age, DateTime now) const;

private:
    void SendBySmtp(const std::string& recipient, std::string message, const std::atomic<bool>& abandon) const;

    MailSettings settings;
    std::filesystem::path outbox;
};

}  // namespace Tessal
