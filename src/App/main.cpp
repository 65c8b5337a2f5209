/*
 * Parses the command line, constructs the game and runs it, either headless for the given number
 * of seconds or in a desktop window. Exit code 2 means bad arguments and 1 a game that could not
 * be constructed.
 */
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "App/GameApp.h"
#include "App/QuitSignals.h"
#include "Engine/Platform/Log.h"
#include "App/DesktopWindow.h"

int main(int argc, char** argv) {
    Ondara::App::AppOptions options;
    std::string error;
    if (!Ondara::App::ParseArguments(argc, argv, options, error)) {
        std::cerr << "ondara: " << error << "\n"
                  << "usage: ondara [--headless --seconds N [--at SECONDS:ACTION]...] [--data-dir DIR] [--backend URL]"
                     " [--remote-config FILE] [--notification REWARD]\n";
        return 2;
    }
    // Installed ahead of the construction below, so the handling is in place while the game loads.
    if (options.headless) Ondara::App::QuitSignals::Install();
    std::unique_ptr<Ondara::App::GameApp> app;
    try {
        app = std::make_unique<Ondara::App::GameApp>(options);
    } catch (const std::exception& failure) {
        // A save the game cannot keep (a data folder it cannot write, another game on it).
        Engine::Log::Error(std::string("[Ondara] ") + failure.what());
        return 1;
    }
    if (options.headless) return app->RunHeadless(options.seconds);
    return Ondara::App::RunDesktopWindow(*app);
}
