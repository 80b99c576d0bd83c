/*
 * Checks reading tip records from a file into a TipList and showing one by its number. LoadTips
 * fills the list once and returns how many texts it holds; ShowTip closes the open form through
 * the events port, then opens the text if there is one.
 */
#include "windows/chat/lists/tips.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/tests/kit_fixture.h"
#include "world/ports/events_port.h"

namespace {

class TipsTest : public KitTest {
 protected:
  // A tip file whose header names `named` records, holding the given texts.
  std::string WriteTips(uint16_t named, const std::vector<std::string>& texts, size_t cut = 0) {
    // Two zero bytes, then the number of records, low byte first.
    std::string bytes = {'\0', '\0', char(named), char(named >> 8)};
    for (const std::string& text : texts) {
      // Records are 559 bytes long, with the text's length at byte 47 and the text from byte 48.
      std::string record(559, '\0');
      record[47] = char(text.size());
      record.replace(48, text.size(), text);
      bytes += record;
    }
    bytes.resize(bytes.size() - cut);
    return dir_.Write("tip.dat", bytes);
  }
  TempDir dir_;
};

TEST_F(TipsTest, TheListIsReadOnceAndACutFileGivesTheRecordsItHolds) {
  TipList tips;
  EXPECT_EQ(LoadTips(tips, dir_.Path() + "none.dat"), 0);
  const std::string name = WriteTips(3, {"first", "second", "third"}, 1);
  // One byte is missing from the third record, so only two load although the header names three.
  EXPECT_EQ(LoadTips(tips, name), 2);
  EXPECT_EQ(tips.texts, (std::vector<std::string>{"first", "second"}));
  WriteTips(1, {"other"});
  // The list already holds texts, so the rewritten file is not read.
  EXPECT_EQ(LoadTips(tips, name), 2);
  EXPECT_EQ(tips.texts[0], "first");
  TipList headerOnly;
  EXPECT_EQ(LoadTips(headerOnly, WriteTips(9, {})), 0);
}

// The tips reach the multi-purpose form through the events' port.
class TipFormRecorder : public EventsPort {
 public:
  void OpenTextForm(const std::string& text) override { calls.push_back("open " + text); }
  void CloseNormalForm() override { calls.push_back("close"); }
  std::vector<std::string> calls;
};

TEST_F(TipsTest, ATipClosesTheOpenFormAndOpensItsTextAnEmptyOneOnlyCloses) {
  auto& recorder = LayerAnswer<EventsPort>(std::make_unique<TipFormRecorder>());
  TipList tips{{"one", "", "three"}};
  // Tip numbers start at 1. Numbers 0 and 4 are outside the list and still close the form.
  ShowTip(tips, 3);
  ShowTip(tips, 2);
  ShowTip(tips, 4);
  ShowTip(tips, 0);
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"close", "open three", "close", "close", "close"}));
}

}  // namespace
