#pragma once

#include <functional>

namespace Ondara::Shop::DailyRewards {

// Runs a refresh whenever the player picks another language, until destroyed.
class LanguageListener {
public:
    LanguageListener() = default;
    LanguageListener(const LanguageListener&) = delete;
    LanguageListener& operator=(const LanguageListener&) = delete;
    ~LanguageListener() { Stop(); }

    void Listen(std::function<void()> refresh);
    void Stop();

private:
    int listener = 0;
    bool listening = false;
};

}  // namespace Ondara::Shop::DailyRewards
