#pragma once

#include <string>
#include <vector>

namespace Engine {

class Runtime;

// Screenshots the game asks for by name: the host saves each into its
// screenshot folder once the frame is drawn; without a window they are dropped.
class ScreenCapture {
public:
    // A name of letters, digits, '-' and '_' only, so it stays a file in that folder; others are refused.
    static bool CaptureScreenshot(const std::string& name);
    // The names asked for in the current runtime since the last call.
    static std::vector<std::string> TakeRequests(Runtime& runtime);

    struct Requests {
        std::vector<std::string> names;
    };
};

}  // namespace Engine
