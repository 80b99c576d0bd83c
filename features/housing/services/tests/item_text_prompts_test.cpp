// The item text prompts: the writing firework's text, the wish hung on a wish tree and the name
// of the player to hunt, each from the item use's prompt to the request (or the slot given back)
// and the trimming of blanks and ideographic spaces that decides whether a wish is empty.
#include "features/housing/services/item_text_prompts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/housing/housing_answers.h"
#include "features/housing/mapobjects/object_actions.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/items/shortcut_use.h"
#include "windows/tests/item_use_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/scene/services/placed_objects.h"

namespace {

using Strings = std::vector<std::string>;

constexpr uint16_t kWritingFirework = 37012, kWishItem = 58108, kHuntItem = 48036;
constexpr int32_t kHuntedBobId = 5000;

class ItemTextPromptsTest : public ItemUseTest {
 protected:
  void SetUp() override {
    ItemUseTest::SetUp();
    hooks_->openWindows = true;
    InstallHousingAnswers();
    Cursor.Create();
    Handler().AddForm(&TextInputForm.Create());
    role_->roleId = kOwnId;
    PlayerManager.Free();
    PlayerManager.Create();
    AddPlayer(kHuntedBobId, "Bob");  // the first of the known players
    GetOwnMan()->player = &AddPlayer(kOwnId, "Tester");
  }
  static Twb_Player& AddPlayer(int32_t id, const std::string& name) {
    Twb_Player& player = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(id));
    SetPlayerName(player, name);
    return player;
  }
  // Quick slot k standing for the piece in its bag, as the bar shows it.
  void PlaceInSlot(int32_t k, uint16_t id, uint8_t variant = 0) {
    const int32_t slot = Give(id, 0, variant, kShownState);
    role_->quickSlots[size_t(k)] = {id, 0, variant, 1, uint16_t(slot), 0, 1};
    ClearRecords();
  }
  static Twb_Editor& Editor() { return *TextInputForm->TextEditor; }
  static void Answer(bool ok, const std::string& text) {
    Editor().SetText(text);
    if (ok) {
      TextInputForm->Confirm();
    } else {
      TextInputForm->Cancel();
    }
  }
};

TEST_F(ItemTextPromptsTest, TrimmingTakesBlanksAndIdeographicSpacesFromBothEnds) {
  const struct {
    std::string text, trimmed;
  } cases[] = {
      {" \xA1\x40 \xC4\xE3", "\xC4\xE3"},  // a blank, an ideographic space, a blank, a text
      {"\xFA\x40x\xF9\xFF", "x"},
      {"\t\xA1\x40\x20\xFA\x40 ", ""},
      {"a \xA1\x40 b", "a \xA1\x40 b"},
      {"ab\xA1\x40 \x01", "ab"},
      {"", ""},
      {"\xA1\xA1x", "\xA1\xA1x"},  // not a pair the renderer draws as its ideographic space
  };
  for (const auto& c : cases) EXPECT_EQ(TrimWideSpaces(c.text), c.trimmed) << c.text;
}

// The cancelled prompt gives the firework back to the slot the bar took it from; confirmed
// with a text it writes that text, confirmed empty it leaves the slot empty.
TEST_F(ItemTextPromptsTest, ACancelledFireworkGoesBackIntoItsQuickSlot) {
  PlaceInSlot(3, kWritingFirework, 200);
  UseQuickSlot(3);
  EXPECT_EQ(TextInputForm->Prompt, "请输入烟火要产生的字(最多8个字)");
  EXPECT_EQ(role_->quickSlots[3].id, 0) << "the bar empties the slot";
  EXPECT_EQ(Cursor->QuickSlot, 3);
  Answer(false, "abc");
  const QuickSlot& back = role_->quickSlots[3];
  EXPECT_EQ(back.id, kWritingFirework);
  EXPECT_EQ(back.value, 0);
  EXPECT_EQ(back.variant, 200);
  EXPECT_EQ(back.filled, 1);
  EXPECT_TRUE(Sent().empty());

  UseQuickSlot(3);
  EXPECT_EQ(role_->quickSlots[3].id, 0) << "the slot given back is used again";
  EXPECT_EQ(Cursor->QuickSlot, 3);
  Answer(true, "");
  EXPECT_EQ(role_->quickSlots[3].id, 0) << "an empty text leaves the slot empty";
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Panel().fireworkText.empty());
}

TEST_F(ItemTextPromptsTest, AConfirmedFireworkWritesItsText) {
  GiveAndUse(kWritingFirework);
  Answer(true, "abc");
  EXPECT_EQ(Panel().fireworkText, "abc");
  const Strings sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 20), "8E 02 94 90 00 00 C8") << "the writing firework's request";
  EXPECT_EQ(sent[0].substr(sent[0].size() - 8), "61 62 63") << "ends with the text";
}

// Without a quick slot the cancel gives nothing back.
TEST_F(ItemTextPromptsTest, ACancelledFireworkFromTheBagTouchesNoSlot) {
  role_->quickSlots[0] = {58001, 1, 2, 1, 0, 0, 1};
  GiveAndUse(kWritingFirework);
  Answer(false, "");
  EXPECT_EQ(role_->quickSlots[0].id, 58001);
  for (int32_t k = 1; k < kQuickSlotCount; ++k) EXPECT_EQ(role_->quickSlots[size_t(k)].id, 0);
}

// A blank wish is ignored: the cursor stays plain and the box's limit returns to 16.
TEST_F(ItemTextPromptsTest, ABlankWishIsIgnored) {
  for (const bool ok : {true, false}) {
    GiveAndUse(kWishItem);
    EXPECT_EQ(TextInputForm->Prompt, "请输入你的许愿语");
    EXPECT_EQ(Editor().MaxLength, 32);
    Panel().pendingText = "old";
    Answer(ok, " \xA1\x40\xFA\x40  ");
    EXPECT_EQ(Editor().MaxLength, 16) << ok;
    EXPECT_EQ(Panel().pendingText, "old") << ok;
    EXPECT_EQ(Cursor->Kind, 0) << ok;
    EXPECT_FALSE(Cursor->TargetPick) << ok;
  }
}

// A wish waits for a wish tree under the wish cursor; 40 bytes keep their first 32.
TEST_F(ItemTextPromptsTest, AWishIsCutTo32BytesAndGoesToTheWishTree) {
  GiveAndUse(kWishItem);
  const std::string wish = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
  TextInputForm->OnText(true, wish);
  EXPECT_EQ(Panel().pendingText, wish.substr(0, 32));
  EXPECT_EQ(Cursor->Kind, 58);
  EXPECT_TRUE(Cursor->TargetPick);
  EXPECT_EQ(Editor().MaxLength, 16);

  ItemNpcManager.Create();
  const int32_t tree = ItemNpcManager->AddItemNpc(1001, PlacedKind::kWishTree, 500, 500, 255, 46);
  ClickPlacedObject(tree, 0, 0);
  const Strings sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 6), "98 A2 ");
  EXPECT_EQ(sent[0].size(), 6 + 32 * 3 - 1) << "[152][162] and the 32 bytes";
}

// A double-byte character that would straddle the 32nd byte is left out whole.
TEST_F(ItemTextPromptsTest, AWishIsNotCutInsideACharacter) {
  const std::string wish = std::string(31, 'a') + "\xC4\xE3" + "bbb";
  WishTextEntered(true, wish);
  EXPECT_EQ(Panel().pendingText, std::string(31, 'a'));
}

// From the bar the wish gives up the quick slot it came from.
TEST_F(ItemTextPromptsTest, AWishFromTheBarClearsItsQuickSlot) {
  PlaceInSlot(2, kWishItem);
  UseQuickSlot(2);
  EXPECT_EQ(Cursor->QuickSlot, 2);
  ASSERT_NE(role_->quickSlots[2].id, 0);
  TextInputForm->OnText(true, "peace");
  EXPECT_EQ(role_->quickSlots[2].id, 0);
  EXPECT_EQ(Cursor->QuickSlot, kNoSlot) << "the pick starts without a slot";
}

TEST_F(ItemTextPromptsTest, AHuntNamesAKnownPlayerOtherThanTheOwnRole) {
  const struct {
    bool ok;
    std::string name;
    Strings notices, sent;
  } cases[] = {
      {true, "Tester", {}, {}},
      {true, "Zed", {"Zed不在线上..."}, {}},
      {true, "bob", {"bob不在线上..."}, {}},
      {true, "", {"不在线上..."}, {}},  // not the nameless record of an NPC's man
      {false, "Bob", {}, {}},
      {true, "Bob", {}, {"9E 57 88 13 00 00 A4 BB 07 00 01"}},
  };
  ManManager->AddMan(120);
  for (const auto& c : cases) {
    GiveAndUse(kHuntItem, 7, 1);
    EXPECT_EQ(TextInputForm->Prompt, "输入要追杀的玩家名字");
    // What the item use stored through the role's answer.
    role_->itemUse.huntItemId = kHuntItem;
    role_->itemUse.huntItemValue = 7;
    role_->itemUse.huntItemCount = 1;
    ClearRecords();
    TextInputForm->OnText(c.ok, c.name);
    EXPECT_EQ(Notices(), c.notices) << c.name;
    EXPECT_EQ(Sent(), c.sent) << c.name;
  }
}

}  // namespace
