#include "ui/wb_edit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/item_table.h"
#include "platform/codepage.h"
#include "platform/keys.h"
#include "ui/tests/kit_fixture.h"
#include "ui/widget_stream.h"

namespace {

using namespace std::string_literals;

// The link run of an item: 0x00, the id, a 16-bit value and an 8-bit value.
std::string Link(uint16_t id, uint16_t value = 7, uint8_t extra = 9) {
  return "\0"s + char(id & 0xFF) + char(id >> 8) + char(value & 0xFF) + char(value >> 8) +
         char(extra);
}

class EditorTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    platform::SetSystemLocaleOverride(true);
    ItemTable.Create();
    AddItem(501, "刀");
    AddItem(502, "长剑");
    window_ = std::make_unique<Twb_Form>();
    editor_ = new Twb_Editor(window_.get());
    // 16 visible cells of the small font.
    editor_->SetBounds(0, 0, 16 * 8 + 6, 20);
  }
  void TearDown() override {
    window_.reset();
    platform::SetSystemLocaleOverride(std::nullopt);
    KitTest::TearDown();
  }
  static void AddItem(uint16_t id, const std::string& name) {
    ItemDef def;
    StoreLe16(def.bytes + 130, id);
    def.bytes[0] = uint8_t(name.size());
    std::memcpy(def.bytes + 1, name.data(), name.size());
    ItemTable->Add(def);
  }
  void Type(const std::string& bytes) {
    for (char c : bytes) editor_->CharInput(uint8_t(c));
  }
  void Key(uint16_t key) { editor_->KeyDown(key, 0); }

  std::unique_ptr<Twb_Form> window_;
  Twb_Editor* editor_ = nullptr;
};

TEST_F(EditorTest, NumberBoundsReplaceTheTextAtOnce) {
  struct Case {
    int32_t min, max;
    std::string typed, expected;
  };
  const std::vector<Case> cases = {
      {10, 0, "5", "10"},     {0, 500, "5000", "500"}, {10, 500, "50", "100"},
      {0, 500, "499", "499"}, {0, 500, "x7", "7"},     {0, 2000000000, "99999999999", "2000000000"},
  };
  for (const Case& c : cases) {
    editor_->Clear();
    editor_->SetNumbersOnly(1);
    editor_->SetLineMode(2);
    editor_->NumberMin = c.min;
    editor_->NumberMax = c.max;
    Type(c.typed);
    EXPECT_EQ(editor_->RawText, c.expected) << c.typed;
    EXPECT_EQ(editor_->Caret, editor_->DisplayLength) << c.typed;
  }
}

TEST_F(EditorTest, DoubleByteCharactersArriveInTwoHalves) {
  Type("a\xB9");
  EXPECT_EQ(editor_->RawText, "a");
  EXPECT_TRUE(editor_->AwaitTrail);
  Type("\xFA");
  EXPECT_EQ(editor_->RawText, "a\xB9\xFA");
  EXPECT_EQ(editor_->Caret, 3);
  // The Backspace code after a lead byte is taken as its trail byte.
  Type("\xB9");
  editor_->CharInput(8);
  EXPECT_EQ(editor_->RawText, "a\xB9\xFA\xB9\x08");
  // Control codes of the keys are left to KeyDown, and a zero byte would start a link.
  for (uint16_t code : {8, 9, 13, 27, 0}) editor_->CharInput(code);
  EXPECT_EQ(editor_->DisplayLength, 5);
}

TEST_F(EditorTest, TypedBig5IsConvertedOutsideASimplifiedLocale) {
  platform::SetSystemLocaleOverride(false);
  Type("\xB0\xEA");                         // 國 in Big5
  EXPECT_EQ(editor_->RawText, "\xB9\xFA");  // 国 in GBK
}

TEST_F(EditorTest, DeletionAndCaretMovesNeverSplitACharacter) {
  Type(
      "ab\xB9\xFA"
      "c");
  Key(platform::kVkLeft);
  Key(platform::kVkLeft);
  EXPECT_EQ(editor_->Caret, 2);
  Key(platform::kVkDelete);
  EXPECT_EQ(editor_->RawText, "abc");
  Key(platform::kVkEnd);
  Type("\xB9\xFA");
  Key(platform::kVkBack);
  EXPECT_EQ(editor_->RawText, "abc");
  editor_->SetMaxLength(4);
  Type("\xB9\xFA");  // one byte of room only: the whole character is dropped
  EXPECT_EQ(editor_->RawText, "abc");
  Type("d");
  EXPECT_EQ(editor_->RawText, "abcd");
}

TEST_F(EditorTest, OverwriteReplacesTheCharacterAfterTheCaret) {
  Type(
      "a\xB9\xFA"
      "b");
  Key(platform::kVkHome);
  Key(platform::kVkInsert);
  Type("x");
  EXPECT_EQ(editor_->RawText,
            "x\xB9\xFA"
            "b");
  Type("y");  // a single byte over a double-byte character
  EXPECT_EQ(editor_->RawText, "xyb");
  EXPECT_EQ(editor_->DisplayLength, 3);
  Type("zw");  // at the end it inserts again
  EXPECT_EQ(editor_->RawText, "xyzw");
}

TEST_F(EditorTest, ItemLinksMoveAndDeleteAsOneCharacter) {
  Type("ab");
  editor_->InsertItemLink(Link(501));
  EXPECT_EQ(editor_->RawText, "ab" + Link(501));
  EXPECT_EQ(editor_->DisplayText, "ab【刀】");
  EXPECT_EQ(editor_->Caret, editor_->DisplayLength);
  EXPECT_EQ(editor_->RawCaret, 8);
  Type("c");
  EXPECT_EQ(editor_->RawText, "ab" + Link(501) + "c");
  Key(platform::kVkLeft);
  Key(platform::kVkLeft);  // over the whole link
  EXPECT_EQ(editor_->Caret, 2);
  EXPECT_EQ(editor_->RawCaret, 2);
  Key(platform::kVkRight);
  Key(platform::kVkBack);  // removes the six stored bytes
  EXPECT_EQ(editor_->RawText, "abc");
  EXPECT_EQ(editor_->DisplayText, "abc");
  EXPECT_EQ(editor_->LinkCount, 0);
  editor_->InsertItemLink(Link(502, 0x1234, 0x56));
  Key(platform::kVkHome);
  Key(platform::kVkRight);
  Key(platform::kVkRight);
  EXPECT_EQ(editor_->GetItemLinkData(), "\x01"s + "\xF6\x01\x34\x12\x56");
  Key(platform::kVkDelete);
  EXPECT_EQ(editor_->RawText, "abc");
}

TEST_F(EditorTest, LinkInsertionCountsStoredBytesAndTypingCountsShownOnes) {
  editor_->SetMaxLength(8);
  editor_->InsertItemLink(Link(502));  // 6 stored bytes, 8 shown
  EXPECT_EQ(editor_->DisplayText, "【长剑】");
  Type("a");  // 9 shown bytes would pass the limit
  EXPECT_EQ(editor_->DisplayLength, 8);
  editor_->InsertItemLink(Link(501));  // 12 stored bytes would pass it
  EXPECT_FALSE(editor_->MoreLinksAllowed);
  EXPECT_EQ(editor_->RawLength, 6);
}

TEST_F(EditorTest, SetTextConvertsFiveLinksAndKeepsTheRestAsStored) {
  std::string raw;
  for (int i = 0; i < 7; ++i) raw += Link(501);
  editor_->SetText(raw);
  EXPECT_EQ(editor_->LinkCount, 5);
  EXPECT_FALSE(editor_->MoreLinksAllowed);
  std::string expected;
  for (int i = 0; i < 5; ++i) expected += "【刀】";
  EXPECT_EQ(editor_->DisplayText, expected + Link(501) + Link(501));
  EXPECT_EQ(editor_->GetItemLinkData().size(), 1u + 5 * 5);
  // A run cut short stays as stored and ends the conversion.
  editor_->SetText("x" + Link(501).substr(0, 3));
  EXPECT_EQ(editor_->DisplayText, "x" + Link(501).substr(0, 3));
  EXPECT_EQ(editor_->LinkCount, 1);
  Key(platform::kVkBack);
  Key(platform::kVkBack);
  Key(platform::kVkHome);
  Key(platform::kVkDelete);
  EXPECT_LE(editor_->RawText.size(), 4u);
}

TEST_F(EditorTest, ViewScrollsToKeepTheCaretInside) {
  ASSERT_EQ(editor_->VisibleCells, 16);
  Type(std::string(16, 'a'));
  EXPECT_EQ(editor_->ViewColumn, 16);
  Type("b");  // the 17th byte: the caret sits four cells from the right edge
  EXPECT_EQ(editor_->ViewColumn, 12);
  Key(platform::kVkHome);
  EXPECT_EQ(editor_->ViewColumn, 0);
  Key(platform::kVkEnd);
  EXPECT_EQ(editor_->ViewColumn, 16);
  // Right-anchored numbers grow leftwards with the caret at the right edge.
  editor_->Clear();
  editor_->SetLineMode(2);
  editor_->Layout();
  Type("123");
  EXPECT_EQ(editor_->ViewColumn, 16);
  EXPECT_EQ(editor_->Caret, 3);
}

TEST_F(EditorTest, KeysOfTheWindows) {
  int enters = 0, tabs = 0;
  editor_->OnEnter = [&] { ++enters; };
  editor_->OnTab = [&] { ++tabs; };
  Type("abc");
  Key(platform::kVkReturn);
  Key(platform::kVkTab);
  EXPECT_EQ(editor_->RawText, "abc");
  Key(platform::kVkEscape);
  EXPECT_EQ(editor_->RawText, "");
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(tabs, 1);
  editor_->Editable = false;
  Type("x");
  Key(platform::kVkReturn);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(editor_->RawText, "");
}

TEST_F(EditorTest, MovingTheEditorPutsTheCaretAtTheStart) {
  Type("hello");
  editor_->SetLeft(30);
  EXPECT_EQ(editor_->Caret, 0);
  EXPECT_EQ(editor_->RawText, "hello");
  editor_->SetText("hi");
  editor_->SetBounds(0, 0, 100, 20);
  EXPECT_EQ(editor_->Caret, 0);
  EXPECT_EQ(editor_->TextX, 4);
}

TEST_F(EditorTest, PasswordShowsOneStarPerStoredByte) {
  auto* password = new Twb_PasswdEditor(window_.get());
  password->SetBounds(0, 30, 140, 26);
  for (char c : std::string("国家你好")) password->CharInput(uint8_t(c));
  password->Paint();
  EXPECT_EQ(password->MaskedText, "********");
}

TEST_F(EditorTest, MailEditorKeepsPlainerKeys) {
  auto* mail = new TRusk_Editor(window_.get());
  mail->SetBounds(0, 30, 16 * 8 + 6, 20);
  int tabs = 0;
  mail->OnTab = [&] { ++tabs; };
  editor_->OnTab = [&] { ++tabs; };
  // 20 bytes, then back until the caret is one cell from the view's left edge: Backspace there
  // scrolls the ordinary editor back but only counts the mail editor's column down.
  for (Twb_Editor* e : {static_cast<Twb_Editor*>(mail), editor_}) {
    for (int i = 0; i < 20; ++i) e->CharInput('a');
    for (uint16_t key : std::vector<uint16_t>(14, platform::kVkLeft)) e->KeyDown(key, 0);
    ASSERT_EQ(e->ViewColumn, 1);
    uint16_t key = platform::kVkBack;
    e->KeyDown(key, 0);
    key = platform::kVkTab;
    e->KeyDown(key, 0);
  }
  EXPECT_EQ(mail->ViewColumn, 0);
  EXPECT_EQ(editor_->ViewColumn, 4);
  EXPECT_EQ(mail->DisplayText, std::string(19, 'a'));
  EXPECT_EQ(tabs, 1);
}

TEST_F(EditorTest, AWindowStreamsItsEditors) {
  editor_->Caption = "name";
  std::string stream;
  window_->SaveToStream(stream);
  Twb_Form copy;
  WidgetReader reader(stream);
  copy.LoadFromStream(reader);
  ASSERT_EQ(copy.ChildCount, 1);
  auto* loaded = dynamic_cast<Twb_Editor*>(copy.Children.Get(0));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Caption, "name");
  EXPECT_EQ(loaded->Width, editor_->Width);
}

}  // namespace

namespace {

class EditorDrawTest : public KitDrawTest {
 protected:
  // Pixels of the colour in columns [from, to) of the editor's text line.
  int32_t Count(uint16_t colour, int32_t from, int32_t to) const {
    int32_t n = 0;
    for (int32_t y = 0; y < 20; ++y) {
      for (int32_t x = from; x < to; ++x) n += Pixel(x, y) == colour;
    }
    return n;
  }
};

TEST_F(EditorDrawTest, LinksAreDrawnAgainInYellow) {
  ItemTable.Create();
  ItemDef def;
  StoreLe16(def.bytes + 130, 501);
  def.bytes[0] = 2;
  std::memcpy(def.bytes + 1, "刀", 2);
  ItemTable->Add(def);
  Twb_Form window;
  auto* editor = new Twb_Editor(&window);
  editor->SetBounds(0, 0, 16 * 8 + 6, 20);
  editor->SetText("ab" + Link(501) + "c");
  ASSERT_EQ(editor->DisplayText, "ab【刀】c");
  editor->Paint();
  // The text starts 4 pixels in; the link's name covers cells 2 to 7.
  EXPECT_GT(Count(0xFFFF, 4, 20), 0);
  EXPECT_EQ(Count(0xFFE0, 4, 20), 0);
  EXPECT_GT(Count(0xFFE0, 20, 68), 0);
  EXPECT_EQ(Count(0xFFE0, 68, 134), 0);
  EXPECT_GT(Count(0xFFFF, 68, 76), 0);
}

}  // namespace
