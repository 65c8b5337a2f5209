#include <iostream>
#include <string>

#include "App/GameApp.h"
#include "App/DesktopWindow.h"

int main(int argc, char** argv) {
    Ondara::App::AppOptions options;
    std::string error;
    if (!Ondara::App::ParseArguments(argc, argv, options, error)) {
        std::cerr << "ondara: " << error << "\n"
                  << "usage: ondara [--headless --seconds N] [--data-dir DIR]\n";
        return 2;
    }
    Ondara::App::GameApp app(options);
    if (options.headless) return app.RunHeadless(options.seconds);
    return Ondara::App::RunDesktopWindow(app);
}
