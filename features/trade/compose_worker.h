// The compose worker: lists the groups of a large lottery package on a thread of its own, so
// that the game keeps running while a million lines are made. It works on its own copy of the
// package and never touches a window or a global; it queues its groups in chunks tagged with its
// generation, and the main thread's feed hands the current generation's groups to the ticket
// form, a tick's budget at a time. Stopping only raises a flag that the worker checks before
// each group: nothing waits for it, and a stopped worker is joined once it has finished (at the
// latest when the feed goes).
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "features/trade/lotto_groups.h"

struct ComposeChunk {
  uint64_t generation = 0;
  std::vector<LottoGroup> groups;
  bool last = false;  // the worker's run ends with this chunk
};

// What the worker and the main thread share.
class ComposeQueue {
 public:
  virtual ~ComposeQueue() = default;
  virtual void Push(ComposeChunk chunk);
  std::optional<ComposeChunk> TakeFront();

 private:
  std::mutex mutex_;
  std::deque<ComposeChunk> chunks_;
};

class TB_AddComposeNums {
 public:
  static constexpr size_t kChunkGroups = 4096;

  // Created suspended.
  TB_AddComposeNums(LottoPackage package, uint64_t generation, std::shared_ptr<ComposeQueue> queue);
  // Stops and joins a worker still running.
  ~TB_AddComposeNums();
  TB_AddComposeNums(const TB_AddComposeNums&) = delete;
  TB_AddComposeNums& operator=(const TB_AddComposeNums&) = delete;

  void Start();
  // Returns at once; the run ends before its next group.
  void Stop() { cancel_.store(true, std::memory_order_relaxed); }
  bool Finished() const { return finished_.load(std::memory_order_acquire); }
  void Join();

 private:
  void Execute();

  const LottoPackage package_;
  const uint64_t generation_;
  const std::shared_ptr<ComposeQueue> queue_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

// The main thread's side: at most one running worker, the stopped ones until they have ended,
// and the chunk being handed over.
class ComposeFeed {
 public:
  explicit ComposeFeed(std::shared_ptr<ComposeQueue> queue = std::make_shared<ComposeQueue>());
  // No destructor of its own: each worker stops and joins itself as it goes.
  ComposeFeed(const ComposeFeed&) = delete;
  ComposeFeed& operator=(const ComposeFeed&) = delete;

  // Stops a running worker first.
  void Start(LottoPackage package);
  // The worker halted and discarded, its queued groups dropped; false when there was none.
  bool Stop();
  bool HasWorker() const { return bool(worker_); }
  size_t StoppedWorkers() const { return stopped_.size(); }
  // Joins the stopped workers that have ended; never waits.
  void Reap();

  enum class Drained { kIdle, kMore, kEnd };
  // Hands the current generation's queued groups to `add` until `timeUp` (asked every few
  // groups) answers true or the queue runs dry; kEnd when the worker's last group was handed
  // over.
  Drained Drain(const std::function<bool()>& timeUp,
                const std::function<void(const LottoGroup&)>& add);

 private:
  std::shared_ptr<ComposeQueue> queue_;
  uint64_t generation_ = 0;
  std::unique_ptr<TB_AddComposeNums> worker_;
  std::vector<std::unique_ptr<TB_AddComposeNums>> stopped_;
  std::optional<ComposeChunk> current_;
  size_t handed_ = 0;  // groups of current_ already handed over
  bool ended_ = false;  // the worker's last group was handed over
};
