#pragma once

#include <filesystem>

namespace Engine {

// Holds a lock file in the data folder for as long as it lives, so that a
// second process on the same folder is refused at start instead of fighting
// over the preferences store. The lock is the kernel's (flock): it ends with
// the process, however that ends, so a crash never leaves a stale lock.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "instance.lock";

    // Throws std::runtime_error with a message for the player when another
    // process holds the folder, or when the folder cannot be written.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace Engine
