/*
 * Routes an error to the current runtime's handler, or to the log when there is no runtime or no
 * handler.
 */
#include "Engine/Async/UnobservedErrors.h"

#include <string>

#include "Engine/Async/CancellationToken.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"

namespace Engine {

namespace {
bool IsCancellation(const std::exception_ptr& error) {
    try {
        // Rethrowing is the standard way to learn the type behind an exception_ptr.
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}
}  // namespace

void UnobservedErrors::Report(const std::exception_ptr& error) {
    if (!error || IsCancellation(error)) return;
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr || !runtime->unobservedErrorHandler()) {
        LogError(error);
        return;
    }
    // A copy: the handler may replace itself.
    const Handler handler = runtime->unobservedErrorHandler();
    try {
        handler(error);
    } catch (...) {
        // What the handler threw is dropped and the error it was given is logged instead. Escaping
        // from here would end the program when the caller is the noexcept ReportUnobserved.
        LogError(error);
    }
}

UnobservedErrors::Handler UnobservedErrors::SetHandler(Handler handler) {
    return std::exchange(Runtime::Require().unobservedErrorHandler(), std::move(handler));
}

void UnobservedErrors::LogError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("[UnobservedErrors] Unobserved task exception: ") + e.what());
    } catch (...) {
        Log::Error("[UnobservedErrors] Unobserved task exception of an unknown type");
    }
}

}  // namespace Engine
