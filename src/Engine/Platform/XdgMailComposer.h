#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Platform/MailComposer.h"

namespace Engine {

// The desktop's composer: hands the mail to xdg-email, which opens the user's
// mail program with the recipient, subject, body and attachments filled in.
// The desktop offers no chooser, so its title is not shown.
class XdgMailComposer final : public MailComposer {
public:
    // Starts a program from its argument vector; false when it cannot be started.
    using Launcher = std::function<bool(const std::vector<std::string>&)>;

    explicit XdgMailComposer(Launcher launcher = {});

    // Throws std::runtime_error when the recipient is not an address or
    // xdg-email cannot be started.
    void Compose(const MailMessage& message, const std::string& chooserTitle) override;

    // The argument vector for a message: every value is its own element, so
    // nothing in it is read by a shell or taken for an option.
    static std::vector<std::string> Arguments(const MailMessage& message);

private:
    Launcher launch;
};

}  // namespace Engine
