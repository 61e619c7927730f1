#include "engine/core/FileWriteQueue.h"

#include <algorithm>
#include <utility>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

FileWriteQueue::Written& WrittenHook() {
    static FileWriteQueue::Written hook;
    return hook;
}

}  // namespace

void FileWriteQueue::SetWrittenHook(Written hook) {
    WrittenHook() = std::move(hook);
}

FileWriteQueue::FileWriteQueue(bool threaded, Writer write)
    : usesThreads(threaded && kThreadsAvailable),
      writer(write ? std::move(write)
                   : Writer([](const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                               std::string& error) { return AtomicFile::Write(file, bytes, error); })) {}

FileWriteQueue::~FileWriteQueue() {
    {
        std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    wake.notify_all();
    // The worker finishes what was asked for before it stops: a save asked for before quitting
    // is on the disk before the process goes on.
    if (worker.joinable()) worker.join();
    // Whoever asked may be gone by now; the log still hears of it.
    for (const Failed& f : failures) Log::Error("write failed: ", f.error);
}

void FileWriteQueue::Write(std::filesystem::path file, std::vector<std::uint8_t> bytes, Failure onFailure) {
    Job job{std::move(file), std::move(bytes), std::move(onFailure)};
    if (!usesThreads) {
        Perform(job);
        return;
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        // An older write of the file that has not started is dropped; the newest goes to the back,
        // so the files of one save keep their order.
        waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                                     [&](const Job& queued) { return queued.file == job.file; }),
                      waiting.end());
        waiting.push_back(std::move(job));
        if (!worker.joinable()) worker = std::thread([this] { Run(); });
    }
    wake.notify_one();
}

void FileWriteQueue::Perform(Job& job) {
    std::string error;
    if (writer(job.file, job.bytes, error)) {
        if (const Written& hook = WrittenHook()) hook(job.file, std::move(job.onFailure));
        return;
    }
    std::lock_guard<std::mutex> guard(lock);
    failures.push_back({std::move(job.onFailure), std::move(error)});
}

void FileWriteQueue::Run() {
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        wake.wait(guard, [this] { return stopping || !waiting.empty(); });
        if (waiting.empty()) return;
        Job job = std::move(waiting.front());
        waiting.pop_front();
        writing = true;
        guard.unlock();
        Perform(job);
        guard.lock();
        writing = false;
        if (waiting.empty()) done.notify_all();
    }
}

void FileWriteQueue::Flush() {
    std::unique_lock<std::mutex> guard(lock);
    done.wait(guard, [this] { return waiting.empty() && !writing; });
}

void FileWriteQueue::ReportFailures() {
    std::vector<Failed> due;
    {
        std::lock_guard<std::mutex> guard(lock);
        due.swap(failures);
    }
    for (const Failed& f : due) {
        if (f.onFailure) {
            f.onFailure(f.error);
        } else {
            Log::Error("write failed: ", f.error);
        }
    }
}

void FileWriteQueue::OnApplicationPause(bool paused) {
    // The app may be stopped for good once it is in the background.
    if (paused) Flush();
}

}  // namespace engine
