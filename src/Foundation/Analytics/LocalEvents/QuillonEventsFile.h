#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Serialization/NrbfReader.h"
#include "Foundation/Analytics/LocalEvents/LocalGameEvent.h"

namespace Ondara::Analytics {

// The occurrence log's file: the list written in the platform's binary object
// format, as the phone build's serializer writes it, so either side reads the
// other's file.
class QuillonEventsFile {
public:
    // The assembly the game's classes belong to on the phone.
    static constexpr const char* LIBRARY_NAME = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr const char* EVENT_CLASS = "Ondara.Analytics.LocalGameEvent";
    static constexpr const char* EVENT_TYPE_CLASS = "Ondara.Analytics.LocalGameEventType";
    static constexpr const char* BROKEN_SUFFIX = ".broken-";

    // The log is small (a few dozen entries); a file asking for more than this is not one.
    static Engine::Nrbf::ReadLimits Limits();

    static std::string Encode(const LocalGameEventList& list);
    // The list in a stream; throws Engine::Nrbf::FormatError when the stream is
    // damaged or holds anything but a list of entries (classes and members are
    // matched by name, whatever library the stream names).
    static LocalGameEventList Decode(std::string_view bytes);

    // Writes the whole list, creating or replacing the file; the old file stays
    // whole until the new one is complete. Throws std::runtime_error on failure.
    static void Save(const std::filesystem::path& path, const LocalGameEventList& list);
    // The list in the file; an empty list when there is none. A file that cannot
    // be read as a list is logged and moved aside to "<name>.broken-N" (the first
    // free N), and the list starts empty.
    static LocalGameEventList Load(const std::filesystem::path& path);
};

}  // namespace Ondara::Analytics
