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
    if (!engine::kThreadsAvailable) GTEST_SKIP() << "built without threads";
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
    if (!engine::kThreadsAvailable) GTEST_SKIP() << "built without threads";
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

TEST(ClipBaker, AReleasedClipIsLetGoAndMadeAgainWhenNextPrepared) {
    ClipBaker baker(false);
    std::atomic<int> made{0};
    const ClipBaker::Maker maker = [&made] {
        ++made;
        return Clip("theme");
    };
    baker.Prepare("theme", maker);
    const AudioClipPtr playing = baker.Take("theme");  // a voice's own share
    baker.Release("theme");
    EXPECT_FALSE(baker.IsMade("theme"));
    EXPECT_EQ(baker.Take("theme"), nullptr);
    EXPECT_EQ(playing.use_count(), 1);  // the baker holds it no more
    EXPECT_EQ(playing->name(), "theme");
    baker.Prepare("theme", maker);
    EXPECT_EQ(baker.Take("theme")->name(), "theme");
    EXPECT_EQ(made.load(), 2);

    // Released while still queued: never made, and the queue goes on to the next.
    baker.Prepare("groan", maker);
    baker.Prepare("cheer", [] { return Clip("cheer"); });
    baker.Release("groan");
    baker.Bake(std::chrono::hours(1));
    EXPECT_FALSE(baker.IsMade("groan"));
    EXPECT_TRUE(baker.IsMade("cheer"));
    EXPECT_EQ(made.load(), 2);
}

TEST(ClipBaker, StoppingDropsWhatIsStillQueued) {
    if (!engine::kThreadsAvailable) GTEST_SKIP() << "built without threads";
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
    if (!engine::kThreadsAvailable) GTEST_SKIP() << "built without threads";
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

// Without threads the main loop bakes the queue in the frames' spare time, in the worker's order.
TEST(ClipBaker, WithoutAWorkerTheQueueIsBakedAFewClipsAFrame) {
    std::vector<std::string> order;
    const auto maker = [&](const std::string& name, std::chrono::milliseconds takes = {}) {
        return [&order, name, takes] {
            std::this_thread::sleep_for(takes);
            order.push_back(name);
            return Clip(name.c_str());
        };
    };
    ClipBaker baker(false);
    EXPECT_FALSE(baker.threaded());
    baker.Prepare("crowd", maker("crowd"));
    baker.Prepare("cheer", maker("cheer"));
    baker.PrepareFirst("theme", maker("theme"));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(order.empty()) << "nothing is made behind the game's back";

    baker.Bake(std::chrono::milliseconds(0));
    EXPECT_EQ(order, std::vector<std::string>{"theme"}) << "a frame with no time to spare still makes one";
    EXPECT_TRUE(baker.IsMade("theme"));

    // Taken before its turn: made at once, and not made again later.
    EXPECT_EQ(baker.Take("cheer")->name(), "cheer");
    baker.Bake(std::chrono::seconds(10));
    EXPECT_EQ(order, (std::vector<std::string>{"theme", "cheer", "crowd"}));

    // A frame's budget stops the baking between clips.
    for (int i = 0; i < 200; ++i)
        baker.Prepare("chant" + std::to_string(i), maker("chant", std::chrono::milliseconds(1)));
    order.clear();
    baker.Bake(std::chrono::milliseconds(40));
    EXPECT_GT(order.size(), 1u);
    EXPECT_LT(order.size(), 200u);
    baker.Bake(std::chrono::seconds(10));
    EXPECT_EQ(order.size(), 200u);
}

}  // namespace
