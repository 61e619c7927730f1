#include "engine/audio/ClipBaker.h"

#include <utility>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/audio/SoundLibrary.h"

namespace engine {

ClipBaker::~ClipBaker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        queue.clear();
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
}

ClipBaker& ClipBaker::Shared() {
    // The made sounds' table is built first so that it outlives the worker at exit.
    SoundLibrary::Entries();
    static ClipBaker baker;
    return baker;
}

void ClipBaker::Prepare(const std::string& key, Maker maker) {
    {
        std::lock_guard lock(mutex);
        if (stopping || jobs.count(key)) return;
        jobs[key].maker = std::move(maker);
        queue.push_back(key);
        if (!worker.joinable()) worker = std::thread(&ClipBaker::Work, this);
    }
    changed.notify_all();
}

AudioClipPtr ClipBaker::Take(const std::string& key) {
    std::unique_lock lock(mutex);
    const auto found = jobs.find(key);
    if (found == jobs.end()) return nullptr;
    Job& job = found->second;
    if (job.state == State::Queued) {
        // Needed now: make it here rather than wait behind the rest of the queue.
        std::erase(queue, key);
        Make(lock, job);
        return job.clip;
    }
    changed.wait(lock, [&] { return job.state == State::Made; });
    return job.clip;
}

bool ClipBaker::IsMade(const std::string& key) const {
    std::lock_guard lock(mutex);
    const auto found = jobs.find(key);
    return found != jobs.end() && found->second.state == State::Made;
}

void ClipBaker::Work() {
#ifdef __linux__
    // Below the frame in the queue for a core: on two cores it would otherwise slow the game down.
    constexpr int kWorkerNice = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNice);
#endif
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [&] { return stopping || !queue.empty(); });
        if (stopping) return;
        const std::string key = queue.front();
        queue.pop_front();
        Make(lock, jobs[key]);
    }
}

void ClipBaker::Make(std::unique_lock<std::mutex>& lock, Job& job) {
    // Synthesis runs unlocked, so others can queue, look and take meanwhile.
    job.state = State::Making;
    const Maker maker = std::move(job.maker);
    lock.unlock();
    AudioClipPtr clip = maker ? maker() : nullptr;
    lock.lock();
    job.clip = std::move(clip);
    job.state = State::Made;
    changed.notify_all();
}

}  // namespace engine
