#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

class Runtime;

// A mail for the platform's composer, which lets the player pick a mail app.
struct MailMessage {
    std::string recipient;
    std::string subject;
    std::string body;
    std::vector<std::filesystem::path> attachments;
};

// The platform's e-mail composer. Compose throws when no composer can take the mail.
class MailComposer {
public:
    virtual ~MailComposer() = default;
    virtual void Compose(const MailMessage& message, const std::string& chooserTitle) = 0;

    // The runtime's composer; null until a front end sets one.
    static MailComposer* Of(Runtime& runtime);
    static void Set(Runtime& runtime, MailComposer* composer);
};

}  // namespace Engine
