#include "gfx/pic_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <list>
#include <random>
#include <string>
#include <vector>

#include "gfx/last_char_pos.h"
#include "gfx/tests/picture_fixtures.h"
#include "gfx/wb_file.h"
#include "platform/sysinfo.h"

namespace {

using namespace picture_fixtures;

constexpr int kFrames = 12;

// Frame i is (i + 1) x 5 pixels of colour i: 10 (i + 1) bytes.
int32_t FrameBytes(int i) {
  return 10 * (i + 1);
}

std::string MessageText;
void CaptureMessage(const std::string& text) {
  MessageText += text;
}

class PicCacheTest : public PictureFolderTest {
 protected:
  PicCacheTest() {
    Entries entries;
    char name[16];
    for (int i = 0; i < kFrames; ++i) {
      std::snprintf(name, sizeof name, "f%03d", i);
      entries.emplace_back(
          name, EightBitEntry(i + 1, 5, {uint16_t(i)}, std::vector<uint8_t>(size_t(i + 1) * 5, 0)));
    }
    archive_ = std::make_unique<Twb_MrgFile>(WriteArchive("rol/skill.mrg", entries));
    cache_.SetBudget(1 << 30);
  }

  // A request for frame i under the given key.
  TCachePicRequest Request(int i, uint32_t key = 0) {
    return TCachePicRequest{key ? key : uint32_t(100 + i), archive_.get(), i, 0};
  }
  bool Cached(uint32_t key) {
    for (int32_t s = cache_.MostRecent; s != 0; s = cache_.CacheSlots[size_t(s)].Older) {
      if (cache_.CacheSlots[size_t(s)].Key == key) return true;
    }
    return false;
  }
  // Keys from the most to the least recently used, checking the links both ways.
  std::vector<uint32_t> Order() {
    std::vector<uint32_t> keys;
    int32_t newer = 0;
    for (int32_t s = cache_.MostRecent; s != 0; s = cache_.CacheSlots[size_t(s)].Older) {
      EXPECT_EQ(cache_.CacheSlots[size_t(s)].Newer, newer);
      keys.push_back(cache_.CacheSlots[size_t(s)].Key);
      newer = s;
      if (keys.size() > kCachePicSlots) break;
    }
    EXPECT_EQ(cache_.LeastRecent, newer);
    return keys;
  }

  std::unique_ptr<Twb_MrgFile> archive_;
  Twb_CachePictures cache_;
};

TEST_F(PicCacheTest, RequestsForOneKeyShareTheFrame) {
  TCachePicRequest first = Request(3), second = Request(3);
  Twb_Mem8bit& pic = cache_.Get(first);
  EXPECT_EQ(pic.Width, 4);
  EXPECT_EQ(pic.Pixels[0], 3);
  EXPECT_EQ(first.CacheSlot, 1);
  EXPECT_EQ(&cache_.Get(second), &pic);
  EXPECT_EQ(second.CacheSlot, 1);
  EXPECT_EQ(cache_.BytesUsed, FrameBytes(3));
}

// A hint naming a slot that now holds another frame, or no slot at all, is answered by the
// search, or by loading when the frame is gone.
TEST_F(PicCacheTest, StaleOrWildHintsFallBackToTheSearch) {
  TCachePicRequest a = Request(0), b = Request(1);
  cache_.Get(a);
  Twb_Mem8bit& bPic = cache_.Get(b);
  for (int32_t hint : {1, -5, 0, 301, 1 << 30}) {
    TCachePicRequest stale = Request(1);
    stale.CacheSlot = hint;
    EXPECT_EQ(&cache_.Get(stale), &bPic) << hint;
    EXPECT_EQ(stale.CacheSlot, b.CacheSlot) << hint;
  }
  TCachePicRequest gone = Request(2);
  gone.CacheSlot = a.CacheSlot;
  EXPECT_EQ(cache_.Get(gone).Pixels[0], 2);
  EXPECT_EQ(gone.CacheSlot, 3);
}

// Over the budget the least recently used frame goes, not the first loaded.
TEST_F(PicCacheTest, EvictsTheLeastRecentlyUsedFrame) {
  cache_.SetBudget(FrameBytes(0) + FrameBytes(1) + FrameBytes(2));
  TCachePicRequest a = Request(0), b = Request(1), c = Request(2), d = Request(0, 999);
  cache_.Get(a);
  cache_.Get(b);
  cache_.Get(c);
  cache_.Get(a);
  cache_.Get(d);  // as large as a: b must go
  EXPECT_TRUE(Cached(a.Key));
  EXPECT_FALSE(Cached(b.Key));
  EXPECT_EQ(Order(), (std::vector<uint32_t>{999, a.Key, c.Key}));
  EXPECT_EQ(cache_.BytesUsed, FrameBytes(0) * 2 + FrameBytes(2));
}

// With every slot in use and room in the budget the least recently used slot takes the frame.
TEST_F(PicCacheTest, FullSlotsReuseTheLeastRecentlyUsed) {
  std::vector<TCachePicRequest> requests;
  for (int k = 0; k < kCachePicSlots; ++k) requests.push_back(Request(k % kFrames, 1000 + k));
  for (TCachePicRequest& r : requests) cache_.Get(r);
  cache_.Get(requests[0]);
  TCachePicRequest extra = Request(5, 5000);
  EXPECT_EQ(cache_.Get(extra).Pixels[0], 5);
  EXPECT_EQ(extra.CacheSlot, requests[1].CacheSlot);
  EXPECT_FALSE(Cached(1001));
  EXPECT_TRUE(Cached(1000));
  EXPECT_EQ(Order().size(), size_t(kCachePicSlots));
  int32_t bytes = 0;
  for (int k = 0; k < kCachePicSlots; ++k) bytes += k == 1 ? 0 : FrameBytes(k % kFrames);
  EXPECT_EQ(cache_.BytesUsed, bytes + FrameBytes(5));
}

// Trimming the last frame empties the list at both ends; a frame that alone passes the budget
// stays until the next request, so the caller always gets a live picture.
TEST_F(PicCacheTest, TrimmingEverythingLeavesAnEmptyList) {
  TCachePicRequest a = Request(4), b = Request(6);
  cache_.Get(a);
  cache_.Get(b);
  cache_.SetBudget(0);
  EXPECT_EQ(cache_.MostRecent, 0);
  EXPECT_EQ(cache_.LeastRecent, 0);
  EXPECT_EQ(cache_.BytesUsed, 0);
  cache_.SetBudget(5);
  Twb_Mem8bit& pic = cache_.Get(a);
  EXPECT_EQ(pic.Pixels[0], 4);
  EXPECT_EQ(cache_.BytesUsed, FrameBytes(4));
  EXPECT_EQ(cache_.Get(b).Pixels[0], 6);
  EXPECT_EQ(Order(), (std::vector<uint32_t>{b.Key}));
}

TEST_F(PicCacheTest, NegativeBudgetWithNothingToEvictIsReported) {
  platform::SetMessageBoxHook(CaptureMessage);
  MessageText.clear();
  cache_.SetBudget(-1);
  EXPECT_EQ(MessageText, "least used picture error !");
  platform::SetMessageBoxHook(nullptr);
}

TEST_F(PicCacheTest, ClearKeepsTheBudget) {
  cache_.SetBudget(1000);
  TCachePicRequest a = Request(1);
  cache_.Get(a);
  cache_.Clear();
  EXPECT_EQ(cache_.Budget, 1000);
  EXPECT_EQ(cache_.BytesUsed, 0);
  EXPECT_EQ(cache_.MostRecent, 0);
  EXPECT_FALSE(cache_.CacheSlots[1].Pic);
  EXPECT_EQ(cache_.Get(a).Pixels[0], 1);
}

// A missing entry, or no archive, gives an empty frame of no bytes.
TEST_F(PicCacheTest, MissingFramesAreEmpty) {
  TCachePicRequest missing = Request(kFrames + 3), none{77, nullptr, 0, 0};
  testing::internal::CaptureStderr();
  EXPECT_EQ(cache_.Get(missing).Pixels, nullptr);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(cache_.Get(none).Pixels, nullptr);
  EXPECT_EQ(cache_.BytesUsed, 0);
}

// Random requests against a model of least-recently-used order under a small budget.
TEST_F(PicCacheTest, MatchesAModelOfLeastRecentlyUsedOrder) {
  std::mt19937 rng(17);
  const int32_t budget = 200;
  cache_.SetBudget(budget);
  std::list<std::pair<uint32_t, int32_t>> model;  // key, bytes; most recent first
  for (int step = 0; step < 4000; ++step) {
    const int frame = int(rng() % kFrames);
    const uint32_t key = uint32_t(frame + 1);
    TCachePicRequest r = Request(frame, key);
    if (rng() % 3 == 0) r.CacheSlot = int32_t(rng() % 400) - 50;
    ASSERT_EQ(cache_.Get(r).Width, frame + 1);
    const auto it =
        std::find_if(model.begin(), model.end(), [&](auto& e) { return e.first == key; });
    if (it != model.end()) {
      model.splice(model.begin(), model, it);
    } else {
      model.emplace_front(key, FrameBytes(frame));
      int32_t used = 0;
      for (auto& e : model) used += e.second;
      while (used > budget && model.size() > 1) {
        used -= model.back().second;
        model.pop_back();
      }
    }
    std::vector<uint32_t> expected;
    for (auto& e : model) expected.push_back(e.first);
    ASSERT_EQ(Order(), expected) << step;
  }
}

TEST(PicCacheBudgetTest, BudgetFollowsTheMemoryClass) {
  const int32_t budgets[] = {8388608, 10485760, 16777216, 31457280};
  for (int32_t memoryClass = 0; memoryClass < 4; ++memoryClass) {
    EXPECT_EQ(CreateCachePictures(memoryClass).Budget, budgets[memoryClass]);
  }
  CachePictures.Free();
}

TEST(LastCharPosTest, FindsTheLastOccurrence) {
  const std::string long300 = std::string(299, 'a') + "x";
  const struct {
    char c;
    std::string text;
    int32_t position;
  } cases[] = {{'\\', "rol\\Lim\\abc.mrg", 8},
               {'.', "rol\\Lim\\abc.mrg", 12},
               {'x', "rol\\Lim\\abc.mrg", 0},
               {'a', "", 0},
               {'x', long300, 0},  // past the first 255 characters
               {'a', long300, 255}};
  for (const auto& c : cases) EXPECT_EQ(LastCharPos(c.c, c.text), c.position) << c.text;
}

}  // namespace
