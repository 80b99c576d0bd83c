#include "tools/make_content/school_guide_content.h"

#include "features/society/schools/simulate_file_format.h"
#include "tools/make_content/output_folder.h"

namespace {

// Page 0 asks what the player wants; its second answer leads to page 1, whose answer closes the
// guide with its text. The example's parts open with their 6- and 10-byte labels.
std::vector<SimulatePage> Guide() {
  SimulatePage first;
  first.question = "你想了解门派的哪一方面？";
  first.answers = {"我想直接使用门派指令", "门派有哪些成员？"};
  first.nextSteps = {0, 2};
  first.example = "掌门：开山立派@师兄：权责分配@弟子：门派捐款@见习生们：可正式入派";
  SimulatePage second;
  second.question = "门派成员分为掌门、师兄姊、门派人员与见习生。";
  second.answers = {"明白了，打开门派指令"};
  second.nextSteps = {0};
  return {first, second};
}

}  // namespace

void WriteSchoolGuide(const OutputFolder& data) {
  data.Write("dat\\Simulate.dat", SimulateFileBytes(Guide()));
}
