/*
 * Composes plain-text mails and hands them to a mail server through libcurl, or keeps them as
 * files in an outbox folder. A kept file is named after the time it was made, which listing,
 * ordering and expiry all read back, and it holds the finished message, from which the recipient
 * is read back when it is sent. So the file name and the header layout are formats that the
 * writing and the reading code share, and they must change together.
 */
#include "backend/accounts/Mailer.h"

#include <algorithm>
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

// The text's "\n" becomes "\r\n", as mail needs, so the text must come with bare "\n". The
// recipient and the subject go into the headers as they are and must hold no line breaks.
std::string Compose(const std::string& sender, const Mail& mail, DateTime now) {
    return fmt::format(
        "Date: {} +0000\r\nFrom: Tessal Saga <{}>\r\nTo: <{}>\r\nSubject: {}\r\nMIME-Version: 1.0\r\n"
        "Content-Type: text/plain; charset=utf-8\r\n\r\n{}",
        now.ToUtc().Format("dd MMM yyyy HH:mm:ss"), sender, mail.recipient, mail.subject,
        Strings::ReplaceAll(mail.text, "\n", "\r\n"));
}

/// When a kept mail was made, from its name; 0 for a file of another kind.
std::int64_t MadeAt(const std::filesystem::path& file) {
    // "1700000000000-ab.eml" gives 1700000000000. Without a '-', the whole stem is parsed, and a
    // stem that does not parse gives 0.
    if (file.extension() != ".eml") return 0;
    const std::string name = file.stem().string();
    return Strings::ParseInt64(name.substr(0, name.find('-'))).value_or(0);
}

/// The recipient named in a composed mail, which was checked before it was composed.
std::string RecipientOf(const std::string& message) {
    // The first match is the header, since `Compose` writes it before the subject and the text. If
    // it is missing, the search for the end starts at npos and finds nothing either, so both are
    // checked together.
    constexpr std::string_view Field = "\r\nTo: <";
    const std::size_t start = message.find(Field);
    const std::size_t end = message.find(">\r\n", start);
    if (start == std::string::npos || end == std::string::npos) throw std::runtime_error("The mail names nobody");
    return message.substr(start + Field.size(), end - start - Field.size());
}

}  // namespace

Mailer::Mailer(MailSettings settings, std::filesystem::path outbox)
    : settings(std::move(settings)), outbox(std::move(outbox)) {
    // Mail left by an older version, or copied over, may have come with everyone's access, and its links still work.
    namespace fs = std::filesystem;
    std::error_code error;
    // `this->` is needed, as the parameter of the same name has been moved from. A folder that
    // does not exist yet is no error: `Keep` makes it.
    if (!fs::is_directory(this->outbox, error)) return;
    fs::permissions(this->outbox, fs::perms::owner_all, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(this->outbox, error)) {
        // A call that succeeds clears `error`, so after a failure no further entry is changed and
        // the warning below still has its reason.
        if (!error)
            fs::permissions(entry.path(), fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove,
                            error);
    }
    if (error)
        Log::Warning("Could not make {} readable by its owner alone: {}", this->outbox.string(), error.message());
}

void Mailer::Send(const Mail& mail, DateTime now) const {
    if (UsesSmtp()) {
        // Nothing sets this flag, so only the time limit cuts such a sending short.
        const std::atomic<bool> never = false;
        SendBySmtp(mail.recipient, Compose(settings.sender, mail, now), never);
        return;
    }
    const std::filesystem::path file = Keep(mail, now);
    Log::Info("No mail server is set, so a mail was left in {}", file.string());
}

std::filesystem::path Mailer::Keep(const Mail& mail, DateTime now) const {
    // The mail holds a secret link, so nobody else may even list the folder, whoever made it.
    Files::MakeFolders(outbox, Files::Access::OwnerOnly);
    // The folder may have existed with wider access. This throws on failure, before the mail is
    // written.
    std::filesystem::permissions(outbox, std::filesystem::perms::owner_all);
    // The time comes first because `MadeAt` reads up to the '-'; the id keeps mails of the same
    // millisecond apart.
    const auto file = outbox / fmt::format("{}-{}.eml", now.ToUnixMilliseconds(), Secrets::NewId());
    Files::Write(file, Compose(settings.sender, mail, now), Files::Access::OwnerOnly);
    return file;
}

void Mailer::SendKept(const std::filesystem::path& file, const std::atomic<bool>& abandon) const {
    const std::string message = Files::Read(file);
    // This throws unless the server took the mail, so the file is removed only afterwards. A stop
    // between the two steps means a mail sent twice, not one lost.
    SendBySmtp(RecipientOf(message), message, abandon);
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) Log::Error("A mail that has been sent stays in {}: {}", file.string(), error.message());
}

std::vector<std::filesystem::path> Mailer::KeptMails() const {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // If the folder is missing or cannot be opened, the iterator starts at its end and the list is
    // empty.
    for (const auto& entry : std::filesystem::directory_iterator(outbox, error)) {
        if (MadeAt(entry.path()) != 0) files.push_back(entry.path());
    }
    // Times are compared as numbers, so 999 comes before 1000, which text order would reverse; the
    // path settles ties.
    std::ranges::sort(files, {}, [](const std::filesystem::path& file) { return std::pair(MadeAt(file), file); });
    return files;
}

void Mailer::Prune(TimeSpan age, DateTime now) const {
    const std::int64_t madeBefore = (now - age).ToUnixMilliseconds();
    std::size_t numPruned = 0;
    for (const std::filesystem::path& file : KeptMails()) {
        std::error_code error;
        // With an age of one hour at 10:00, a mail made at 9:00 exactly stays. `remove` gives
        // false for a file that is already gone, so it is not counted.
        if (MadeAt(file) < madeBefore && std::filesystem::remove(file, error)) ++numPruned;
    }
    if (numPruned > 0) Log::Info("Removed {} mails from {}, whose links had expired", numPruned, outbox.string());
}

void Mailer::SendBySmtp(const std::string& recipient, std::string message, const std::atomic<bool>& abandon) const {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(curl_slist_append(nullptr, recipient.c_str()),
                                                                        curl_slist_free_all);
    // libcurl reads the upload with fread unless told otherwise, so a stream over `message` needs
    // no callback. `message` must stay unchanged until the transfer ends.
    const std::unique_ptr<FILE, int (*)(FILE*)> source(fmemopen(message.data(), message.size(), "r"), std::fclose);
    if (!curl || !recipients || !source) throw std::bad_alloc();

    // The mail carries a secret link, so it leaves this computer encrypted or not at all.
    const bool needsTls = !Url::Parse(settings.smtpUrl).IsLoopback();
    curl_easy_setopt(curl.get(), CURLOPT_URL, settings.smtpUrl.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl.get(), CURLOPT_USE_SSL, static_cast<long>(needsTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    // An empty proxy also overrides one set in the environment, so unencrypted mail goes straight
    // to the loopback address.
    if (!needsTls) curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    if (!settings.smtpUser.empty()) {
        curl_easy_setopt(curl.get(), CURLOPT_USERNAME, settings.smtpUser.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, settings.smtpPassword.c_str());
    }
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, settings.sender.c_str());
    // libcurl copies option strings, but keeps only pointers to this list and to the stream, so
    // both must outlive the transfer.
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, source.get());
    curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
    // Keeps libcurl from using signals for its timeouts, which does not suit a process with
    // several threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, SmtpTimeoutSeconds);
    using Progress = int (*)(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    // A result other than 0 aborts the transfer, which then ends in the throw below. The named
    // type turns the lambda into the plain function pointer that libcurl expects.
    const Progress giveUp = [](void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
    };
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, giveUp);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&abandon));
    // Progress is off by default, and without this `giveUp` would never be called.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK) {
        throw std::runtime_error(curl_easy_strerror(result));
    }
}

}  // namespace Tessal
