#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/core/Threads.h"

namespace engine {

// Makes synthesised clips on a worker thread ahead of need. A crowd's cheer takes the better part of
// half a second to synthesise; made on the frame that first plays it, the game would freeze at the
// very moment of the goal. Clips are made in the order they were asked for, on a core the game
// leaves idle, and kept for the rest of the run under their key. Taking one that is not made yet
// makes it at once on the caller's thread: no worse than having no worker. Without threads the
// main loop bakes the queue a little each frame instead (Bake).
class ClipBaker {
public:
    using Maker = std::function<AudioClipPtr()>;
    // What a frame without a worker spends on baking, on top of its own work.
    static constexpr std::chrono::milliseconds kFrameBudget{4};

    explicit ClipBaker(bool threaded = kThreadsAvailable);
    // Finishes the clip in hand, drops the rest of the queue and stops the worker.
    ~ClipBaker();
    ClipBaker(const ClipBaker&) = delete;
    ClipBaker& operator=(const ClipBaker&) = delete;

    // The one the game's scenes share.
    static ClipBaker& Shared();

    // Queues a clip unless one is queued, in the making or made under this key already.
    void Prepare(const std::string& key, Maker maker);
    // The same for a clip wanted within the first frames (the menu's theme): it goes ahead of the
    // others in the queue (behind those wanted first before it), and the worker makes it at normal
    // priority, since no frame can spare it a core. One queued already as ordinary moves up.
    void PrepareFirst(const std::string& key, Maker maker);
    // The clip, made now if it is not yet; null for a key never prepared (or whose maker gave none).
    // Makers must give the same clip every time: one may run twice when taken while in the making.
    AudioClipPtr Take(const std::string& key);
    bool IsMade(const std::string& key) const;
    // Lets go of a made or still queued clip, so a scene that never plays it does not hold it; it is
    // made again when next prepared. A clip in the making is left to finish. Voices playing it keep
    // their own share of it.
    void Release(const std::string& key);
    // Without a worker: makes queued clips in the worker's order until `budget` is spent (the clip
    // begun last is finished, so one clip is made whenever any waits). Does nothing with a worker.
    void Bake(std::chrono::steady_clock::duration budget = kFrameBudget);
    bool threaded() const { return usesThreads; }
    // Where waiting for the worker keeps no frame: nothing is synthesised (the clips are silent
    // stand-ins, made in no time) or none is shown (a headless engine, or none). A clip wanted
    // now is then made now, so such a run hears and times everything as soon as it is asked for.
    static bool MakesAtOnce();

private:
    enum class State { Queued, Making, Made };
    struct Job {
        State state = State::Queued;
        bool urgent = false;
        Maker maker;
        AudioClipPtr clip;
    };
    void Queue(const std::string& key, Maker maker, bool urgent);
    // Under the lock.
    void QueueFirst(const std::string& key);
    void Work();
    // Takes the front of the queue and makes it; with the lock held, and the queue not empty.
    void MakeNext(std::unique_lock<std::mutex>& lock);
    // Runs the job's maker with the lock released; the job is Made when it returns (by whichever
    // of two makers finished first).
    void Make(std::unique_lock<std::mutex>& lock, Job& job);

    const bool usesThreads;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Job> jobs;
    std::deque<std::string> queue;
    std::thread worker;
    bool stopping = false;
};

}  // namespace engine
