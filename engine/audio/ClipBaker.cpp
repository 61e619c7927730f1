#include "engine/audio/ClipBaker.h"

#include <algorithm>
#include <utility>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

#ifdef __linux__
void SetPolicy(pthread_t thread, int policy) {
    const sched_param param{};
    pthread_setschedparam(thread, policy, &param);
}
#endif

}  // namespace

ClipBaker::ClipBaker(bool threaded) : usesThreads(threaded && kThreadsAvailable) {}

ClipBaker::~ClipBaker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        queue.clear();
    }
    changed.notify_all();
    if (!worker.joinable()) return;
#ifdef __linux__
    // The clip in hand is finished at normal priority, so a busy machine cannot hold up the exit.
    SetPolicy(worker.native_handle(), SCHED_OTHER);
#endif
    worker.join();
}

ClipBaker& ClipBaker::Shared() {
    // The made sounds' table is built first so that it outlives the worker at exit.
    SoundLibrary::Entries();
    static ClipBaker baker;
    return baker;
}

void ClipBaker::Prepare(const std::string& key, Maker maker) {
    Queue(key, std::move(maker), false);
}

void ClipBaker::PrepareFirst(const std::string& key, Maker maker) {
    Queue(key, std::move(maker), true);
}

void ClipBaker::Queue(const std::string& key, Maker maker, bool urgent) {
    {
        std::lock_guard lock(mutex);
        if (stopping) return;
        if (const auto found = jobs.find(key); found != jobs.end()) {
            // Asked for ahead and wanted now: it moves up among those wanted first.
            Job& job = found->second;
            if (urgent && !job.urgent && job.state == State::Queued) {
                std::erase(queue, key);
                job.urgent = true;
                QueueFirst(key);
            }
            return;
        }
        Job& job = jobs[key];
        job.maker = std::move(maker);
        job.urgent = urgent;
        if (urgent) {
            QueueFirst(key);
        } else {
            queue.push_back(key);
        }
        if (usesThreads && !worker.joinable()) worker = std::thread(&ClipBaker::Work, this);
    }
    changed.notify_all();
}

void ClipBaker::QueueFirst(const std::string& key) {
    // Behind those wanted first already, in the order they were wanted.
    const auto firstOrdinary =
        std::find_if(queue.begin(), queue.end(), [&](const std::string& k) { return !jobs[k].urgent; });
    queue.insert(firstOrdinary, key);
}

AudioClipPtr ClipBaker::Take(const std::string& key) {
    std::unique_lock lock(mutex);
    const auto found = jobs.find(key);
    if (found == jobs.end()) return nullptr;
    Job& job = found->second;
    if (job.state == State::Made) return job.clip;
    // Needed now: made here rather than waited for. The worker may be starved of a core (it runs
    // only on idle ones), so waiting for the one it holds could last; the clips come out the same.
    if (job.state == State::Queued) std::erase(queue, key);
    Make(lock, job);
    return job.clip;
}

bool ClipBaker::IsMade(const std::string& key) const {
    std::lock_guard lock(mutex);
    const auto found = jobs.find(key);
    return found != jobs.end() && found->second.state == State::Made;
}

bool ClipBaker::MakesAtOnce() {
    const Engine* engine = Engine::CurrentOrNull();
    return !AudioClip::SynthesisEnabled() || !engine || engine->IsHeadless();
}

void ClipBaker::Release(const std::string& key) {
    std::lock_guard lock(mutex);
    const auto found = jobs.find(key);
    if (found == jobs.end() || found->second.state == State::Making) return;
    if (found->second.state == State::Queued) std::erase(queue, key);
    jobs.erase(found);
}

void ClipBaker::Work() {
#ifdef __linux__
    // Only on a core the game leaves idle: on two cores it would otherwise slow the frames down. A
    // clip needed before it is made is made by whoever takes it (or its making is waited for).
    SetPolicy(pthread_self(), SCHED_IDLE);
#endif
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [&] { return stopping || !queue.empty(); });
        if (stopping) return;
        MakeNext(lock);
    }
}

void ClipBaker::MakeNext(std::unique_lock<std::mutex>& lock) {
    const std::string key = queue.front();
    queue.pop_front();
    Job& job = jobs[key];
#ifdef __linux__
    const bool raise = usesThreads && job.urgent;
    if (raise) SetPolicy(pthread_self(), SCHED_OTHER);
#endif
    Make(lock, job);
#ifdef __linux__
    if (raise) SetPolicy(pthread_self(), SCHED_IDLE);
#endif
}

void ClipBaker::Bake(std::chrono::steady_clock::duration budget) {
    if (usesThreads) return;
    const auto until = std::chrono::steady_clock::now() + budget;
    std::unique_lock lock(mutex);
    while (!stopping && !queue.empty()) {
        MakeNext(lock);
        if (std::chrono::steady_clock::now() >= until) return;
    }
}

void ClipBaker::Make(std::unique_lock<std::mutex>& lock, Job& job) {
    // Synthesis runs unlocked, so others can queue, look and take meanwhile.
    job.state = State::Making;
    const Maker maker = job.maker;
    lock.unlock();
    AudioClipPtr clip = maker ? maker() : nullptr;
    lock.lock();
    if (job.state == State::Made) return;  // the other maker of it finished first
    job.clip = std::move(clip);
    job.state = State::Made;
    job.maker = nullptr;
}

}  // namespace engine
