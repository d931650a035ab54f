#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace Zelt::Saving {

// Whole-file text access inside the persistent data folder (path = folder / name; a name is one
// file name, without folders).
//
// Every operation, synchronous or not, runs on one background worker in the order of the calls,
// so operations on one instance never overlap: a SaveAsync followed by a Save of the same name
// always ends with the Save's text, and a Load sees every write asked for before it. The
// synchronous calls wait for their turn. Two instances order nothing between them.
//
// Writes are atomic: the text goes to a temporary file in the same folder
// (".<name>.<process id>.<counter>.tmp"), is flushed to the disk, and is then renamed over the
// target, so a crash leaves either the old or the new file, never a torn one. A failed write
// throws std::filesystem::filesystem_error naming the path.
//
// Reads take regular files only, of at most MaxFileSize bytes, and never wait: a pipe, a device
// or a folder at the path, or a file too large to be a save, fails the read with an error of
// ReadErrorCategory() instead of hanging or filling the memory.
class FileSaveLoad {
public:
    // A save is a few kilobytes; this is far more than any save, and little enough to hold.
    static constexpr std::size_t MaxFileSize = 16u * 1024u * 1024u;

    // Why a read refused a file.
    enum class ReadError { NotARegularFile = 1, TooLarge };
    static const std::error_category& ReadErrorCategory();

    explicit FileSaveLoad(std::filesystem::path pathApplication);
    // Finishes every operation still queued, then stops the worker.
    ~FileSaveLoad();
    FileSaveLoad(const FileSaveLoad&) = delete;
    FileSaveLoad& operator=(const FileSaveLoad&) = delete;
    FileSaveLoad(FileSaveLoad&&) = delete;
    FileSaveLoad& operator=(FileSaveLoad&&) = delete;

    const std::filesystem::path& PathApplication() const { return _pathApplication; }

    // The whole file, byte for byte; nothing when it does not exist. Throws
    // std::filesystem::filesystem_error when the file exists but cannot be read.
    std::optional<std::string> Load(std::string_view name);
    // The same rules for a file at any path, read at once on the calling thread (for tools).
    static std::optional<std::string> LoadPath(const std::filesystem::path& path);
    // Creates the folder if it is missing, then creates or replaces the file with the text,
    // written as it is (UTF-8 without byte-order mark).
    void Save(std::string_view data, std::string_view name);
    // Renames a file of the folder to a name that must be free (the rename never replaces a file
    // where the system can promise that). For a file that cannot be read, and so not copied.
    void Rename(std::string_view name, std::string_view newName);
    // Removes the temporary files that writes of other, ended processes left behind when they
    // were killed between creating the file and renaming it; only files of exactly the temporary
    // form whose target name `isOurs` accepts, never those of this process or of a process that
    // still runs. Returns the names removed.
    std::vector<std::string> RemoveStaleTemporaryFiles(const std::function<bool(std::string_view)>& isOurs);

    // The same, queued behind everything asked for before. The future holds the result or the
    // error; a write whose future is dropped unread fails silently, so keep it and look.
    [[nodiscard]] std::future<std::optional<std::string>> LoadAsync(std::string name);
    [[nodiscard]] std::future<void> SaveAsync(std::string data, std::string name);

    // Returns once everything queued so far has finished (for shutdown and tests). Errors stay in
    // the operations' futures.
    void WaitForPendingWrites();

    // For tests of the ordering: the worker starts nothing until `count` operations are queued,
    // or until ReleaseWorker. Lets a test put two operations side by side in the queue without
    // racing the worker for it.
    void HoldWorkerUntilQueued(std::size_t count);
    void ReleaseWorker();

private:
    void Enqueue(std::packaged_task<void()> task);
    void WorkerLoop();

    std::filesystem::path _pathApplication;
    std::mutex _mutex;
    std::condition_variable _workAvailable;
    std::condition_variable _idle;
    std::deque<std::packaged_task<void()>> _queue;
    bool _busy = false;
    bool _stopping = false;
    std::size_t _holdUntilQueued = 0;
    // Last, so that everything it uses exists before it starts.
    std::thread _worker;
};

} // namespace Zelt::Saving
