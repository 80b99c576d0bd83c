// Effect definitions for fixtures: records of the effect table written to a file in a temporary
// folder and loaded into the table (created when absent).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TempDir;

struct TestEffect {
  int32_t id = 0;
  int32_t group = 0;  // the definition number
  std::string name;
  std::string conditions;  // the condition list's text, "CheckPlayTime:2"
};

void DefineTestEffects(const std::vector<TestEffect>& effects, const TempDir& dir);
