// The user agreement window. A stand-in until the account windows are built: it checks only
// that the agreement file can be read, and the agreement counts as accepted.
#pragma once

#include <string>

#include "platform/files.h"

class TForm2 {
 public:
  static constexpr int kAccepted = 1;
  static constexpr int kDeclined = 2;

  bool LoadAgreement(const std::string& fileName) {
    std::string text;
    return platform::ReadWholeFile(fileName, text);
  }
  int ShowModal() { return kAccepted; }
};
