/*
 * Writes straight into the target file, looping over partial writes, then syncs and closes it, and
 * carries the first error text through to the end so the descriptor is closed whatever failed.
 */
#include "platform/WholeFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string reason() { return std::strerror(errno); }

}  // namespace

std::optional<std::string> writeWholeFile(const std::filesystem::path& file,
                                          std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return reason();
    std::optional<std::string> failed;
    // If 10 bytes are given and the first write takes 4, the next call offers the remaining 6.
    // Empty input skips the loop and leaves an empty file.
    for (std::size_t done = 0; done < bytes.size() && !failed;) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            failed = wrote < 0 ? reason() : "nothing more could be written";
        } else {
            done += static_cast<std::size_t>(wrote);
        }
    }
    // A regular file's data may only meet a full disk when it is flushed; a device has no sync.
    struct stat kind {};
    const bool regular = ::fstat(fd, &kind) == 0 && S_ISREG(kind.st_mode);
    if (!failed && regular && ::fsync(fd) != 0) failed = reason();
    if (::close(fd) != 0 && !failed) failed = reason();
    // Only a regular file is removed, so a failed write to a device leaves its node in place.
    if (failed && regular) ::unlink(file.c_str());
    return failed;
}
