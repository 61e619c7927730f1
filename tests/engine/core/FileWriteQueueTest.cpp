/*
 * Checks a queue that writes files, with or without a worker thread, against a fake disk that
 * tests can block, slow down or make fail. The queue receives the disk's writer as a callable, so
 * a test sets up the disk, asks for writes, waits through Flush, an engine step or the queue's
 * destructor, and then compares the disk's journal. With a worker, two threads touch the disk, and
 * its mutex guards the journal, the hold flag and the count of begun writes. Worker cases are
 * skipped where kThreadsAvailable is false.
 */
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/FileWriteQueue.h"
#include "engine/core/SceneManager.h"

namespace enginetest {
namespace {

using engine::FileWriteQueue;
namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A disk that notes each write ("name=content") and that a test can hold still, slow down or fail.
class FakeDisk {
public:
    // The callable captures this, so no write may reach it after the disk is gone.
    FileWriteQueue::Writer Writer() {
        return [this](const fs::path& file, std::span<const std::uint8_t> bytes, std::string& error) {
            std::unique_lock<std::mutex> guard(lock);
            ++begun;
            // The write is counted before the hold takes effect, so WaitUntilWriting returns while
            // the write is still stuck here.
            changed.notify_all();
            // Waiting gives up the mutex, which lets Release and Written get in while the write is
            // held.
            changed.wait(guard, [this] { return !held; });
            // The sleep keeps the mutex, so Written called during a slow write blocks until that
            // write is noted.
            if (slow.count() > 0) std::this_thread::sleep_for(slow);
            // A failed write hands its reason back through error and leaves no entry in the
            // journal.
            if (!failure.empty()) {
                error = failure;
                return false;
            }
            written.push_back(file.filename().string() + "=" + std::string(bytes.begin(), bytes.end()));
            return true;
        };
    }
    void Hold() {
        Set([this] { held = true; });
    }
    void Release() {
        Set([this] { held = false; });
    }
    // The count never goes back to zero, so this notices only the first write of a disk's life;
    // use a fresh disk for each wait.
    void WaitUntilWriting() {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [this] { return begun > 0; });
    }
    std::vector<std::string> Written() {
        std::lock_guard<std::mutex> guard(lock);
        return written;
    }

    // The writer reads slow and failure on its own thread, while tests set them without the lock.
    // Change them only while no write is pending: before the first Write or after a Flush.
    std::chrono::milliseconds slow{0};
    std::string failure;

private:
    template <class F>
    void Set(F change) {
        {
            // Changing the flag under the lock keeps a waiter from missing the notification
            // between testing its condition and going to sleep.
            std::lock_guard<std::mutex> guard(lock);
            change();
        }
        changed.notify_all();
    }

    std::mutex lock;
    std::condition_variable changed;
    bool held = false;
    int begun = 0;
    std::vector<std::string> written;
};

using FileWriteQueueTest = EngineTest;

TEST_F(FileWriteQueueTest, WritesInOrderAndTheNewestBytesOfAFileWin) {
    const struct {
        const char* label;
        bool threaded;
        std::vector<std::string> written;
    } cases[] = {
        // a=2 waited behind the write of a=1 and was replaced by a=3 before its turn.
        {"on a worker", true, {"a=1", "b=1", "a=3"}},
        {"without threads", false, {"a=1", "b=1", "a=2", "a=3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.threaded && !FileWriteQueue::kThreadsAvailable) continue;
        FakeDisk disk;
        FileWriteQueue queue(c.threaded, disk.Writer());
        EXPECT_EQ(queue.threaded(), c.threaded);
        // Holding the disk makes the worker case repeatable: otherwise the worker could write a=2
        // before a=3 is asked for. Without threads the writer has no other thread to run on, so a
        // hold would wait for a Release that is never reached.
        if (c.threaded) disk.Hold();
        queue.Write("a", Bytes("1"));
        // The worker must already be inside the write of a=1, or the later bytes for the same file
        // could replace it while it still waits in the queue.
        if (c.threaded) disk.WaitUntilWriting();
        queue.Write("b", Bytes("1"));
        queue.Write("a", Bytes("2"));
        queue.Write("a", Bytes("3"));
        disk.Release();
        queue.Flush();
        EXPECT_EQ(disk.Written(), c.written);
    }
}

TEST_F(FileWriteQueueTest, FramesGoOnWhileTheDiskIsBusy) {
    if (!FileWriteQueue::kThreadsAvailable) GTEST_SKIP() << "built without threads";
    FakeDisk disk;
    auto* queue = eng.AddSystem<FileWriteQueue>(true, disk.Writer());
    disk.Hold();
    queue->Write("save", Bytes("x"));
    // Once the write has begun, an empty journal below means that the disk is held, not that the
    // worker has yet to start.
    disk.WaitUntilWriting();
    eng.Step(30);  // would never return if a frame waited for the held disk
    EXPECT_TRUE(disk.Written().empty());
    disk.Release();
    queue->Flush();
    EXPECT_EQ(disk.Written(), std::vector<std::string>{"save=x"});
}

TEST_F(FileWriteQueueTest, ASceneChangeOrTheAppGoingAwayWaitsForWhatWasAskedBefore) {
    if (!FileWriteQueue::kThreadsAvailable) GTEST_SKIP() << "built without threads";
    engine::SceneManager::Register("Next", [] {});
    const struct {
        const char* label;
        void (*happen)(engine::Engine& eng);
    } cases[] = {
        {"a scene change", [](engine::Engine&) { engine::SceneManager::LoadScene("Next"); }},
        {"the app going to the background", [](engine::Engine& e) { e.SendApplicationPause(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FakeDisk disk;
        // Two writes take at least 80 ms together, so an engine that did not wait would very
        // likely find the journal short when it is compared.
        disk.slow = std::chrono::milliseconds(40);
        engine::Engine local(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
        auto* queue = local.AddSystem<FileWriteQueue>(true, disk.Writer());
        queue->Write("save", Bytes("1"));
        queue->Write("backup", Bytes("1"));
        // The test never calls Flush, so the waiting has to come from how the engine handles the
        // event or the step after it.
        c.happen(local);
        local.Step(1);
        EXPECT_EQ(disk.Written(), (std::vector<std::string>{"save=1", "backup=1"}));
    }
}

TEST_F(FileWriteQueueTest, WhatWasAskedForIsWrittenBeforeTheQueueEnds) {
    if (!FileWriteQueue::kThreadsAvailable) GTEST_SKIP() << "built without threads";
    FakeDisk disk;
    disk.slow = std::chrono::milliseconds(20);
    {
        // Leaving this scope destroys the queue without a Flush, so its destructor has to finish
        // both writes before the journal is read.
        FileWriteQueue queue(true, disk.Writer());
        queue.Write("save", Bytes("last"));
        queue.Write("lists", Bytes("last"));
    }  // as when the game quits
    EXPECT_EQ(disk.Written(), (std::vector<std::string>{"save=last", "lists=last"}));
}

TEST_F(FileWriteQueueTest, AFailureReachesItsCallerOnTheMainThreadAtTheNextFrame) {
    for (const bool threaded : {true, false}) {
        SCOPED_TRACE(threaded ? "on a worker" : "without threads");
        if (threaded && !FileWriteQueue::kThreadsAvailable) continue;
        FakeDisk disk;
        disk.failure = "No space left on device";
        engine::Engine local(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
        auto* queue = local.AddSystem<FileWriteQueue>(threaded, disk.Writer());
        std::vector<std::string> heard;
        std::thread::id heardOn;
        queue->Write("save", Bytes("1"), [&](const std::string& error) {
            // There is no lock around these locals because the callback is expected on the thread
            // that steps the engine, which heardOn confirms.
            heard.push_back(error);
            heardOn = std::this_thread::get_id();
        });
        // After Flush the write has been tried and has failed, but its report is kept for the next
        // step.
        queue->Flush();
        EXPECT_TRUE(heard.empty()) << "told with the frame, not from inside the write";
        local.Step(1);
        EXPECT_EQ(heard, std::vector<std::string>{"No space left on device"});
        EXPECT_EQ(heardOn, std::this_thread::get_id());
        // A second step shows that a report is dropped once it has been delivered.
        local.Step(1);
        EXPECT_EQ(heard.size(), 1u) << "once";
    }
}

// The browser build's copy to lasting storage: it hears of each file written whole, in order, not of
// failed ones, and its own failure reaches the write's caller.
TEST_F(FileWriteQueueTest, TheWrittenHookHearsEachWholeFileAndCanTellItsCaller) {
    for (const bool threaded : {true, false}) {
        SCOPED_TRACE(threaded ? "on a worker" : "without threads");
        if (threaded && !FileWriteQueue::kThreadsAvailable) continue;
        // The hook may run on the worker, so both lists are filled under this mutex.
        std::mutex lock;
        std::vector<std::string> heard;
        // The hook is static and so not tied to one queue. It captures locals by reference and has
        // to be cleared before they go out of scope.
        FileWriteQueue::SetWrittenHook([&](const fs::path& file, FileWriteQueue::Failure onFailure) {
            {
                std::lock_guard<std::mutex> guard(lock);
                heard.push_back(file.string());
            }
            // The lock is released first because tell takes the same mutex, and one thread must
            // not lock a std::mutex twice.
            if (file == "backup" && onFailure) onFailure("the browser's storage is full");
        });
        FakeDisk disk;
        FileWriteQueue queue(threaded, disk.Writer());
        std::vector<std::string> told;
        const auto tell = [&](const std::string& why) {
            std::lock_guard<std::mutex> guard(lock);
            told.push_back(why);
        };
        queue.Write("save", Bytes("1"), tell);
        queue.Write("backup", Bytes("1"), tell);
        // The first two writes must be finished before the disk is made to fail, so that only
        // "lists" meets the error.
        queue.Flush();
        disk.failure = "No space left on device";
        queue.Write("lists", Bytes("1"), tell);
        queue.Flush();
        // This queue was not added to an engine, so no frame delivers its failures and the test
        // asks for them directly.
        queue.ReportFailures();
        FileWriteQueue::SetWrittenHook({});
        EXPECT_EQ(heard, (std::vector<std::string>{"save", "backup"}));
        EXPECT_EQ(told,
                  (std::vector<std::string>{"the browser's storage is full", "No space left on device"}));
    }
}

}  // namespace
}  // namespace enginetest
