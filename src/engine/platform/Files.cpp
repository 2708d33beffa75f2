/*
 * Reads and replaces files whole, handing failures back as error codes. ReadInto does the reading
 * for ReadFile, on which ReadSavedFile builds: it moves a file it cannot use out of the way
 * through SetFileAside, so that a later save does not overwrite it. WriteFile fills a temporary
 * file through WriteNewFile and renames it over the target only once its bytes are flushed. The
 * constructor of TemporaryFolder throws instead, having no result to return.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

#include "engine/base/Log.h"

namespace lodestep {

namespace fs = std::filesystem;

namespace {

constexpr size_t kReadBlock = 64 * 1024;

// Owns one open file descriptor and closes it on every way out. It cannot be copied, as two owners
// would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_Descriptor(descriptor) {}
    ~Descriptor() {
        if (IsOpen()) {
            close(m_Descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return m_Descriptor >= 0; }
    int Get() const { return m_Descriptor; }

private:
    int m_Descriptor;
};

// Call it straight after the failing call, before another one overwrites errno. In a return
// statement it runs before the Descriptor closes its file, so that close cannot change the answer.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code TooLarge() {
    return std::make_error_code(std::errc::file_too_large);
}

// Applies the limit twice: to the size the system reports, before memory is reserved, and to what
// was really read. A file of exactly `largest` bytes passes. After a failure `bytes` may hold a
// part, which ReadFile drops.
std::error_code ReadInto(const fs::path& path, std::string& bytes, size_t largest) {
    // Non-blocking, so that opening a pipe by mistake cannot hang the frame.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0) {
        return LastError();
    }
    // A folder can be opened for reading too, so the kind is checked before the first read.
    if (!S_ISREG(status.st_mode)) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    if (static_cast<uintmax_t>(status.st_size) > largest) {
        return TooLarge();
    }
    bytes.reserve(static_cast<size_t>(status.st_size));
    std::array<char, kReadBlock> block;
    // Ends at a count of zero, the end of the file, and not at the size seen earlier. A read that
    // a signal interrupted is tried again.
    while (const ssize_t count = read(file.Get(), block.data(), block.size())) {
        if (count > 0) {
            bytes.append(block.data(), static_cast<size_t>(count));
            if (bytes.size() > largest) {
                return TooLarge();  // It grew while it was read.
            }
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return {};
}

std::error_code WriteNewFile(const fs::path& path, std::string_view bytes, FileAccess access) {
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    unlink(path.c_str());  // A leftover would keep its old permissions.
    // O_EXCL insists on making the file anew, so it gets `mode`, less the process's umask.
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file.IsOpen()) {
        return LastError();
    }
    while (!bytes.empty()) {
        const ssize_t count = write(file.Get(), bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(static_cast<size_t>(count));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    // Flushed before WriteFile renames it, or a crash could leave the target's name on missing
    // contents.
    return fsync(file.Get()) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::error_code* error, size_t largest) {
    std::string bytes;
    const std::error_code failure = ReadInto(path, bytes, largest);
    if (error) {
        *error = failure;
    }
    if (failure) {
        return std::nullopt;
    }
    return bytes;
}

// 3145728 is 3 times 1048576 and gives "3 MiB"; 3145729 gives "3145729 bytes".
std::string DescribeSize(uintmax_t bytes) {
    constexpr int kMebibyte = 20;
    return bytes % (uintmax_t{1} << kMebibyte) == 0 ? fmt::format("{} MiB", bytes >> kMebibyte)
                                                    : fmt::format("{} bytes", bytes);
}

std::optional<std::string> ReadSavedFile(const fs::path& path, size_t largest,
                                         std::optional<fs::path>* setAside) {
    std::error_code error;
    std::optional<std::string> bytes = ReadFile(path, &error, largest);
    std::optional<fs::path> target;
    // A missing file is normal, as on a first start, and is neither moved nor logged.
    if (error == std::errc::file_too_large) {
        std::error_code ignored;
        target =
            SetFileAside(path, fmt::format("it holds {} bytes, more than the {} it may",
                                           fs::file_size(path, ignored), DescribeSize(largest)));
    } else if (error && error != std::errc::no_such_file_or_directory) {
        target = SetFileAside(path, error.message());
    }
    if (setAside) {
        *setAside = std::move(target);
    }
    return bytes;
}

std::optional<fs::path> SetFileAside(const fs::path& path, std::string_view why) {
    std::error_code error;
    std::string target = path.string() + ".corrupt";
    // A rename would replace an existing target, so a free name is sought first: with
    // "a.json.corrupt" taken, "a.json.corrupt2" is next.
    for (int number = 2; fs::exists(target, error); ++number) {
        target = path.string() + ".corrupt" + std::to_string(number);
    }
    fs::rename(path, target, error);
    if (error) {
        Log::Error("{} is unreadable ({}) and cannot be moved: {}", path.string(), why,
                   error.message());
        return std::nullopt;
    }
    Log::Warning("{} is unreadable ({}) and was moved to {}", path.string(), why, target);
    return target;
}

std::error_code WriteFile(const fs::path& path, std::string_view bytes, FileAccess access) {
    std::error_code error;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), error);
        if (error) {
            return error;
        }
    }
    // In the target's own folder, since a rename works only within one file system; the process id
    // keeps two running games apart.
    const fs::path temporary = path.string() + "." + std::to_string(getpid()) + ".tmp";
    error = WriteNewFile(temporary, bytes, access);
    if (!error) {
        fs::rename(temporary, path, error);
    }
    if (error) {
        unlink(temporary.c_str());
    }
    return error;
}

bool StaysInsideFolder(std::string_view relativePath) {
    // System calls would stop at a NUL and see a shorter path than the one checked here.
    if (relativePath.find('\0') != std::string_view::npos) {
        return false;
    }
    const fs::path path(relativePath);
    // Whole parts are compared: "a..b" passes, "/a" fails, and "a/../b" fails although it ends up
    // inside.
    return !path.has_root_path() && std::find(path.begin(), path.end(), "..") == path.end();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "lodestep-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(LastError(), "cannot create " + pattern);
    }
    m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

}  // namespace lodestep
