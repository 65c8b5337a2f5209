#pragma once

#include <exception>
#include <functional>

namespace Engine {

// Errors nobody awaits: those escaping forgotten tasks and posted work. The
// default handler writes them to the log as errors. Cancellation
// (OperationCanceledException) is never reported.
class UnobservedErrors {
public:
    using Handler = std::function<void(const std::exception_ptr&)>;

    static void Report(const std::exception_ptr& error);
    // Installs a handler for the current runtime (empty: the default) and
    // returns the one it replaces.
    static Handler SetHandler(Handler handler);
    static void LogError(const std::exception_ptr& error);
};

}  // namespace Engine
