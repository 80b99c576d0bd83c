// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <string>
#include <string_view>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder, with a trailing '/'.
  const std::string& Path() const { return path_; }
  // Path() + relative name ('/' separated).
  std::string operator/(std::string_view name) const { return path_ + std::string(name); }
  // Writes a file (creating its folders) and answers its full name.
  std::string Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;
  void MakeDir(std::string_view name) const;

 private:
  std::string path_;
};
