// Runs in the ThreadSanitizer build too: it needs nothing but the worker and the groups.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "features/trade/compose_worker.h"

namespace {

bool Never() {
  return false;
}
bool Always() {
  return true;
}

std::vector<uint8_t> Consecutive(uint8_t first, uint8_t last) {
  std::vector<uint8_t> v;
  for (uint32_t n = first; n <= last; ++n) v.push_back(uint8_t(n));
  return v;
}

std::vector<LottoGroup> AtOnce(const LottoPackage& package) {
  std::vector<LottoGroup> groups;
  ForEachGroup(package, [&](const LottoGroup& g) {
    groups.push_back(g);
    return true;
  });
  return groups;
}

// Drains until the worker's end marker has been handed over.
std::vector<LottoGroup> DrainToEnd(ComposeFeed& feed) {
  std::vector<LottoGroup> lines;
  const auto add = [&](const LottoGroup& g) { lines.push_back(g); };
  while (feed.Drain(Never, add) != ComposeFeed::Drained::kEnd) {
    std::this_thread::yield();
  }
  return lines;
}

// Holds every push until released: the worker stays in its run.
class GatedQueue : public ComposeQueue {
 public:
  void Push(ComposeChunk chunk) override {
    {
      std::unique_lock lock(mutex_);
      ++waiting_;
      changed_.notify_all();
      changed_.wait(lock, [this] { return open_; });
    }
    ComposeQueue::Push(std::move(chunk));
  }
  void WaitForPush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_ > 0; });
  }
  void Open() {
    const std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int waiting_ = 0;
  bool open_ = false;
};

TEST(ComposeWorkerTest, ItsLinesEqualTheAtOnceListingInOrder) {
  const LottoPackage packages[] = {ComboPackage(Consecutive(1, 12), 3, Consecutive(20, 31)),
                                   SmartPackage({30}, Consecutive(1, 37)),
                                   ComboPackage({30, 4}, 1, {1, 2, 3, 5, 6, 7})};
  for (const LottoPackage& package : packages) {
    ComposeFeed feed;
    feed.Start(package);
    EXPECT_EQ(DrainToEnd(feed), AtOnce(package));
    // After the end nothing more comes.
    EXPECT_EQ(feed.Drain(Never, [](const LottoGroup&) { ADD_FAILURE(); }),
              ComposeFeed::Drained::kIdle);
  }
}

TEST(ComposeWorkerTest, ADrainStopsWhenTheTimeIsUp) {
  ComposeFeed feed;
  const LottoPackage package = ComboPackage(Consecutive(1, 12), 3, Consecutive(20, 31));  // 48400 groups
  feed.Start(package);
  size_t handed = 0;
  // Time already up hands over one question's worth.
  while (handed == 0) feed.Drain(Always, [&](const LottoGroup&) { ++handed; });
  EXPECT_EQ(handed, 64u);
}

// The last group handed over ends the listing in that very tick, even when the time is up.
TEST(ComposeWorkerTest, TheTimeIsAskedEverySixtyFourGroupsAndTheLastOneEndsTheTick) {
  using D = ComposeFeed::Drained;
  const struct {
    uint8_t groups;
    std::vector<D> results;
  } cases[] = {{64, {D::kEnd}}, {128, {D::kMore, D::kEnd}}, {100, {D::kMore, D::kEnd}}};
  for (const auto& c : cases) {
    ComposeFeed feed;
    feed.Start(ComboPackage(Consecutive(1, 5), 5, Consecutive(10, uint8_t(9 + c.groups))));
    std::vector<D> results;
    size_t handed = 0;
    for (;;) {
      const size_t before = handed;
      const D d = feed.Drain(Always, [&](const LottoGroup&) { ++handed; });
      if (d == D::kMore && handed == before) {
        std::this_thread::yield();  // the worker has not queued its chunk yet
        continue;
      }
      results.push_back(d);
      if (d == D::kEnd) break;
    }
    EXPECT_EQ(results, c.results) << int(c.groups);
    EXPECT_EQ(handed, c.groups);
  }
}

TEST(ComposeWorkerTest, StopReturnsWhileTheWorkerRunsAndDropsItsChunks) {
  auto queue = std::make_shared<GatedQueue>();
  ComposeFeed feed(queue);
  feed.Start(ComboPackage(Consecutive(1, 21), 3, Consecutive(22, 42)));
  queue->WaitForPush();  // the worker is inside its run, held at its first chunk
  EXPECT_TRUE(feed.Stop());
  EXPECT_FALSE(feed.HasWorker());
  feed.Reap();  // never waits: the held worker has not ended
  EXPECT_EQ(feed.StoppedWorkers(), 1u);
  // A new package runs at once; the old one's chunk is never handed over.
  const LottoPackage small = ComboPackage({30, 4}, 1, {1, 2, 3, 5, 6, 7});
  feed.Start(small);
  queue->Open();
  EXPECT_EQ(DrainToEnd(feed), AtOnce(small));
  while (feed.StoppedWorkers() > 0) {
    feed.Reap();
    std::this_thread::yield();
  }
}

// Dropping a running worker halts it before its next group instead of waiting for the rest.
TEST(ComposeWorkerTest, DroppingARunningWorkerHaltsItsRun) {
  auto queue = std::make_shared<GatedQueue>();
  std::thread opener;
  {
    TB_AddComposeNums worker(ComboPackage(Consecutive(1, 21), 3, Consecutive(22, 42)), 0, queue);
    worker.Start();
    queue->WaitForPush();  // held at its first chunk
    opener = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      queue->Open();
    });
  }
  opener.join();
  size_t chunks = 0;
  while (queue->TakeFront()) ++chunks;
  EXPECT_EQ(chunks, 1u);
}

TEST(ComposeWorkerTest, AStoppedListingKeepsWhatWasHandedOver) {
  ComposeFeed feed;
  const LottoPackage package = ComboPackage(Consecutive(1, 21), 3, Consecutive(22, 42));
  feed.Start(package);
  std::vector<LottoGroup> lines;
  while (lines.size() < 5000) {
    feed.Drain(Always, [&](const LottoGroup& g) { lines.push_back(g); });
  }
  EXPECT_TRUE(feed.Stop());
  EXPECT_EQ(feed.Drain(Never, [](const LottoGroup&) { ADD_FAILURE(); }),
            ComposeFeed::Drained::kIdle);
  size_t same = 0;
  ForEachGroup(package, [&](const LottoGroup& g) {
    if (same == lines.size() || g != lines[same]) return false;
    return ++same < lines.size();
  });
  EXPECT_EQ(same, lines.size());
  EXPECT_FALSE(feed.Stop());  // nothing left to stop
}

TEST(ComposeWorkerTest, AStoppedWorkersQueuedGroupsAreFreedAtTheNextTick) {
  auto queue = std::make_shared<ComposeQueue>();
  ComposeFeed feed(queue);
  feed.Start(ComboPackage(Consecutive(1, 12), 3, Consecutive(20, 31)));  // 12 chunks
  size_t handed = 0;
  while (handed == 0) feed.Drain(Always, [&](const LottoGroup&) { ++handed; });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the run has ended by now
  EXPECT_TRUE(feed.Stop());
  while (feed.StoppedWorkers() > 0) {
    feed.Reap();
    std::this_thread::yield();
  }
  EXPECT_EQ(feed.Drain(Never, [](const LottoGroup&) { ADD_FAILURE(); }), ComposeFeed::Drained::kIdle);
  EXPECT_FALSE(queue->TakeFront());
}

TEST(ComposeWorkerTest, ARestartBringsNoChunkOfTheOldGeneration) {
  ComposeFeed feed;
  const LottoPackage big = SmartPackage({30}, {});
  const LottoPackage small = ComboPackage({30, 4}, 1, {1, 2, 3, 5, 6, 7});
  for (int round = 0; round < 20; ++round) {
    feed.Start(big);
    std::this_thread::sleep_for(std::chrono::microseconds(200 * (round % 4)));
    feed.Start(small);  // stops the big one first
    EXPECT_EQ(DrainToEnd(feed), AtOnce(small)) << round;
  }
}

// The chunk being handed over when the listing restarts is the old run's too.
TEST(ComposeWorkerTest, ARestartDropsTheChunkHalfHandedOver) {
  ComposeFeed feed;
  size_t handed = 0;
  feed.Start(SmartPackage({30}, {}));
  while (handed == 0) feed.Drain(Always, [&](const LottoGroup&) { ++handed; });
  const LottoPackage small = ComboPackage({30, 4}, 1, {1, 2, 3, 5, 6, 7});
  feed.Start(small);
  EXPECT_EQ(DrainToEnd(feed), AtOnce(small));
}

}  // namespace
