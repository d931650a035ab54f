#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace Zelt::Saving {

// Whole-file text access inside the persistent data folder (path = folder / name; a name is one
// file name, without folders).
//
// Every operation, synchronous or not, runs on one background worker in the order of the calls,
// so operations on one instance never overlap: a SaveAsync followed by a Save of the same name
// always ends with the Save's text, and a Load sees every write asked for before it. The
// synchronous calls wait for their turn. Two instances order nothing between them.
//
// Writes are atomic: the text goes to a temporary file in the same folder, is flushed to the
// disk, and is then renamed over the target, so a crash leaves either the old or the new file,
// never a torn one. A failed write throws std::filesystem::filesystem_error naming the path.
class FileSaveLoad {
public:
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
    // Creates the folder if it is missing, then creates or replaces the file with the text,
    // written as it is (UTF-8 without byte-order mark).
    void Save(std::string_view data, std::string_view name);

    // The same, queued behind everything asked for before. The future holds the result or the
    // error; a write whose future is dropped unread fails silently, so keep it and look.
    [[nodiscard]] std::future<std::optional<std::string>> LoadAsync(std::string name);
    [[nodiscard]] std::future<void> SaveAsync(std::string data, std::string name);

    // Returns once everything queued so far has finished (for shutdown and tests). Errors stay in
    // the operations' futures.
    void WaitForPendingWrites();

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
    // Last, so that everything it uses exists before it starts.
    std::thread _worker;
};

} // namespace Zelt::Saving
