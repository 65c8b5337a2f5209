/*
 * Looks a resource name up on disk, root by root, so an earlier root wins whatever the extension:
 * with roots a, b and extensions .wav, .ogg, a/x.ogg is found before b/x.wav.
 */
#include "Engine/Sdl/ResourceFiles.h"

#include <system_error>

#include "Engine/Platform/Resources.h"

namespace Engine::Sdl {

std::optional<std::filesystem::path> FindResourceFile(const std::vector<std::filesystem::path>& roots,
                                                      const std::string& name,
                                                      std::initializer_list<const char*> extensions) {
    if (!Resources::IsSafePath(name)) return std::nullopt;
    for (const auto& root : roots) {
        for (const char* extension : extensions) {
            std::filesystem::path file = root / (name + extension);
            std::error_code error;
            // The error_code overload reports failure without throwing, so an unreadable path is
            // merely passed over.
            if (std::filesystem::is_regular_file(file, error)) return file;
        }
    }
    return std::nullopt;
}

}  // namespace Engine::Sdl
