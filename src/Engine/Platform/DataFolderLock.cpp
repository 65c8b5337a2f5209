/*
 * Opens or creates the lock file in the folder, then takes an exclusive lock on it without
 * waiting. Each failure becomes an exception whose message names the folder.
 */
#include "Engine/Platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);  // a failure shows up as the open's error
    const std::filesystem::path file = folder / FILE_NAME;
    // Close-on-exec keeps a program started from this process from inheriting the descriptor,
    // which would hold the lock after the game has ended.
    descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        throw std::runtime_error("The data folder " + folder.string() + " cannot be written (" + std::strerror(errno) +
                                 "); the game needs a folder it can save in (--data-dir)");
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved because close may overwrite it, and the descriptor is closed here because
        // a constructor that throws runs no destructor.
        const int error = errno;
        ::close(descriptor);
        descriptor = -1;
        if (error == EWOULDBLOCK) {
            throw std::runtime_error("Another game is already running on the data folder " + folder.string() +
                                     "; close it first, or give this one its own folder (--data-dir)");
        }
        throw std::runtime_error("The data folder " + folder.string() + " cannot be locked (" + std::strerror(error) + ")");
    }
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace Engine
