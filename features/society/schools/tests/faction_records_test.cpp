// The school notes window: the fifteen notes read from their records, the display lines of a
// note's text, the master's titles, edits and clears, and the request that closing sends for
// the notes that changed.
#include "features/society/schools/faction_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/society/schools/note_editor.h"
#include "features/society/schools/tests/school_fixture.h"
#include "ui/ports/society_port.h"
#include "ui/vorn_memo.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"

namespace {

using Requests = std::vector<std::string>;

// A note's 117 bytes: the title padded to 16 bytes, then the text.
std::string Note(const std::string& title, const std::string& text) {
  std::string body = title;
  body.resize(16, ' ');
  body += text;
  std::string note = char(body.size()) + body;
  note.resize(117, '\0');
  return note;
}

std::string Notes(const std::vector<std::pair<int, std::string>>& notes) {
  std::string payload(15 * 117, '\0');
  for (const auto& [n, note] : notes) payload.replace(size_t(n - 1) * 117, 117, note);
  return payload;
}

class FactionRecordTest : public SchoolWindowsTest {
 protected:
  TVorn_MyFactionRecord& Open(const std::string& payload) {
    Reach<SocietyPort>().FillFactionRecord(payload);
    return *FactionRecord;
  }
  static std::vector<size_t> LineSizes(const std::vector<std::string>& lines) {
    std::vector<size_t> sizes;
    for (const std::string& line : lines) sizes.push_back(line.size());
    return sizes;
  }
  static void AnswerText(bool ok, const std::string& text) {
    TextInputForm->TextEditor->SetText(text);
    ok ? TextInputForm->Confirm() : TextInputForm->Cancel();
  }
};

TEST_F(FactionRecordTest, BlankNotesAreNewSlots) {
  TVorn_MyFactionRecord& window = Open(std::string(1755, ' '));
  for (const std::string& title : window.Titles) EXPECT_EQ(title, "新记事");
  EXPECT_TRUE(window.Master);
  EXPECT_EQ(window.ScrollBar->Count, 15);
  EXPECT_EQ(window.ShownTitle, "新记事");
  EXPECT_EQ(MenuHandler->Modal, &window);
  window.CloseWindow();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(FactionRecord);
}

TEST_F(FactionRecordTest, TextsShowInLinesOfThirtyOneOrThirtyTwoBytes) {
  TVorn_MyFactionRecord& window = Open("");
  const struct {
    std::string text;
    std::vector<size_t> lines;
  } cases[] = {
      {std::string(100, 'a'), {31, 31, 31, 7}}, {std::string(32, 'a'), {32}},
      {std::string(33, 'a'), {31, 2}},          {std::string(62, 'a'), {31, 31}},
      {std::string(63, 'a'), {31, 31, 1}},      {std::string(64, 'a'), {31, 31, 2}},
      {std::string(30, 'a') + "甲乙", {32, 2}}, {"", {0}},
  };
  for (const auto& c : cases) {
    window.SplitText(c.text);
    EXPECT_EQ(LineSizes(window.ShownLines), c.lines) << c.text;
  }
}

// A click on a title row selects its note; the rows cover the title's bytes.
TEST_F(FactionRecordTest, AClickOnATitleShowsItsNote) {
  TVorn_MyFactionRecord& window =
      Open(Notes({{1, Note("Rules", "Be kind")}, {3, Note("Meet", std::string(40, 'm'))}}));
  EXPECT_EQ(window.ShownTitle, "Rules");
  EXPECT_EQ(window.ShownLines, std::vector<std::string>{"Be kind"});
  window.MouseDown(kLeftButton, window.Left + 366, window.Top + 150);  // row 2: note 3
  EXPECT_EQ(window.Selected, 2);
  EXPECT_EQ(window.ShownTitle, "Meet");
  EXPECT_EQ(LineSizes(window.ShownLines), (std::vector<size_t>{31, 9}));
  window.MouseDown(kLeftButton, window.Left + 411 + 1, window.Top + 110);  // past "Rules"
  EXPECT_EQ(window.Selected, 2);
}

TEST_F(FactionRecordTest, OnlyChangedNamedNotesAreSentOnClosing) {
  TVorn_MyFactionRecord& window =
      Open(Notes({{1, Note("Keep", "same")}, {2, Note("Old", "text")}, {3, Note("Gone", "x")}}));
  window.SelectNote(1);
  window.OpenEditor();
  ASSERT_TRUE(window.Editor);
  EXPECT_EQ(MenuHandler->Modal, window.Editor.get());
  window.Editor->Memo->Lines = {" new ", "words"};
  window.Editor->Save();
  EXPECT_EQ(window.Texts[1], "newwords");
  EXPECT_EQ(MenuHandler->Modal, &window);
  window.SelectNote(2);
  window.DeleteClicked();
  EXPECT_EQ(OKCancelForm->Prompt, "确定要删除Gone标题");
  AnswerQuestion(true);
  EXPECT_EQ(window.Titles[2], "新记事");
  EXPECT_EQ(window.ShownTitle, "新记事");
  EXPECT_EQ(window.ShownLines, std::vector<std::string>{""});
  EXPECT_EQ(MenuHandler->Modal, &window);
  for (int32_t outside : {-1, 15}) window.SelectNote(outside);
  EXPECT_EQ(window.Selected, 2);
  window.CloseWindow();
  // The cleared note is left out, as is the unchanged one.
  EXPECT_EQ(TakeRequests(), (Requests{Raw({161, 25, 2, 24}) + "Old             " + "newwords"}));
}

// An empty slot is named first; a name longer than 16 bytes keeps 16 bytes of whole characters.
TEST_F(FactionRecordTest, AnEmptySlotIsNamedThenWritten) {
  TVorn_MyFactionRecord& window = Open("");
  window.SelectNote(4);
  for (const std::string answer : {"", "新记事"}) {
    window.EditClicked();
    EXPECT_EQ(TextInputForm->Prompt, "请输入记事的标题");
    AnswerText(true, answer);
    EXPECT_EQ(window.Titles[4], "新记事") << answer;
    EXPECT_EQ(MenuHandler->Modal, &window);
  }
  window.EditClicked();
  AnswerText(false, "Ignored");
  EXPECT_EQ(window.Titles[4], "新记事");
  window.EditClicked();
  window.TitleEntered(true, std::string(15, 't') + "甲");
  EXPECT_EQ(window.Titles[4], std::string(15, 't')) << "half a character is not kept";
  EXPECT_EQ(window.ShownTitle, std::string(15, 't'));
  ASSERT_TRUE(window.Editor);
  EXPECT_EQ(MenuHandler->Modal, window.Editor.get());
  // The editor keeps 100 bytes of whole characters.
  window.Editor->Memo->Lines = {std::string(99, 'a') + "甲"};
  window.Editor->Save();
  EXPECT_EQ(window.Texts[4], std::string(99, 'a'));
  window.CloseWindow();
  EXPECT_EQ(TakeRequests(),
            (Requests{Raw({161, 25, 5, 115}) + std::string(15, 't') + " " + std::string(99, 'a')}));
}

TEST_F(FactionRecordTest, TheEditorShowsTheTextInLinesAndCancelKeepsIt) {
  TVorn_MyFactionRecord& window = Open(Notes({{1, Note("T", std::string(60, 'b'))}}));
  window.OpenEditor();
  TVorn_EditMemo& editor = *window.Editor;
  const struct {
    size_t bytes;
    std::vector<size_t> lines;
  } cases[] = {{30, {30}}, {31, {29, 2}}, {59, {29, 30}}, {60, {29, 29, 2}}, {61, {29, 29, 3}}};
  for (const auto& c : cases) {
    editor.LoadText(std::string(c.bytes, 'b'), nullptr);
    EXPECT_EQ(LineSizes(editor.Memo->Lines), c.lines) << c.bytes;
  }
  window.OpenEditor();
  editor.Memo->Lines = {"changed"};
  editor.Cancel();
  EXPECT_EQ(window.Texts[0], std::string(60, 'b'));
  EXPECT_EQ(MenuHandler->Modal, &window);
  window.CloseWindow();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FactionRecordTest, TheEditorDroppedOffTheScreenComesBack) {
  TVorn_EditMemo editor(1);
  editor.MouseDown(kLeftButton, editor.Left + 5, editor.Top + 5);
  editor.MouseDrag(kLeftButton, 905, 300);
  editor.MouseUp(kLeftButton, 905, 300);
  EXPECT_EQ(editor.Left, 780);
  EXPECT_EQ(editor.Top, 295);
}

// A second answer while the window is open shows the new notes in the same window.
TEST_F(FactionRecordTest, ASecondAnswerRefillsTheOpenWindow) {
  TVorn_MyFactionRecord& window = Open(Notes({{1, Note("Old", "before")}}));
  window.SelectNote(3);
  TVorn_MyFactionRecord& again = Open(Notes({{1, Note("New", "after")}}));
  EXPECT_EQ(&again, &window);
  EXPECT_EQ(window.Titles[0], "New");
  EXPECT_EQ(window.ShownTitle, "New");
  EXPECT_EQ(window.ShownLines, std::vector<std::string>{"after"});
  window.CloseWindow();
  EXPECT_TRUE(TakeRequests().empty());
}

// Members who do not lead the school read only: no prompts, no request on closing.
TEST_F(FactionRecordTest, AMemberOnlyReads) {
  SetLeader(5);
  TVorn_MyFactionRecord& window = Open(Notes({{1, Note("T", "x")}}));
  EXPECT_FALSE(window.Master);
  window.MouseDown(kLeftButton, window.Left + 370, window.Top + 360);  // the edit area
  window.MouseDown(kLeftButton, window.Left + 460, window.Top + 360);  // the clear area
  EXPECT_EQ(MenuHandler->Modal, &window);
  EXPECT_FALSE(window.Editor);
  window.Texts[0] = "changed";
  window.CloseWindow();
  EXPECT_TRUE(TakeRequests().empty());
}

// Cut at every length, the notes before the cut are read and the missing bytes count as zero;
// a length byte beyond the record keeps its 116 bytes.
TEST_F(FactionRecordTest, ACutPayloadReadsWhatIsThere) {
  const std::string full = Notes({{1, Note("First", "one")}, {15, Note("Last", "end")}});
  for (size_t length = 0; length <= full.size(); ++length) {
    TVorn_MyFactionRecord& window = Open(full.substr(0, length));
    if (length >= 20) {
      EXPECT_EQ(window.Titles[0], "First") << length;
      EXPECT_EQ(window.Texts[0], "one") << length;
    }
    if (length < 2) EXPECT_EQ(window.Titles[0], "新记事") << length;
    if (length >= 14 * 117 + 5) EXPECT_EQ(window.Titles[14], "Last") << length;
    if (length < 14 * 117 + 2) EXPECT_EQ(window.Titles[14], "新记事") << length;
    window.CloseWindow();
    EXPECT_TRUE(TakeRequests().empty()) << length;
  }
  std::string wide = Notes({{2, Note("W", std::string(100, 'w'))}});
  wide[117] = char(200);
  EXPECT_EQ(Open(wide).Texts[1], std::string(100, 'w'));
}

}  // namespace
