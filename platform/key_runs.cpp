#include "platform/key_runs.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

template <class T>
T* Row(T* base, int32_t pitch, int32_t row, int32_t column) {
  using Byte = std::conditional_t<std::is_const_v<T>, const char, char>;
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(base) + intptr_t(pitch) * row) + column;
}

// 32 bytes as one move: a single 256-bit load and store where the processor has them (the
// AVX2 form of RunBlitKeyed), two 128-bit ones elsewhere. memcpy by pieces would split it.
using Bytes32 = uint8_t __attribute__((vector_size(32), aligned(1), may_alias));
inline void Move32(uint16_t* d, const uint16_t* s) {
  *reinterpret_cast<Bytes32*>(d) = *reinterpret_cast<const Bytes32*>(s);
}

// n pixels as fixed-size moves that may overlap, which compile to plain loads and stores where a
// call per run would cost more than the copy of a typical figure row. Up to 64 pixels the moves
// are chosen by the length's size class alone, without a loop whose exit the processor would
// mispredict as the lengths of a figure's rows change.
inline void CopyRun(uint16_t* d, const uint16_t* s, int32_t n) {
  if (n > 64) {
    std::memcpy(d, s, size_t(n) * 2);  // the library's copy, made for the processor at hand
  } else if (n >= 32) {
    Move32(d, s);
    Move32(d + 16, s + 16);
    Move32(d + n - 32, s + n - 32);
    Move32(d + n - 16, s + n - 16);
  } else if (n >= 16) {
    Move32(d, s);
    Move32(d + n - 16, s + n - 16);
  } else if (n >= 8) {
    std::memcpy(d, s, 16);
    std::memcpy(d + n - 8, s + n - 8, 16);
  } else if (n >= 4) {
    std::memcpy(d, s, 8);
    std::memcpy(d + n - 4, s + n - 4, 8);
  } else if (n >= 2) {
    std::memcpy(d, s, 4);
    std::memcpy(d + n - 2, s + n - 2, 4);
  } else if (n == 1) {
    d[0] = s[0];
  }
}

// Rows with at least this many runs, a run and its gap being shorter than kSelectSpanPerRun
// pixels on average, are copied as one keyed select over the runs' span: the runs are too short
// for a copy each.
constexpr int32_t kSelectRuns = 4;
constexpr int32_t kSelectSpanPerRun = 8;

// Pixels from the start of a row's first run to the end of its last.
inline int32_t SpanOf(const KeyRun* first, int32_t count) {
  return first[count - 1].start + first[count - 1].length - first->start;
}

inline bool IsSelectRow(const KeyRun* first, int32_t count) {
  return count >= kSelectRuns && SpanOf(first, count) < kSelectSpanPerRun * count;
}

}  // namespace

KeyRuns MakeKeyRuns(const uint16_t* src, int32_t w, int32_t h, int32_t srcPitch, uint16_t key) {
  KeyRuns made;
  RemakeKeyRuns(made, src, w, h, srcPitch, key);
  return made;
}

void RemakeKeyRuns(KeyRuns& made, const uint16_t* src, int32_t w, int32_t h, int32_t srcPitch,
                   uint16_t key) {
  made.rows.clear();
  made.runs.clear();
  made.pixels.clear();
  made.width = std::max(w, 0);
  made.key = key;
  made.rows.reserve(size_t(std::max(h, 0)) + 1);
  for (int32_t r = 0; r < h; ++r) {
    const size_t first = made.runs.size();
    made.rows.push_back({uint32_t(first), uint32_t(made.pixels.size())});
    const uint16_t* s = Row(src, srcPitch, r, 0);
    for (int32_t c = 0; c < w;) {
      while (c < w && s[c] == key) ++c;
      const int32_t start = c;
      while (c < w && s[c] != key) ++c;
      if (c > start) made.runs.push_back({uint16_t(start), uint16_t(c - start)});
    }
    const KeyRun* row = made.runs.data() + first;
    const int32_t count = int32_t(made.runs.size() - first);
    if (IsSelectRow(row, count)) {
      made.pixels.insert(made.pixels.end(), s + row->start, s + row->start + SpanOf(row, count));
    } else {
      for (const KeyRun* run = row; run != row + count; ++run)
        made.pixels.insert(made.pixels.end(), s + run->start, s + run->start + run->length);
    }
  }
  made.rows.push_back({uint32_t(made.runs.size()), uint32_t(made.pixels.size())});
}

namespace {

// Asks for the cache lines of [from, to), at most kAskedBytes of them, before they are read.
constexpr intptr_t kAskedBytes = 8192;
inline void AskForLines(const void* from, const void* to) {
  const char* a = static_cast<const char*>(from);
  const char* end = a + std::min<intptr_t>(static_cast<const char*>(to) - a, kAskedBytes);
  for (; a < end; a += 64) __builtin_prefetch(a);
}

// The rows of rect; kWhole when there is no cut at the sides and every run is copied whole, a
// loop of its own that keeps its pointers in registers.
template <bool kWhole>
[[gnu::always_inline]] inline void BlitRows(const KeyRunsView& runs, uint16_t* d, const Rect& rect,
                                            int32_t dstPitch) {
  // The rows' runs and pixels lie in order: every line they take is asked for at once, so that
  // the fetches overlap instead of each waiting for the run lengths that lead to it.
  AskForLines(runs.rows + rect.top, runs.rows + rect.bottom + 1);
  AskForLines(runs.runs + runs.rows[rect.top].run, runs.runs + runs.rows[rect.bottom].run);
  AskForLines(runs.pixels + runs.rows[rect.top].pixel, runs.pixels + runs.rows[rect.bottom].pixel);
  const KeyRun* run = runs.runs + runs.rows[rect.top].run;
  const uint16_t* p = runs.pixels + runs.rows[rect.top].pixel;
  for (int32_t r = rect.top; r < rect.bottom; ++r) {
    const KeyRun* end = runs.runs + runs.rows[r + 1].run;
    const int32_t count = int32_t(end - run);
    if (IsSelectRow(run, count)) {
      // The row's whole span, key pixels included: one keyed select without a branch per run.
      const int32_t first = run->start, span = SpanOf(run, count);
      const int32_t from = kWhole ? first : std::max(first, rect.left);
      const int32_t to = kWhole ? first + span : std::min(first + span, rect.right);
      for (int32_t i = from; i < to; ++i) {
        const uint16_t s = p[i - first];
        d[i] = s != runs.key ? s : d[i];
      }
      p += span;
      run = end;
    } else if (kWhole) {
      for (; run != end; p += run->length, ++run) CopyRun(d + run->start, p, run->length);
    } else {
      // The runs lie left to right: those that end before the cut are passed over, and the
      // first that starts past it ends the row.
      for (; run != end && run->start + run->length <= rect.left; ++run) p += run->length;
      for (; run != end && run->start < rect.right; p += run->length, ++run) {
        const int32_t from = std::max<int32_t>(run->start, rect.left);
        const int32_t to = std::min<int32_t>(run->start + run->length, rect.right);
        CopyRun(d + from, p + (from - run->start), to - from);
      }
      p = runs.pixels + runs.rows[r + 1].pixel;
      run = end;
    }
    d = Row(d, dstPitch, 1, 0);
  }
}

}  // namespace

// Compiled twice: on AVX2 processors a run of 16 to 64 pixels is two or four 256-bit moves.
#if defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void RunBlitKeyed(const KeyRunsView& runs, uint16_t* dst, const Rect& rect, int32_t x, int32_t y,
                  int32_t dstPitch) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  uint16_t* d = Row(dst, dstPitch, y, x - rect.left);
  if (rect.left == 0 && rect.right >= runs.width)
    BlitRows<true>(runs, d, rect, dstPitch);
  else
    BlitRows<false>(runs, d, rect, dstPitch);
}

bool RunsCover(const KeyRunsView& runs, int64_t x, int64_t y) {
  if (x < 0 || y < 0 || x >= runs.width || y >= runs.height) return false;
  const KeyRun* end = runs.runs + runs.rows[y + 1].run;
  for (const KeyRun* run = runs.runs + runs.rows[y].run; run != end && run->start <= x; ++run) {
    if (x < run->start + run->length) return true;
  }
  return false;
}
