/*
 * Runs one producer thread per listing and lets the main thread consume what it makes through a
 * locked queue. Execute fills chunks and pushes them; Drain pops them, skips those of older
 * generations and passes the groups on until time or supply runs out. Start stops the previous
 * worker before it makes a new one, and each Drain first joins the stopped workers that have
 * finished.
 */
#include "features/trade/compose_worker.h"

#include <utility>

namespace {

// Groups handed over between two questions whether the time is up.
constexpr size_t kGroupsPerTimeCheck = 64;

}  // namespace

void ComposeQueue::Push(ComposeChunk chunk) {
  const std::lock_guard lock(mutex_);
  chunks_.push_back(std::move(chunk));
}

std::optional<ComposeChunk> ComposeQueue::TakeFront() {
  const std::lock_guard lock(mutex_);
  if (chunks_.empty()) return std::nullopt;
  ComposeChunk chunk = std::move(chunks_.front());
  chunks_.pop_front();
  return chunk;
}

TB_AddComposeNums::TB_AddComposeNums(LottoPackage package, uint64_t generation,
                                     std::shared_ptr<ComposeQueue> queue)
    : package_(std::move(package)), generation_(generation), queue_(std::move(queue)) {}

TB_AddComposeNums::~TB_AddComposeNums() {
  Stop();
  Join();
}

void TB_AddComposeNums::Start() {
  if (!thread_.joinable()) thread_ = std::thread([this] { Execute(); });
}

void TB_AddComposeNums::Join() {
  if (thread_.joinable()) thread_.join();
}

void TB_AddComposeNums::Execute() {
  ComposeChunk chunk{generation_, {}, false};
  chunk.groups.reserve(kChunkGroups);
  const bool whole = ForEachGroup(package_, [&](const LottoGroup& group) {
    if (cancel_.load(std::memory_order_relaxed)) return false;
    chunk.groups.push_back(group);
    if (chunk.groups.size() == kChunkGroups) {
      queue_->Push(std::exchange(chunk, ComposeChunk{generation_, {}, false}));
      chunk.groups.reserve(kChunkGroups);
    }
    return true;
  });
  // A stopped run's remains would be dropped unread.
  if (whole) {
    // With exactly 8192 groups two full chunks are already queued, so this one goes out empty; it
    // must still be pushed, because only its flag lets Drain report kEnd.
    chunk.last = true;
    queue_->Push(std::move(chunk));
  }
  // Set after the last push, so once Finished answers true, the Join in Reap has only the thread's
  // exit to wait for.
  finished_.store(true, std::memory_order_release);
}

ComposeFeed::ComposeFeed(std::shared_ptr<ComposeQueue> queue) : queue_(std::move(queue)) {}

void ComposeFeed::Start(LottoPackage package) {
  Stop();
  ended_ = false;
  worker_ = std::make_unique<TB_AddComposeNums>(std::move(package), generation_, queue_);
  worker_->Start();
}

bool ComposeFeed::Stop() {
  current_.reset();
  handed_ = 0;
  if (!worker_) return false;
  worker_->Stop();
  // The worker keeps the old number, so chunks it has queued or still pushes no longer match and
  // Drain discards them.
  ++generation_;
  stopped_.push_back(std::move(worker_));
  return true;
}

void ComposeFeed::Reap() {
  std::erase_if(stopped_, [](const std::unique_ptr<TB_AddComposeNums>& worker) {
    if (!worker->Finished()) return false;
    worker->Join();
    return true;
  });
}

ComposeFeed::Drained ComposeFeed::Drain(const std::function<bool()>& timeUp,
                                        const std::function<void(const LottoGroup&)>& add) {
  Reap();
  if (!worker_) {
    // Without a worker every queued chunk is a stopped one's: its memory goes now.
    while (queue_->TakeFront()) {
    }
    return Drained::kIdle;
  }
  if (ended_) return Drained::kIdle;
  size_t sinceCheck = 0;
  for (;;) {
    if (!current_) {
      current_ = queue_->TakeFront();
      handed_ = 0;
      if (!current_) return Drained::kMore;
      if (current_->generation != generation_) {
        current_.reset();
        continue;
      }
    }
    while (handed_ < current_->groups.size()) {
      add(current_->groups[handed_++]);
      if (++sinceCheck == kGroupsPerTimeCheck) {
        sinceCheck = 0;
        if (timeUp()) {
          // A time-up on the very last group falls through to kEnd: a last chunk of 64 groups ends
          // the run in this call. Otherwise current_ and handed_ keep the place for the next call.
          if (handed_ < current_->groups.size() || !current_->last) return Drained::kMore;
        }
      }
    }
    const bool last = current_->last;
    current_.reset();
    if (last) {
      ended_ = true;
      return Drained::kEnd;
    }
  }
}
