#pragma once

#include <string>
#include <vector>

namespace Testing {

// Command lines the game must refuse with exit code 2. A --data-dir added
// after any of them keeps it bad.
inline std::vector<std::vector<std::string>> BadCommandLines() {
    return {{"--seconds"},           {"--seconds", "soon"},     {"--seconds", "-1"},       {"--seconds", "nan"},
            {"--seconds", "inf"},    {"--seconds", "1e18"},     {"--seconds", "31536001"}, {"--seconds", "0x10"},
            {"--data-dir", ""},      {"--fullscreen"},          {"-h"},                    {"seconds"},
            {"--headless=yes"},      {"--backend"},             {"--backend", "http://backend.example.org"},
            {"--backend", "ftp://127.0.0.1"}, {"--backend", "http://127.0.0.1:1@ondara.invalid:9/"},
            {"--at", "3:tap:Button"},  {"--headless", "--at", "3"},
            {"--headless", "--at", "x:hold"},  {"--headless", "--at", "3:away:-5"}, {"--headless", "--at", "3:tap:"},
            {"--headless", "--at", "3:jump"}, {"--remote-config"},          {"--remote-config", ""}};
}

}  // namespace Testing
