#include "state/saving/FileSaveLoad.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/core/Errors.h"

namespace Zelt::Saving {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Read errno before anything else can change it.
[[noreturn]] void FailWithErrno(const char* what, const fs::path& path) {
    Fail(what, path, errno);
}

void CheckName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        throw Engine::ArgumentError("A save file name must be a single file name: \"" + std::string(name) +
                                    "\".");
    }
}

fs::path CheckedFolder(fs::path folder) {
    if (folder.empty()) {
        throw Engine::ArgumentError("The persistent data folder must be given.");
    }
    return folder;
}

// Closes the descriptor it holds when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return _fd; }
    // Closes now and reports the error: on some file systems a failed write shows only here.
    int Close() {
        const int fd = std::exchange(_fd, -1);
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int _fd;
};

std::optional<std::string> ReadFile(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        FailWithErrno("Cannot open the save file", path);
    }
    struct stat status {};
    std::string data;
    if (::fstat(file.Get(), &status) == 0 && status.st_size > 0) {
        data.reserve(static_cast<std::size_t>(status.st_size));
    }
    char buffer[65536];
    while (true) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            FailWithErrno("Cannot read the save file", path);
        }
        if (count == 0) {
            break;
        }
        data.append(buffer, static_cast<std::size_t>(count));
    }
    return data;
}

// A name no other writer uses at the same time, hidden, beside the target: the rename must not
// cross file systems, and two writers of one target must not share a temporary file.
fs::path TemporaryPath(const fs::path& folder, std::string_view name) {
    static std::atomic<unsigned long long> counter{0};
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "." + std::string at -O3.
    std::string file(".");
    file.append(name);
    file.append(".").append(std::to_string(::getpid()));
    file.append(".").append(std::to_string(counter.fetch_add(1))).append(".tmp");
    return folder / file;
}

void WriteAll(int fd, std::string_view data, const fs::path& path) {
    while (!data.empty()) {
        const ssize_t count = ::write(fd, data.data(), data.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            FailWithErrno("Cannot write the temporary save file", path);
        }
        data.remove_prefix(static_cast<std::size_t>(count));
    }
}

// Makes the rename itself durable: without it a crash can bring back the old directory entry.
void SyncFolder(const fs::path& folder) {
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0) {
        FailWithErrno("Cannot open the save folder to flush it", folder);
    }
    // EINVAL: the file system cannot flush folders; the rename is as durable as it can make it.
    if (::fsync(directory.Get()) != 0 && errno != EINVAL) {
        FailWithErrno("Cannot flush the save folder", folder);
    }
}

void WriteFileAtomically(const fs::path& folder, std::string_view name, std::string_view data) {
    fs::create_directories(folder); // throws filesystem_error naming the folder
    const fs::path target = folder / name;
    const fs::path temporary = TemporaryPath(folder, name);

    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (file.Get() < 0) {
        FailWithErrno("Cannot create a temporary save file", temporary);
    }
    try {
        WriteAll(file.Get(), data, temporary);
        if (::fsync(file.Get()) != 0) {
            FailWithErrno("Cannot flush the temporary save file", temporary);
        }
        if (const int error = file.Close(); error != 0) {
            Fail("Cannot close the temporary save file", temporary, error);
        }
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            FailWithErrno("Cannot replace the save file", target);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}

} // namespace

FileSaveLoad::FileSaveLoad(std::filesystem::path pathApplication)
    : _pathApplication(CheckedFolder(std::move(pathApplication))), _worker(&FileSaveLoad::WorkerLoop, this) {}

FileSaveLoad::~FileSaveLoad() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _workAvailable.notify_one();
    _worker.join();
}

std::optional<std::string> FileSaveLoad::Load(std::string_view name) {
    CheckName(name);
    // The caller waits, so the task may read its arguments in place.
    std::packaged_task<std::optional<std::string>()> task(
        [this, name] { return ReadFile(_pathApplication / name); });
    std::future<std::optional<std::string>> result = task.get_future();
    Enqueue(std::packaged_task<void()>([task = std::move(task)]() mutable { task(); }));
    return result.get();
}

void FileSaveLoad::Save(std::string_view data, std::string_view name) {
    CheckName(name);
    std::packaged_task<void()> task(
        [this, data, name] { WriteFileAtomically(_pathApplication, name, data); });
    std::future<void> result = task.get_future();
    Enqueue(std::move(task));
    result.get();
}

std::future<std::optional<std::string>> FileSaveLoad::LoadAsync(std::string name) {
    CheckName(name);
    std::packaged_task<std::optional<std::string>()> task(
        [this, name = std::move(name)] { return ReadFile(_pathApplication / name); });
    std::future<std::optional<std::string>> result = task.get_future();
    Enqueue(std::packaged_task<void()>([task = std::move(task)]() mutable { task(); }));
    return result;
}

std::future<void> FileSaveLoad::SaveAsync(std::string data, std::string name) {
    CheckName(name);
    std::packaged_task<void()> task([this, data = std::move(data), name = std::move(name)] {
        WriteFileAtomically(_pathApplication, name, data);
    });
    std::future<void> result = task.get_future();
    Enqueue(std::move(task));
    return result;
}

void FileSaveLoad::WaitForPendingWrites() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
}

void FileSaveLoad::Enqueue(std::packaged_task<void()> task) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(task));
    }
    _workAvailable.notify_one();
}

void FileSaveLoad::WorkerLoop() {
    std::unique_lock lock(_mutex);
    while (true) {
        _workAvailable.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) {
            return; // stopping, and nothing is left to do
        }
        std::packaged_task<void()> task = std::move(_queue.front());
        _queue.pop_front();
        _busy = true;
        lock.unlock();
        task(); // a packaged task keeps its exception for its future
        lock.lock();
        _busy = false;
        if (_queue.empty()) {
            _idle.notify_all();
        }
    }
}

} // namespace Zelt::Saving
