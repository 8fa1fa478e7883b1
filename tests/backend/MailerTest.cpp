#include <cstdio>
#include <future>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "backend/accounts/Mailer.h"
#include "base/Files.h"

namespace Tessal {
namespace {

using testing::HasSubstr;

/// Accepts one mail, and returns all that the sender said.
std::string PlayMailServer(int listener) {
    const int connection = accept(listener, nullptr, nullptr);
    FILE* input = fdopen(connection, "r");
    const auto say = [&](const char* line) { dprintf(connection, "%s\r\n", line); };
    say("220 ready");

    std::string heard;
    bool isInMessage = false;
    for (char buffer[1000]; std::fgets(buffer, sizeof buffer, input) != nullptr;) {
        const std::string_view line = buffer;
        heard += line;
        if (isInMessage && line != ".\r\n") continue;
        isInMessage = line == "DATA\r\n";
        say(isInMessage ? "354 go on" : "250 ok");
    }
    std::fclose(input);
    return heard;
}

TEST(Mailer, UsesSmtpInPlaceOfTheOutboxWhenItIsSet) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    auto heard = std::async(std::launch::async, PlayMailServer, listener);

    const Files::TemporaryFolder outbox;
    const std::string url = "smtp://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    const Mailer mailer({.smtpUrl = url, .sender = "game@example.org"}, outbox.Path());
    const Mail mail{"ann@example.org", "Hello", "One\nTwo\n"};
    mailer.Send(mail, DateTime::UtcNow());
    EXPECT_THAT(heard.get(), AllOf(HasSubstr("MAIL FROM:<game@example.org>"), HasSubstr("RCPT TO:<ann@example.org>"),
                                   HasSubstr("Subject: Hello\r\n"), HasSubstr("\r\n\r\nOne\r\nTwo\r\n")));

    close(listener);
    EXPECT_THROW(mailer.Send(mail, DateTime::UtcNow()), std::runtime_error);
    EXPECT_TRUE(Files::List(outbox.Path(), "").empty());
}

}  // namespace
}  // namespace Tessal
