/*
 * Turns a path into either the file's bytes or a reason in words, never both. One descriptor
 * serves the opening, the checks and the reading, so the type and size that were checked belong to
 * the very file that is read.
 */
#include "engine/platform/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string Kind(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

FileBytes ReadRegularFile(const std::filesystem::path& path, size_t maxBytes) {
    FileBytes result;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.error =
            errno == ENOENT ? "no such file" : std::string("cannot be opened: ") + std::strerror(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = std::string("cannot be looked at: ") + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        result.error = "it is " + Kind(info.st_mode) + ", not a file";
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        result.error = "it is " + std::to_string(info.st_size) + " bytes, more than the " +
                       std::to_string(maxBytes) + " it may hold";
    } else {
        // An empty file gets size 0 here, skips the loop and counts as read: no bytes and no
        // error.
        result.bytes.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        // A file that grows while it is read is cut at the size it had; one that shrinks ends early.
        while (done < result.bytes.size()) {
            // read may return less than was asked for, so each pass goes on at done: 10 bytes
            // arriving as 6 and then 4 take two passes.
            const ssize_t got = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
            // A signal interrupted the call before any data came, so nothing is lost by asking
            // again.
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                result.error = std::string("cannot be read: ") + std::strerror(errno);
                break;
            }
            if (got == 0) break;
            done += static_cast<size_t>(got);
        }
        result.bytes.resize(done);
    }
    ::close(fd);
    // A read that fails midway must not hand over the part it already has.
    if (!result.error.empty()) result.bytes.clear();
    return result;
}

}  // namespace engine
