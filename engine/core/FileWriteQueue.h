#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Threads.h"

namespace engine {

// Writes whole files off the main thread, so that a frame never waits on the disk: each file goes
// through AtomicFile on a worker, in the order asked for. A write asked for while an earlier one
// to the same file still waits replaces it (the newest bytes win; one asked for while the file is
// being written follows that write). A scene change and the app going to the background wait
// for every write asked for before them, and so does the queue's end. Failures are handed back on
// the main thread at the start of the next frame. Without threads (the browser build without
// them) each write happens at once, behind the same interface.
class FileWriteQueue : public EngineSystem {
public:
    static constexpr SystemPlace kPlace = SystemPlace::Storage;
    using Failure = std::function<void(const std::string& error)>;
    using Writer =
        std::function<bool(const std::filesystem::path&, std::span<const std::uint8_t>, std::string&)>;

    static constexpr bool kThreadsAvailable = engine::kThreadsAvailable;
    // Hears of each file written whole, on the thread that wrote it (the main thread without
    // threads), with the write's failure callback: the browser build copies its files to lasting
    // storage here, and tells the caller when that fails as a full disk would be told. Set it at
    // start-up, before the first write.
    using Written = std::function<void(const std::filesystem::path& file, Failure onFailure)>;
    static void SetWrittenHook(Written hook);

    // `writer` is AtomicFile::Write unless a test needs to hold the disk still.
    explicit FileWriteQueue(bool threaded = kThreadsAvailable, Writer writer = {});
    ~FileWriteQueue() override;
    FileWriteQueue(const FileWriteQueue&) = delete;
    FileWriteQueue& operator=(const FileWriteQueue&) = delete;

    // Returns at once (threaded); `onFailure` hears the reason on the main thread.
    void Write(std::filesystem::path file, std::vector<std::uint8_t> bytes, Failure onFailure = {});
    // Waits until every write asked for so far is on the disk (or has failed).
    void Flush();
    // Hands the failures so far to their callers; the frame does this at its start.
    void ReportFailures();
    bool threaded() const {
        return usesThreads;
    }

    void BeginFrame() override {
        ReportFailures();
    }
    void BeforeSceneLoad() override {
        Flush();
    }
    void OnApplicationPause(bool paused) override;

private:
    struct Job {
        std::filesystem::path file;
        std::vector<std::uint8_t> bytes;
        Failure onFailure;
    };
    struct Failed {
        Failure onFailure;
        std::string error;
    };

    void Run();
    void Perform(Job& job);  // writes one file; with the lock not held

    const bool usesThreads;
    Writer writer;
    std::mutex lock;
    std::condition_variable wake;  // the worker: a job came, or it is time to stop
    std::condition_variable done;  // flushes: nothing waits and nothing is being written
    std::deque<Job> waiting;
    bool writing = false;
    bool stopping = false;
    std::vector<Failed> failures;
    std::thread worker;  // started with the first write
};

}  // namespace engine
