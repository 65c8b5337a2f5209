/*
 * Builds a clip from a resource name and measures WAV files by walking their chunks. The length is
 * the data size divided by the byte rate, so no samples are decoded: 352800 bytes at 176400 bytes
 * per second give 2 seconds.
 */
#include "Engine/Audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>

#include "Engine/Platform/Resources.h"

namespace Engine {

namespace {

constexpr const char* SOUND_EXTENSIONS[] = {".wav", ".ogg"};

// WAV stores numbers low byte first, whatever the machine's order: bytes 44 AC 00 00 give
// 0x0000AC44, which is 44100.
std::uint32_t Little32(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

float AudioClip::WavLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return 0;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) return 0;
    std::uint32_t byteRate = 0;
    // Walk the chunks: "fmt " gives the byte rate, "data" the size.
    for (int guard = 0; guard < 64; ++guard) {
        // At most 64 chunks are looked at; a file whose data chunk comes later yields 0.
        std::array<unsigned char, 8> header{};
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return 0;
        const std::uint32_t size = Little32(header.data() + 4);
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> format{};
            if (size < format.size() || !in.read(reinterpret_cast<char*>(format.data()), format.size())) return 0;
            byteRate = Little32(format.data() + 8);
            // Sixteen bytes are already read, and an odd-sized chunk is followed by a pad byte:
            // size 18 skips 2 more.
            in.seekg(static_cast<std::streamoff>(size - format.size() + (size & 1)), std::ios::cur);
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            // Without an earlier "fmt " chunk the rate is still 0, so the test also guards the
            // division.
            return byteRate > 0 ? static_cast<float>(static_cast<double>(size) / byteRate) : 0;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return 0;
}

AudioClip AudioClip::Load(const std::string& name) {
    AudioClip clip{name, 0};
    const std::optional<std::filesystem::path> file = Resources::FindFile(Resources::DefaultRoots(), name, SOUND_EXTENSIONS);
    // An .ogg is found but not measured, so its length stays 0.
    if (file && file->extension() == ".wav") clip.length = WavLength(*file);
    return clip;
}

}  // namespace Engine
