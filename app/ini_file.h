// Reading the client's ".ini" settings files: "[section]" lines and "key=value" lines below
// them, names compared without regard to case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class IniFile {
 public:
  // A file that cannot be read reads as empty.
  explicit IniFile(std::string_view fileName);

  // The key's value as a decimal integer; the default when the key is missing or no number.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t byDefault) const;

 private:
  struct Value {
    std::string section, key, text;
  };
  std::vector<Value> values_;
};
