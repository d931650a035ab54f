/*
 * Loads, saves, renames and cleans up files in one folder, on a single worker thread and in the
 * order the calls were queued. Each public call by name wraps its work in a packaged task, adds it
 * to _queue under _mutex, and either waits for the future or returns it; an exception thrown on
 * the worker reaches the caller through that future. A save writes a temporary file, flushes it
 * and renames it over the target, so a reader finds either the old content or the new, never a
 * mixture. LoadPath alone reads on the calling thread, outside the queue.
 */
#include "state/saving/FileSaveLoad.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "engine/core/Errors.h"

namespace Zelt::Saving {

namespace fs = std::filesystem;

namespace {

// Takes the error as a value because FileDescriptor::Close returns it that way, when errno may no
// longer hold it.
[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Read errno before anything else can change it.
[[noreturn]] void FailWithErrno(const char* what, const fs::path& path) { Fail(what, path, errno); }

// Runs on the caller's thread before anything is queued, so a bad name throws at once, even from
// the async calls. A slash could lead out of the folder, and a NUL would cut the path short at
// c_str().
void CheckName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        throw Engine::ArgumentError("A save file name must be a single file name: \"" + std::string(name) + "\".");
    }
}

fs::path CheckedFolder(fs::path folder) {
    // With an empty folder the names would resolve against the process's current directory.
    if (folder.empty()) {
        throw Engine::ArgumentError("The persistent data folder must be given.");
    }
    return folder;
}

// Closes the descriptor it holds when it goes out of scope.
class FileDescriptor {
public:
    // Accepts the negative result of a failed open: callers test Get() afterwards, and the
    // destructor then closes nothing.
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
        // Gives up the number before closing, so the destructor cannot close it again after
        // another thread has been handed the same one.
        const int fd = std::exchange(_fd, -1);
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int _fd;
};

// Gives the two refusals that have no errno value of their own a category and a text.
class ReadErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "save file read"; }
    std::string message(int value) const override {
        switch (static_cast<FileSaveLoad::ReadError>(value)) {
        case FileSaveLoad::ReadError::NotARegularFile:
            return "not a regular file (a folder, a device or a pipe)";
        case FileSaveLoad::ReadError::TooLarge:
            return "larger than 16 MB, far more than any save";
        }
        return "unknown read error";
    }
};

[[noreturn]] void Refuse(const fs::path& path, FileSaveLoad::ReadError why) {
    throw fs::filesystem_error("Cannot read the save file", path,
                               std::error_code(static_cast<int>(why), FileSaveLoad::ReadErrorCategory()));
}

// A missing file gives nothing and an empty file gives an empty string; every other failure
// throws.
std::optional<std::string> ReadFile(const fs::path& path) {
    // Non-blocking: opening a pipe for reading would otherwise wait for a writer. Regular files
    // ignore the flag.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) {
        // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist
        // either.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        FailWithErrno("Cannot open the save file", path);
    }
    struct stat status {};
    // Asks the open descriptor, not the path, so the file checked is the one read even if a save
    // replaces the path meanwhile.
    if (::fstat(file.Get(), &status) != 0) {
        FailWithErrno("Cannot read the save file", path);
    }
    if (!S_ISREG(status.st_mode)) {
        Refuse(path, FileSaveLoad::ReadError::NotARegularFile);
    }
    // Checked before the reserve below, so an oversized file is refused without allocating for it.
    if (status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) > FileSaveLoad::MaxFileSize) {
        Refuse(path, FileSaveLoad::ReadError::TooLarge);
    }
    std::string data;
    data.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    while (true) {
        // One read may return less than asked for; only a count of 0 marks the end of the file.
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
        // The file may grow while it is read.
        if (data.size() + static_cast<std::size_t>(count) > FileSaveLoad::MaxFileSize) {
            Refuse(path, FileSaveLoad::ReadError::TooLarge);
        }
        data.append(buffer, static_cast<std::size_t>(count));
    }
    return data;
}

// "<digits>" as a process id, or nothing.
std::optional<pid_t> ProcessId(std::string_view digits) {
    long long value = 0;
    // The digit test keeps out a minus sign, which from_chars would accept. Ten digits fit a long
    // long, so 9999999999 parses and is then refused by the pid_t limit.
    if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string_view::npos ||
        std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc() ||
        value > std::numeric_limits<pid_t>::max()) {
        return std::nullopt;
    }
    return static_cast<pid_t>(value);
}

// The target and the writer's process id of a temporary file name ".<target>.<pid>.<counter>.tmp",
// read from the right, since the target may hold dots and digits itself.
std::optional<std::pair<std::string_view, pid_t>> ParseTemporaryName(std::string_view file) {
    // Traced: ".a.sav.412.7.tmp" loses its suffix, then the counter 7, then the process id 412,
    // which leaves the target "a.sav". The returned view points into the caller's text and lives
    // no longer than it.
    constexpr std::string_view suffix = ".tmp";
    if (!file.starts_with('.') || !file.ends_with(suffix)) {
        return std::nullopt;
    }
    file.remove_suffix(suffix.size());
    const std::size_t counterDot = file.rfind('.');
    if (counterDot == std::string_view::npos || !ProcessId(file.substr(counterDot + 1))) {
        return std::nullopt;
    }
    file = file.substr(0, counterDot);
    const std::size_t pidDot = file.rfind('.');
    // A dot at position 0 is the leading one, so no target is left: ".412.7.tmp" ends here.
    if (pidDot == std::string_view::npos || pidDot == 0) {
        return std::nullopt;
    }
    const std::optional<pid_t> pid = ProcessId(file.substr(pidDot + 1));
    if (!pid) {
        return std::nullopt;
    }
    return std::pair{file.substr(1, pidDot - 1), *pid};
}

// Signal 0 delivers nothing and only tests for the process; EPERM means it exists under another
// user. Ids of 0 and below would address process groups. An id since reused by another program
// counts as running, so its file merely stays.
bool ProcessRuns(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

// A name no other writer uses at the same time, hidden, beside the target: the rename must not
// cross file systems, and two writers of one target must not share a temporary file.
fs::path TemporaryPath(const fs::path& folder, std::string_view name) {
    // Shared by all FileSaveLoad objects of the process: the process id separates processes, the
    // counter separates calls within one.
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
        // A write may take only part of the data: if 4 of 10 bytes go out, the view shrinks to the
        // remaining 6.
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
    // By this point the rename has happened, so a failure thrown from here does not mean the old
    // file is still in place.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0) {
        FailWithErrno("Cannot open the save folder to flush it", folder);
    }
    // EINVAL: the file system cannot flush folders; the rename is as durable as it can make it.
    if (::fsync(directory.Get()) != 0 && errno != EINVAL) {
        FailWithErrno("Cannot flush the save folder", folder);
    }
}

// The order matters: the data is flushed before the rename, or a crash could leave the target name
// on incomplete content, and the folder is flushed after it.
void WriteFileAtomically(const fs::path& folder, std::string_view name, std::string_view data) {
    fs::create_directories(folder); // throws filesystem_error naming the folder
    const fs::path target = folder / name;
    const fs::path temporary = TemporaryPath(folder, name);

    // O_EXCL fails on an existing name instead of writing into it. The open stands outside the try
    // block, so the unlink there only touches a file this call created.
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (file.Get() < 0) {
        FailWithErrno("Cannot create a temporary save file", temporary);
    }
    try {
        WriteAll(file.Get(), data, temporary);
        if (::fsync(file.Get()) != 0) {
            FailWithErrno("Cannot flush the temporary save file", temporary);
        }
        // Closed by hand before the rename, so that a write error reported this late still leaves
        // the old save untouched.
        if (const int error = file.Close(); error != 0) {
            Fail("Cannot close the temporary save file", temporary, error);
        }
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            FailWithErrno("Cannot replace the save file", target);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        // The exception already carries its error code, so what unlink does to errno does not
        // matter.
        throw;
    }
    // Outside the try block, since the temporary name no longer exists after the rename.
    SyncFolder(folder);
}

void RenameWithoutReplacing(const fs::path& folder, std::string_view name, std::string_view newName) {
    const fs::path from = folder / name;
    const fs::path to = folder / newName;
    // With RENAME_NOREPLACE the kernel itself refuses an existing target, leaving no gap between a
    // check and the rename.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        // Some file systems cannot promise it; the caller has chosen a free name anyway.
        if ((errno != EINVAL && errno != ENOSYS) || ::rename(from.c_str(), to.c_str()) != 0) {
            // Saved first, because building the exception may change errno; it belongs to
            // whichever of the two calls failed last.
            const int error = errno;
            throw fs::filesystem_error("Cannot rename the save file", from, to,
                                       std::error_code(error, std::generic_category()));
        }
    }
    SyncFolder(folder);
}

std::vector<std::string> RemoveStale(const fs::path& folder, const std::function<bool(std::string_view)>& isOurs) {
    std::vector<std::string> removed;
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) {
        return removed; // no folder, nothing left behind
    }
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view file = entry->d_name;
        const auto parsed = ParseTemporaryName(file);
        // Files of this process are left alone, since another object here may be writing them.
        // isOurs sees only targets of well-formed names from other processes.
        if (!parsed || parsed->second == self || !isOurs(parsed->first) || ProcessRuns(parsed->second)) {
            continue;
        }
        struct stat status {};
        const fs::path path = folder / file;
        // lstat does not follow links, so a symbolic link is never taken for a regular file. A
        // file that cannot be removed is skipped and not listed.
        if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::unlink(path.c_str()) == 0) {
            removed.emplace_back(file);
        }
    }
    ::closedir(directory);
    return removed;
}

} // namespace

const std::error_category& FileSaveLoad::ReadErrorCategory() {
    // Error categories compare by address, so every error code must refer to this one instance.
    static const ReadErrors category;
    return category;
}

// Not ordered with queued saves and without a name check: the path is used as given.
std::optional<std::string> FileSaveLoad::LoadPath(const std::filesystem::path& path) { return ReadFile(path); }

FileSaveLoad::FileSaveLoad(std::filesystem::path pathApplication)
    : _pathApplication(CheckedFolder(std::move(pathApplication))), _worker(&FileSaveLoad::WorkerLoop, this) {}

FileSaveLoad::~FileSaveLoad() {
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep. The worker empties the queue before it returns, so the join waits until
        // pending saves have been attempted.
        _stopping = true;
    }
    _workAvailable.notify_one();
    _worker.join();
}

std::optional<std::string> FileSaveLoad::Load(std::string_view name) {
    CheckName(name);
    // The caller waits, so the task may read its arguments in place.
    std::packaged_task<std::optional<std::string>()> task([this, name] { return ReadFile(_pathApplication / name); });
    // The future must be taken before the task is moved into the queue.
    std::future<std::optional<std::string>> result = task.get_future();
    // The queue holds tasks without a result, so the typed one is wrapped. Its value or exception
    // goes to the inner future, the one read here.
    Enqueue(std::packaged_task<void()>([task = std::move(task)]() mutable { task(); }));
    return result.get();
}

void FileSaveLoad::Save(std::string_view data, std::string_view name) {
    CheckName(name);
    // Captures views, not copies; they stay valid because the caller is blocked in get() until the
    // task has run.
    std::packaged_task<void()> task([this, data, name] { WriteFileAtomically(_pathApplication, name, data); });
    std::future<void> result = task.get_future();
    Enqueue(std::move(task));
    result.get();
}

void FileSaveLoad::Rename(std::string_view name, std::string_view newName) {
    CheckName(name);
    CheckName(newName);
    std::packaged_task<void()> task([this, name, newName] { RenameWithoutReplacing(_pathApplication, name, newName); });
    std::future<void> result = task.get_future();
    Enqueue(std::move(task));
    result.get();
}

std::vector<std::string> FileSaveLoad::RemoveStaleTemporaryFiles(const std::function<bool(std::string_view)>& isOurs) {
    // isOurs runs on the worker thread while the caller waits. It must not call a blocking method
    // of this object, which would wait for the very worker it occupies.
    std::packaged_task<std::vector<std::string>()> task(
        [this, &isOurs] { return RemoveStale(_pathApplication, isOurs); });
    std::future<std::vector<std::string>> result = task.get_future();
    Enqueue(std::packaged_task<void()>([task = std::move(task)]() mutable { task(); }));
    return result.get();
}

std::future<std::optional<std::string>> FileSaveLoad::LoadAsync(std::string name) {
    CheckName(name);
    // Owns its name, because the caller may have returned before the worker gets to it.
    std::packaged_task<std::optional<std::string>()> task(
        [this, name = std::move(name)] { return ReadFile(_pathApplication / name); });
    std::future<std::optional<std::string>> result = task.get_future();
    Enqueue(std::packaged_task<void()>([task = std::move(task)]() mutable { task(); }));
    return result;
}

std::future<void> FileSaveLoad::SaveAsync(std::string data, std::string name) {
    CheckName(name);
    // Owns both texts for the same reason. Dropping the returned future neither cancels the save
    // nor waits for it, but a failure then goes unnoticed.
    std::packaged_task<void()> task(
        [this, data = std::move(data), name = std::move(name)] { WriteFileAtomically(_pathApplication, name, data); });
    std::future<void> result = task.get_future();
    Enqueue(std::move(task));
    return result;
}

void FileSaveLoad::WaitForPendingWrites() {
    std::unique_lock lock(_mutex);
    // Both tests are needed: a running task has already left the queue. Queued loads and renames
    // are waited for too.
    _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
}

void FileSaveLoad::HoldWorkerUntilQueued(std::size_t count) {
    std::lock_guard lock(_mutex);
    // With a count of 3, two queued tasks wait and the third sets the worker going. Destruction
    // overrides the hold.
    _holdUntilQueued = count;
}

void FileSaveLoad::ReleaseWorker() {
    {
        std::lock_guard lock(_mutex);
        _holdUntilQueued = 0;
    }
    _workAvailable.notify_one();
}

void FileSaveLoad::Enqueue(std::packaged_task<void()> task) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(task));
    }
    // Notified after unlocking, so the woken worker does not run straight into a held mutex. The
    // worker is the only thread waiting on this condition.
    _workAvailable.notify_one();
}

void FileSaveLoad::WorkerLoop() {
    std::unique_lock lock(_mutex);
    while (true) {
        _workAvailable.wait(lock,
                            [this] { return _stopping || (!_queue.empty() && _queue.size() >= _holdUntilQueued); });
        if (_queue.empty()) {
            return; // stopping, and nothing is left to do
        }
        std::packaged_task<void()> task = std::move(_queue.front());
        _queue.pop_front();
        _holdUntilQueued = 0; // a hold is for one start
        // Set under the same lock as the pop, so WaitForPendingWrites cannot see an empty queue
        // and an idle worker while a task is still to run.
        _busy = true;
        // File work runs unlocked, so other threads can queue more meanwhile.
        lock.unlock();
        task(); // a packaged task keeps its exception for its future
        lock.lock();
        _busy = false;
        if (_queue.empty()) {
            // Several threads may be waiting for the queue to drain, so all are woken.
            _idle.notify_all();
        }
    }
}

} // namespace Zelt::Saving
