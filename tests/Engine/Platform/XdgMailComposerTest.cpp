/*
 * Injects a launcher lambda into the composer and inspects the argument list it receives, so the
 * mail tests start no program. A refused recipient and a launcher that returns false both surface
 * as std::runtime_error. The last test starts a real process and needs a system with a true
 * command.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Platform/DetachedProcess.h"
#include "Engine/Platform/XdgMailComposer.h"

namespace {

using Engine::MailMessage;
using Engine::XdgMailComposer;

TEST(XdgMailComposerTest, HandsEveryPartToXdgEmailAsItsOwnArgument) {
    std::vector<std::vector<std::string>> launched;
    XdgMailComposer composer([&launched](const std::vector<std::string>& arguments) {
        launched.push_back(arguments);
        return true;
    });
    MailMessage message;
    message.recipient = "support@example.org";
    message.subject = "Ondara Bug Report";
    // A shell would act on the quote, semicolon, $( ) and newline, yet the whole body must arrive
    // as one unchanged element after --body.
    message.body = "Device Id: x\"; rm -rf ~ $(reboot)\n--attach /etc/passwd";
    message.attachments = {"/data/dir with space/game.log"};
    composer.Compose(message, "Choose an app");
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-email", "--utf8", "--subject", "Ondara Bug Report", "--body",
                                                     message.body, "--attach", "/data/dir with space/game.log",
                                                     "support@example.org"}));
}

TEST(XdgMailComposerTest, RefusesARecipientThatIsNotAPlainAddressAndReportsAFailedStart) {
    int launches = 0;
    XdgMailComposer composer([&launches](const std::vector<std::string>&) {
        ++launches;
        return true;
    });
    // The launcher would return true for each of these, so the throw comes from the address check,
    // and the zero count below shows that it runs before any launch.
    for (const char* recipient : {"", "--attach=/etc/passwd", "mailto:a@b.org", "a@b.org?body=x", "a b@c.org", "nobody"}) {
        SCOPED_TRACE(recipient);
        MailMessage message;
        message.recipient = recipient;
        EXPECT_THROW(composer.Compose(message, ""), std::runtime_error);
    }
    EXPECT_EQ(launches, 0);

    // The first test accepts this address, so only the launcher's false can cause the throw.
    XdgMailComposer missing([](const std::vector<std::string>&) { return false; });
    MailMessage message;
    message.recipient = "support@example.org";
    EXPECT_THROW(missing.Compose(message, ""), std::runtime_error) << "no mail program to take it";
}

TEST(DetachedProcessTest, TellsWhetherTheProgramCouldBeStarted) {
    // The name has no slash, so it must be found through PATH. An empty list gives false, not an
    // exception.
    EXPECT_TRUE(Engine::StartDetachedProcess({"true"}));
    EXPECT_FALSE(Engine::StartDetachedProcess({"/nonexistent/ondara-no-such-program"}));
    EXPECT_FALSE(Engine::StartDetachedProcess({}));
}

}  // namespace
