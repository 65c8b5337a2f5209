// Writes the game's small generated sound clips as 16-bit mono WAV files.
// Build and run from the repository root:
//   g++ -std=c++20 -O2 scripts/make-sounds.cpp -o /tmp/make-sounds && /tmp/make-sounds resources/Ondara/Sounds
// The output is deterministic, so the committed files can be made again byte for byte.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double TAU = 2 * std::numbers::pi;

struct Clip {
    int rate;
    std::vector<double> samples;  // -1..1
};

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, const Clip& clip) {
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);                                      // format chunk size
    PutLittleEndian(out, 1, 2);                                       // PCM
    PutLittleEndian(out, 1, 2);                                       // mono
    PutLittleEndian(out, static_cast<std::uint32_t>(clip.rate), 4);   // sample rate
    PutLittleEndian(out, static_cast<std::uint32_t>(clip.rate) * 2, 4);  // bytes per second
    PutLittleEndian(out, 2, 2);                                       // block align
    PutLittleEndian(out, 16, 2);                                      // bits per sample
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (double sample : clip.samples) {
        const double clamped = std::fmax(-1.0, std::fmin(1.0, sample));
        PutLittleEndian(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(std::lround(clamped * 32000))), 2);
    }
    return out.good();
}

// A clip of `seconds`, each sample given by time.
Clip Make(int rate, double seconds, const std::function<double(double)>& at) {
    Clip clip{rate, {}};
    const int count = static_cast<int>(std::lround(rate * seconds));
    for (int i = 0; i < count; ++i) clip.samples.push_back(at(static_cast<double>(i) / rate));
    return clip;
}

// Quick attack, exponential decay, and a short fade so the clip ends at silence.
double Envelope(double t, double length, double attack, double decay) {
    if (t < 0 || t >= length) return 0;
    const double rise = std::fmin(1.0, t / attack);
    const double fade = std::fmin(1.0, (length - t) / 0.01);
    return rise * std::exp(-t / decay) * fade;
}

// A sine with a little of its octave, which reads as a soft bell.
double Tone(double frequency, double t) { return std::sin(TAU * frequency * t) + 0.3 * std::sin(TAU * 2 * frequency * t); }

// A glide whose phase is the integral of a linearly changing frequency.
double Glide(double from, double to, double length, double t) {
    return std::sin(TAU * (from * t + (to - from) * t * t / (2 * length)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    constexpr int RATE = 22050;

    std::uint32_t noise = 12345;
    const Clip click = Make(RATE, 0.04, [&](double t) {
        noise = noise * 1664525u + 1013904223u;
        const double hiss = (static_cast<double>(noise >> 8) / (1 << 24) - 0.5) * 0.3;
        return 0.6 * Envelope(t, 0.04, 0.001, 0.008) * (std::sin(TAU * 1800 * t) + hiss);
    });
    const Clip forward = Make(RATE, 0.2, [](double t) { return 0.45 * Envelope(t, 0.2, 0.005, 0.09) * Glide(420, 940, 0.2, t); });
    const Clip back = Make(RATE, 0.2, [](double t) { return 0.45 * Envelope(t, 0.2, 0.005, 0.09) * Glide(940, 420, 0.2, t); });
    const Clip build = Make(RATE, 0.45, [](double t) {
        const double thump = Envelope(t, 0.12, 0.002, 0.035) * Glide(180, 70, 0.12, t);
        const double ding = Envelope(t - 0.08, 0.37, 0.003, 0.12) * Tone(660, t - 0.08);
        const double dong = Envelope(t - 0.17, 0.28, 0.003, 0.1) * Tone(990, t - 0.17);
        return 0.5 * thump + 0.22 * ding + 0.2 * dong;
    });
    // Two seconds of a C major arpeggio at 120 beats a minute; every note dies
    // away within its beat, so the loop joins without a click.
    constexpr int MUSIC_RATE = 11025;
    const double notes[4] = {261.63, 329.63, 392.00, 329.63};
    const Clip music = Make(MUSIC_RATE, 2.0, [&](double t) {
        const int beat = static_cast<int>(t / 0.5);
        const double local = t - beat * 0.5;
        const double bass = 0.12 * std::sin(TAU * 130.81 * t) * (0.6 + 0.4 * std::cos(TAU * t / 2));
        return 0.3 * Envelope(local, 0.5, 0.01, 0.18) * Tone(notes[beat % 4], local) + bass * Envelope(t, 2.0, 0.05, 100);
    });

    std::vector<std::pair<std::string, Clip>> clips = {
        {"click", click}, {"sceneforward1", forward}, {"sceneback1", back}, {"buildhouse", build}, {"music", music}};
    // The other effects are short bells, each on a note of its own along a pentatonic scale.
    const char* const bells[] = {"firstopening", "lowfunds", "news1", "award", "boost", "astrocreate", "astrodeny",
                                 "santa", "rocketdeparture2", "rocketlandingtrimmed", "rocketslowdown", "rocketdoor",
                                 "researchdo", "fullscreenactivate", "wheeloffortunetick", "vortex", "silocollect",
                                 "silobuy", "rewardopening", "rewardcoming", "newconstruct", "meteorfall", "lasershot",
                                 "buycar", "bulletastro", "dailyreward"};
    const double scale[5] = {1.0, 9.0 / 8, 5.0 / 4, 3.0 / 2, 5.0 / 3};
    for (std::size_t i = 0; i < std::size(bells); ++i) {
        const double frequency = 330.0 * scale[i % 5] * (1 << (i / 5 % 3));
        clips.emplace_back(bells[i], Make(RATE, 0.25, [frequency](double t) {
                               return 0.35 * Envelope(t, 0.25, 0.004, 0.08) * Tone(frequency, t);
                           }));
    }
    // Each vehicle honks in its own pitch, lower for the bigger ones: two short
    // beeps of a square-ish tone.
    for (int vehicle = 1; vehicle <= 10; ++vehicle) {
        const double frequency = 520.0 - 28.0 * (vehicle - 1);
        clips.emplace_back("car" + std::to_string(vehicle), Make(RATE, 0.3, [frequency](double t) {
                               const double beep = Envelope(t, 0.12, 0.004, 0.2) + Envelope(t - 0.16, 0.14, 0.004, 0.2);
                               const double tone = std::sin(TAU * frequency * t) + 0.35 * std::sin(TAU * 3 * frequency * t);
                               return 0.3 * beep * tone;
                           }));
    }
    for (const auto& [name, clipValue] : clips) {
        const Clip* clip = &clipValue;
        const std::string path = folder + "/" + name + ".wav";
        if (!WriteWav(path, *clip)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %zu bytes\n", path.c_str(), 44 + clip->samples.size() * 2);
    }
    return 0;
}
