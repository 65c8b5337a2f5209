/*
 * Checks a mail's recipient, builds the xdg-email argument vector and hands it to a launcher,
 * throwing if the check or the start fails.
 */
#include "Engine/Platform/XdgMailComposer.h"

#include <stdexcept>
#include <utility>

#include "Engine/Platform/DetachedProcess.h"

namespace Engine {

namespace {

// One plain address: xdg-email would read a leading '-' as an option and a
// "mailto:" text as a whole link with its own subject and body.
bool IsPlainAddress(const std::string& address) {
    if (address.empty() || address.front() == '-') return false;
    const std::size_t at = address.find('@');
    // Text is needed on both sides of the '@': "@b" finds it at 0, and in "a@" at + 1 equals the
    // size 2, so both are refused.
    if (at == std::string::npos || at == 0 || at + 1 == address.size()) return false;
    for (const char c : address) {
        const auto u = static_cast<unsigned char>(c);
        // The unsigned value keeps UTF-8 bytes from 0x80 up from comparing as negative, which
        // would refuse them along with spaces and control characters.
        if (u <= ' ' || c == ':' || c == '?' || c == '&' || c == ',' || c == '<' || c == '>' || c == '"') return false;
    }
    return true;
}

}  // namespace

// An empty launcher falls back to StartDetachedProcess, so launch always holds a callable.
XdgMailComposer::XdgMailComposer(Launcher launcher)
    : launch(launcher ? std::move(launcher) : Launcher(StartDetachedProcess)) {}

std::vector<std::string> XdgMailComposer::Arguments(const MailMessage& message) {
    std::vector<std::string> arguments = {"xdg-email", "--utf8", "--subject", message.subject, "--body", message.body};
    for (const auto& attachment : message.attachments) {
        arguments.push_back("--attach");
        arguments.push_back(attachment.string());
    }
    arguments.push_back(message.recipient);
    return arguments;
}

void XdgMailComposer::Compose(const MailMessage& message, const std::string&) {
    if (!IsPlainAddress(message.recipient)) throw std::runtime_error("The mail's recipient is not a plain address");
    if (!launch(Arguments(message))) throw std::runtime_error("xdg-email could not be started");
}

}  // namespace Engine
