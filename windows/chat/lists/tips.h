// The reminder texts of "dat\tip.dat" that the command panel lists, shown one at a time in the
// multi-purpose form's text panel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The command panel's list of reminder texts.
struct TipList {
  std::vector<std::string> texts;
};

// Reads the file's records into an empty list (a list already read stays); the number of
// texts held. A count beyond the file's end reads the records present, with a log line.
int32_t LoadTips(TipList& list, const std::string& fileName);

// Closes the open multi-purpose form; opens its text panel for the list's line (1-based) when
// its text is not empty.
void ShowTip(const TipList& list, int32_t line);
