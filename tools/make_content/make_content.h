// Sample content for the client, made from scratch: no original game file is used. The
// installation is laid out as the client expects when its path contains "zazor": the program
// folder root/zazor/ (where the client executable goes, and the working folder of a run) and
// the shared content folder root/share/.
#pragma once

#include <string>

inline constexpr const char* kProgramFolder = "zazor";
inline constexpr const char* kDataFolder = "share";

// Writes every file of both folders, replacing what is there; the same root always ends up
// with the same bytes. Throws std::runtime_error when a file cannot be written or the CJK font
// is missing.
void MakeContent(const std::string& root);
