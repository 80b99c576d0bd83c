// A text of at most N bytes held in place, as the fixed name fields of the game's records keep
// it: copying or overwriting one never allocates, and a longer text is cut to N bytes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

template <size_t N>
class ShortString {
 public:
  static_assert(N < 256, "the length must fit the length byte");
  static constexpr size_t kCapacity = N;

  ShortString() = default;
  explicit ShortString(std::string_view text) { Assign(text); }

  void Assign(std::string_view text) {
    length_ = uint8_t(std::min(text.size(), N));
    std::copy_n(text.data(), length_, bytes_.data());
  }
  void Clear() { length_ = 0; }

  std::string_view View() const { return {bytes_.data(), length_}; }
  std::string Text() const { return std::string(View()); }
  size_t Size() const { return length_; }
  bool Empty() const { return length_ == 0; }

  bool operator==(const ShortString& other) const { return View() == other.View(); }
  bool operator==(std::string_view text) const { return View() == text; }

 private:
  uint8_t length_ = 0;
  std::array<char, N> bytes_{};
};
