// A fixed table of GBK texts picked by an index in its own range First .. First + N - 1.
// An empty text is an index that has no entry; a table is built from exactly N texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

[[noreturn]] void ThrowTextIndexError(int32_t index, int32_t first, int32_t last);

template <int32_t First, size_t N>
class TextArray {
 public:
  static constexpr int32_t kFirst = First;
  static constexpr int32_t kLast = First + int32_t(N) - 1;

  template <class... Texts>
  requires(sizeof...(Texts) == N) constexpr TextArray(Texts... texts)
      : texts_{std::string_view(texts)...} {}

  // RangeError outside kFirst .. kLast.
  constexpr std::string_view operator[](int32_t index) const {
    if (index < kFirst || index > kLast) ThrowTextIndexError(index, kFirst, kLast);
    return texts_[size_t(index - kFirst)];
  }
  static constexpr size_t size() { return N; }

 private:
  std::array<std::string_view, N> texts_;
};
