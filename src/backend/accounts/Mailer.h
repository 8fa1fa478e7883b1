#pragma once

#include <filesystem>
#include <string>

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
class Mailer {
public:
    Mailer(MailSettings settings, std::filesystem::path outbox);

    /// Throws when the mail could not be handed on.
    void Send(const Mail& mail, DateTime now) const;

private:
    void SendBySmtp(const std::string& recipient, std::string message) const;

    MailSettings settings;
    std::filesystem::path outbox;
};

}  // namespace Tessal
