#include "platform/codepage.h"

#include <iconv.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <opencc/MarisaDict.hpp>
#include <utility>

namespace platform {
namespace {

enum class Charset { kGbk, kBig5, kUtf8, kUtf16 };

const char* IconvName(Charset charset) {
  switch (charset) {
    case Charset::kGbk:
      return "CP936";
    case Charset::kBig5:
      return "CP950";
    case Charset::kUtf8:
      return "UTF-8";
    case Charset::kUtf16:
      return std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
  }
  return "";
}

Charset CharsetOf(int codePage) {
  switch (codePage) {
    case kCodePageGbk:
      return Charset::kGbk;
    case kCodePageBig5:
      return Charset::kBig5;
    default:  // kCodePageUtf8
      return Charset::kUtf8;
  }
}

bool IsTrailByte(Charset charset, unsigned char b) {
  if (charset == Charset::kBig5) return (b >= 0x40 && b <= 0x7E) || (b >= 0xA1 && b <= 0xFE);
  return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

// Length in bytes of the character at the start of `s` that could not be converted, so that it
// turns into exactly one default character: a character the target lacks is skipped whole, a
// malformed one as far as it looks like one character.
size_t BadCharLength(Charset charset, const unsigned char* s, size_t n) {
  switch (charset) {
    case Charset::kGbk:
    case Charset::kBig5:
      return s[0] >= 0x81 && s[0] <= 0xFE && n >= 2 && IsTrailByte(charset, s[1]) ? 2 : 1;
    case Charset::kUtf8: {
      // A lead byte with the continuation bytes that follow it, as far as they go.
      size_t len = s[0] > 0xF4 ? 1 : s[0] >= 0xF0 ? 4 : s[0] >= 0xE0 ? 3 : s[0] >= 0xC2 ? 2 : 1;
      size_t i = 1;
      while (i < len && i < n && (s[i] & 0xC0) == 0x80) ++i;
      return i;
    }
    case Charset::kUtf16: {
      char16_t units[2] = {};
      std::memcpy(units, s, n < 4 ? n : 4);
      bool pair = n >= 4 && units[0] >= 0xD800 && units[0] < 0xDC00 && units[1] >= 0xDC00 &&
                  units[1] < 0xE000;
      return pair ? 4 : 2;
    }
  }
  return 1;
}

class IconvHandle {
 public:
  IconvHandle(Charset from, Charset to) : cd_(iconv_open(IconvName(to), IconvName(from))) {}
  ~IconvHandle() {
    if (ok()) iconv_close(cd_);
  }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

iconv_t OpenConverter(Charset from, Charset to) {
  thread_local std::map<std::pair<Charset, Charset>, std::unique_ptr<IconvHandle>> open;
  auto& handle = open[{from, to}];
  if (!handle) {
    handle = std::make_unique<IconvHandle>(from, to);
    if (!handle->ok()) {
      std::fprintf(stderr, "code page conversion %s -> %s unavailable\n", IconvName(from),
                   IconvName(to));
    }
  }
  return handle->ok() ? handle->get() : nullptr;
}

void AppendDefaultChar(Charset to, std::string& out) {
  if (to == Charset::kUtf16) {
    char16_t unit = u'?';
    out.append(reinterpret_cast<const char*>(&unit), sizeof unit);
  } else {
    out += '?';
  }
}

// Converts the whole byte string (embedded zero bytes included). Whatever cannot be converted
// becomes one default character per source character; `lossy` tells whether that happened.
// Without a converter for the pair every character counts as unconvertible.
std::string Convert(Charset from, Charset to, std::string_view in, bool* lossy = nullptr) {
  iconv_t cd = OpenConverter(from, to);
  std::string out;
  out.reserve(in.size() * 2 + 8);
  char buffer[1024];
  const auto* src = reinterpret_cast<const unsigned char*>(in.data());
  size_t left = in.size();
  if (lossy) *lossy = false;
  if (cd) iconv(cd, nullptr, nullptr, nullptr, nullptr);
  while (left > 0) {
    size_t result = static_cast<size_t>(-1);
    int error = EILSEQ;
    if (cd) {
      char* inPtr = reinterpret_cast<char*>(const_cast<unsigned char*>(src));
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      result = iconv(cd, &inPtr, &left, &outPtr, &outLeft);
      error = errno;
      src = reinterpret_cast<const unsigned char*>(inPtr);
      out.append(buffer, outPtr - buffer);
    }
    if (result != static_cast<size_t>(-1) || left == 0 || error == E2BIG) continue;
    // EILSEQ: a malformed or unrepresentable character; EINVAL: a character cut off at the end.
    size_t skip = error == EINVAL ? left : BadCharLength(from, src, left);
    src += skip;
    left -= skip;
    AppendDefaultChar(to, out);
    if (lossy) *lossy = true;
  }
  return out;
}

std::string_view BytesOf(std::u16string_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

std::u16string WideOf(const std::string& bytes) {
  std::u16string wide(bytes.size() / sizeof(char16_t), u'\0');
  std::memcpy(wide.data(), bytes.data(), wide.size() * sizeof(char16_t));
  return wide;
}

// The character dictionaries alone: with a phrase dictionary the mapping of a character would
// depend on its neighbours.
std::shared_ptr<opencc::Dict> LoadCharacterDict(const char* fileName) {
  std::string path = std::string(WB_OPENCC_DATA_DIR) + "/" + fileName;
  try {
    std::shared_ptr<opencc::MarisaDict> dict;
    if (opencc::SerializableDict::TryLoadFromFile<opencc::MarisaDict>(path, &dict)) return dict;
  } catch (...) {
  }
  std::fprintf(stderr, "cannot load %s: Chinese texts stay unmapped\n", path.c_str());
  return nullptr;
}

const opencc::Dict* TraditionalDict() {
  static const std::shared_ptr<opencc::Dict> dict = LoadCharacterDict("STCharacters.ocd2");
  return dict.get();
}

const opencc::Dict* SimplifiedDict() {
  static const std::shared_ptr<opencc::Dict> dict = LoadCharacterDict("TSCharacters.ocd2");
  return dict.get();
}

// Each character becomes the first candidate of the dictionary, unless that candidate is not a
// single GBK character: then the character stays as it is.
std::string MapCharacters(const opencc::Dict* dict, std::string_view gbk) {
  if (!dict) return std::string(gbk);
  std::u16string wide = MultiByteToWide(kCodePageGbk, gbk);
  for (char16_t& c : wide) {
    if (c < 0x80) continue;
    std::string key = Convert(Charset::kUtf16, Charset::kUtf8, BytesOf(std::u16string_view(&c, 1)));
    auto entry = dict->Match(key.data(), key.size());
    if (entry.IsNull()) continue;
    std::u16string mapped =
        WideOf(Convert(Charset::kUtf8, Charset::kUtf16, entry.Get()->GetDefault()));
    if (mapped.size() != 1) continue;
    bool lossy = false;
    Convert(Charset::kUtf16, Charset::kGbk, BytesOf(mapped), &lossy);
    if (!lossy) c = mapped[0];
  }
  return WideToMultiByte(kCodePageGbk, wide);
}

std::optional<bool> localeOverride;

bool IsTraditionalChineseLocaleName(std::string_view name) {
  for (std::string_view prefix : {"zh_TW", "zh_HK", "zh_MO"}) {
    if (name.starts_with(prefix) &&
        (name.size() == prefix.size() || name[prefix.size()] == '.' || name[prefix.size()] == '@'))
      return true;
  }
  return false;
}

}  // namespace

std::u16string MultiByteToWide(int codePage, std::string_view text) {
  return WideOf(Convert(CharsetOf(codePage), Charset::kUtf16, text));
}

std::string WideToMultiByte(int codePage, std::u16string_view text) {
  return Convert(Charset::kUtf16, CharsetOf(codePage), BytesOf(text));
}

std::string GbkToUtf8(std::string_view gbk) {
  return Convert(Charset::kGbk, Charset::kUtf8, gbk);
}

std::string Utf8ToGbk(std::string_view utf8) {
  return Convert(Charset::kUtf8, Charset::kGbk, utf8);
}

std::string MapToSimplified(std::string_view gbk) {
  return MapCharacters(SimplifiedDict(), gbk);
}

std::string MapToTraditional(std::string_view gbk) {
  return MapCharacters(TraditionalDict(), gbk);
}

bool SystemLocaleIsSimplifiedChinese() {
  if (localeOverride) return *localeOverride;
  // The first one set decides, as for the character type category of the C library.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return !IsTraditionalChineseLocaleName(value);
  }
  return true;
}

void SetSystemLocaleOverride(std::optional<bool> simplified) {
  localeOverride = simplified;
}

}  // namespace platform
