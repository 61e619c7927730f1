#include "engine/audio/ClipBaker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::ClipBaker;

AudioClipPtr Clip(const char* name) {
    return AudioClip::Silent(name, 2, 48000, 0.1);
}

// Holds the worker up on its first clip until released, so the test knows where the rest are.
// Later calls of the same maker (the taker's own) return at once.
struct BusyWorker {
    std::promise<void> release;
    std::shared_future<void> released{release.get_future().share()};
    std::promise<void> startedPromise;
    std::future<void> started{startedPromise.get_future()};
    std::atomic<int> calls{0};

    ClipBaker::Maker Maker() {
        return [this] {
            if (calls++ == 0) {
                startedPromise.set_value();
                released.wait();
            }
            return Clip("busy");
        };
    }
};

TEST(ClipBaker, AClipStillQueuedIsMadeAtOnceOnTheThreadThatTakesIt) {
    BusyWorker busy;  // outlives the baker, whose worker it holds up
    ClipBaker baker;
    baker.Prepare("busy", busy.Maker());
    busy.started.wait();
    std::thread::id madeOn;
    baker.Prepare("cheer", [&] {
        madeOn = std::this_thread::get_id();
        return Clip("cheer");
    });
    const AudioClipPtr cheer = baker.Take("cheer");
    ASSERT_TRUE(cheer);
    EXPECT_EQ(cheer->name(), "cheer");
    EXPECT_EQ(madeOn, std::this_thread::get_id());
    EXPECT_TRUE(baker.IsMade("cheer"));
    EXPECT_FALSE(baker.IsMade("busy"));
    busy.release.set_value();
}

TEST(ClipBaker, AClipTheWorkerIsStillMakingIsMadeByTheTakerRatherThanWaitedFor) {
    BusyWorker busy;
    ClipBaker baker;
    baker.Prepare("busy", busy.Maker());
    busy.started.wait();
    const AudioClipPtr clip = baker.Take("busy");  // the worker is still held up
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "busy");
    EXPECT_EQ(busy.calls.load(), 2);
    busy.release.set_value();
}

TEST(ClipBaker, MakesEachKeyOnceAndKeepsIt) {
    ClipBaker baker;
    std::atomic<int> made{0};
    const auto maker = [&] {
        ++made;
        return Clip("groan");
    };
    baker.Prepare("groan", maker);
    baker.Prepare("groan", maker);
    const AudioClipPtr first = baker.Take("groan");
    baker.Prepare("groan", maker);
    EXPECT_EQ(baker.Take("groan"), first);
    EXPECT_EQ(made.load(), 1);
    EXPECT_EQ(baker.Take("never asked for"), nullptr);
}

TEST(ClipBaker, StoppingDropsWhatIsStillQueued) {
    std::atomic<int> made{0};
    BusyWorker busy;
    std::thread releaser;
    {
        ClipBaker baker;
        baker.Prepare("busy", busy.Maker());
        busy.started.wait();
        for (const char* key : {"a", "b", "c"}) {
            baker.Prepare(key, [&] {
                ++made;
                return Clip("queued");
            });
        }
        releaser = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            busy.release.set_value();
        });
    }  // waits for the clip in hand only
    releaser.join();
    EXPECT_EQ(made.load(), 0);
}

// The order the worker makes clips in.
struct MakingOrder {
    std::mutex lock;
    std::vector<std::string> order;

    ClipBaker::Maker Maker(const char* name) {
        return [this, name] {
            std::lock_guard guard(lock);
            order.push_back(name);
            return Clip(name);
        };
    }
    std::vector<std::string> Order() {
        std::lock_guard guard(lock);
        return order;
    }
};

// Behind a clip in the making: those wanted first are made in their order ahead of those queued
// earlier, and one queued ahead and then wanted at once (a line that is due) moves up among them.
TEST(ClipBaker, ClipsWantedFirstAreMadeInTheirOrderBeforeTheOnesQueuedEarlier) {
    struct Ask {
        const char* key;
        bool first;
    };
    struct Case {
        const char* name;
        std::vector<Ask> asks;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"wanted first after two queued",
         {{"crowd", false}, {"cheer", false}, {"opening", true}, {"theme", true}},
         {"opening", "theme", "crowd", "cheer"}},
        {"a queued one wanted first later",
         {{"crowd", false}, {"cheer", false}, {"opening", true}, {"cheer", true}},
         {"opening", "cheer", "crowd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BusyWorker busy;
        MakingOrder making;
        ClipBaker baker;
        baker.Prepare("busy", busy.Maker());
        busy.started.wait();
        for (const Ask& ask : c.asks) {
            if (ask.first) {
                baker.PrepareFirst(ask.key, making.Maker(ask.key));
            } else {
                baker.Prepare(ask.key, making.Maker(ask.key));
            }
        }
        busy.release.set_value();
        while (!baker.IsMade(c.order.back())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(making.Order(), c.order);
    }
}

}  // namespace
