#pragma once

#include <functional>

namespace Ondara::Shop::DailyRewards {

// Runs a refresh whenever the player picks another language, until destroyed.
class LanguageListener {
public:
    LanguageListener() = default;
    // A copy (a template's copied view) listens to nothing until it starts itself.
    LanguageListener(const LanguageListener&) {}
    LanguageListener& operator=(const LanguageListener& other) {
        if (this != &other) Stop();
        return *this;
    }
    ~LanguageListener() { Stop(); }

    void Listen(std::function<void()> refresh);
    void Stop();

private:
    int listener = 0;
    bool listening = false;
};

}  // namespace Ondara::Shop::DailyRewards
