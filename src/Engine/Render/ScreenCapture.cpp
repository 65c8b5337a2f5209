/*
 * Queues screenshot names on the current runtime until they are taken; a refused name or no
 * current runtime queues nothing.
 */
#include "Engine/Render/ScreenCapture.h"

#include <algorithm>
#include <cctype>

#include "Engine/Core/Runtime.h"

namespace Engine {

bool ScreenCapture::CaptureScreenshot(const std::string& name) {
    const auto allowed = [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_'; };
    // all_of is true for an empty range, so the empty name needs its own test.
    if (name.empty() || !std::all_of(name.begin(), name.end(), allowed)) return false;
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return false;
    runtime->GetExtension<Requests>().names.push_back(name);
    return true;
}

std::vector<std::string> ScreenCapture::TakeRequests(Runtime& runtime) {
    Requests* requests = runtime.FindExtension<Requests>();
    if (requests == nullptr) return {};
    std::vector<std::string> taken;
    // Swapping empties the stored queue, so each request is handed out once.
    taken.swap(requests->names);
    return taken;
}

}  // namespace Engine
