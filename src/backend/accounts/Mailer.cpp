#include "backend/accounts/Mailer.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "protocol/Secrets.h"
#include "protocol/Url.h"

namespace Tessal {
namespace {

constexpr long SmtpTimeoutSeconds = 8;

std::string Compose(const std::string& sender, const Mail& mail, DateTime now) {
    return fmt::format(
        "Date: {} +0000\r\nFrom: Tessal Saga <{}>\r\nTo: <{}>\r\nSubject: {}\r\nMIME-Version: 1.0\r\n"
        "Content-Type: text/plain; charset=utf-8\r\n\r\n{}",
        now.ToUtc().Format("dd MMM yyyy HH:mm:ss"), sender, mail.recipient, mail.subject,
        Strings::ReplaceAll(mail.text, "\n", "\r\n"));
}

}  // namespace

Mailer::Mailer(MailSettings settings, std::filesystem::path outbox)
    : settings(std::move(settings)), outbox(std::move(outbox)) {
    // Mail left by an older version, or copied over, may have come with everyone's access, and its links still work.
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(this->outbox, error)) return;
    fs::permissions(this->outbox, fs::perms::owner_all, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(this->outbox, error)) {
        if (!error)
            fs::permissions(entry.path(), fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove,
                            error);
    }
    if (error)
        Log::Warning("Could not make {} readable by its owner alone: {}", this->outbox.string(), error.message());
}

void Mailer::Send(const Mail& mail, DateTime now) const {
    const std::string message = Compose(settings.sender, mail, now);
    if (!settings.smtpUrl.empty()) {
        SendBySmtp(mail.recipient, message);
        return;
    }
    // The mail holds a secret link, so nobody else may even list the folder, whoever made it.
    Files::MakeFolders(outbox, Files::Access::OwnerOnly);
    std::filesystem::permissions(outbox, std::filesystem::perms::owner_all);
    const auto file = outbox / fmt::format("{}-{}.eml", now.ToUnixMilliseconds(), Secrets::NewId());
    Files::Write(file, message, Files::Access::OwnerOnly);
    Log::Info("No mail server is set, so a mail was left in {}", file.string());
}

void Mailer::SendBySmtp(const std::string& recipient, std::string message) const {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(curl_slist_append(nullptr, recipient.c_str()),
                                                                        curl_slist_free_all);
    const std::unique_ptr<FILE, int (*)(FILE*)> source(fmemopen(message.data(), message.size(), "r"), std::fclose);
    if (!curl || !recipients || !source) throw std::bad_alloc();

    // The mail carries a secret link, so it leaves this computer encrypted or not at all.
    const bool needsTls = !Url::Parse(settings.smtpUrl).IsLoopback();
    curl_easy_setopt(curl.get(), CURLOPT_URL, settings.smtpUrl.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl.get(), CURLOPT_USE_SSL, static_cast<long>(needsTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    if (!needsTls) curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    if (!settings.smtpUser.empty()) {
        curl_easy_setopt(curl.get(), CURLOPT_USERNAME, settings.smtpUser.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, settings.smtpPassword.c_str());
    }
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, settings.sender.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, source.get());
    curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, SmtpTimeoutSeconds);
    if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK) {
        throw std::runtime_error(curl_easy_strerror(result));
    }
}

}  // namespace Tessal
