#include <optional>

#include <gmock/gmock.h>

#include "backend/accounts/Mailer.h"
#include "base/Files.h"
#include "support/HeldMailServer.h"

namespace Tessal {
namespace {

using testing::HasSubstr;

TEST(Mailer, UsesSmtpInPlaceOfTheOutboxWhenItIsSet) {
    std::optional<HeldMailServer> server(std::in_place);
    server->Release();

    const Files::TemporaryFolder outbox;
    const Mailer mailer({.smtpUrl = server->Url(), .sender = "game@example.org"}, outbox.Path());
    const Mail mail{"ann@example.org", "Hello", "One\nTwo\n"};
    mailer.Send(mail, DateTime::UtcNow());
    EXPECT_THAT(server->AwaitMails(1).at(0),
                AllOf(HasSubstr("MAIL FROM:<game@example.org>"), HasSubstr("RCPT TO:<ann@example.org>"),
                      HasSubstr("Subject: Hello\r\n"), HasSubstr("\r\n\r\nOne\r\nTwo\r\n")));

    server.reset();
    EXPECT_THROW(mailer.Send(mail, DateTime::UtcNow()), std::runtime_error);
    EXPECT_TRUE(Files::List(outbox.Path(), "").empty());
}

}  // namespace
}  // namespace Tessal
