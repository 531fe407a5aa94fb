#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

/// The bytes of a file from outside (a level, a picture, a script), or the reason there are none.
struct FileBytes {
    std::string bytes;
    std::string error;  // why there are none, without the file's name; empty when read

    explicit operator bool() const { return error.empty(); }
};

/// Reads path if it is a regular file of at most maxBytes. A FIFO, a device or a folder is refused
/// rather than read: the file is opened without blocking and looked at before a byte is read, so
/// nothing put in a file's place can hold the game up or feed it for ever.
FileBytes ReadRegularFile(const std::filesystem::path& path, size_t maxBytes);

}  // namespace engine
