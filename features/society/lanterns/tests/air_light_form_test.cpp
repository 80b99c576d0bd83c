// The sky lantern window: the theme field's padding, the wish chat line and its log line, the
// refusals, the example lists and their choices, the reset of each use and the close button
// that lies outside the window.
#include "features/society/lanterns/air_light_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_utils.h"
#include "features/society/air_light_list.h"
#include "features/society/lanterns/lantern_texts.h"
#include "features/society/weddings/give_flower_form.h"
#include "features/society/weddings/tests/gift_windows_fixture.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_label.h"

namespace {

constexpr uint16_t kLantern = 40498;

class SkyLanternTest : public GiftWindowsTest {
 protected:
  // Opens the window through the port and returns the global form. EXPECT_TRUE stands here because
  // the ASSERT macros return without a value, which a function returning a reference cannot do.
  Tvwo_AirLightForm& Open() {
    Reach<SocietyPort>().OpenSkyLantern(kLantern);
    EXPECT_TRUE(AirLightForm);
    return *AirLightForm;
  }
  // The expected bytes of a lantern request: the id fills one byte followed by three zeros, so it
  // must stay below 256, and the item number goes low byte first, 40498 as 50 and 158. The theme
  // follows with no length before it.
  static std::string LanternRequest(int32_t id, const std::string& theme) {
    return Raw({152, 1, id, 0, 0, 0, kLantern & 0xFF, kLantern >> 8}) + theme;
  }
  // Writes the memo's lines directly instead of typing them, so LineCount has to be brought in
  // step by hand.
  static void SetWishLines(Tvwo_AirLightForm& form, std::vector<std::string> listed) {
    form.WishMemo->Lines = std::move(listed);
    form.WishMemo->LineCount = int32_t(form.WishMemo->Lines.size());
  }
};

// A theme of up to 6 bytes goes out filled with blanks to 8, while one of 7 bytes stays at 7. The
// Chinese characters count two bytes each, so "恭喜" is 4 bytes and gets four blanks, and "新年快乐" is
// 8 already.
TEST_F(SkyLanternTest, TheThemeIsPaddedOnlyUpToSixBytes) {
  const struct {
    const char* theme;
    const char* sent;
  } cases[] = {
      {"", "        "},
      {"abc", "abc     "},
      {"恭喜", "恭喜    "},
      {"abcdef", "abcdef  "},
      {"abcdefg", "abcdefg"},
      {"新年快乐", "新年快乐"},
  };
  for (const auto& c : cases) {
    Tvwo_AirLightForm& form = Open();
    form.ThemeEditor->SetText(c.theme);
    form.NameButton->OnClick();
    TypeIntoInput("Bob");
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{LanternRequest(kBob, c.sent)}) << c.theme;
  }
}

TEST_F(SkyLanternTest, AnEmptyWishSendsTheIdAloneAndLogsTheSilentLine) {
  Tvwo_AirLightForm& form = Open();
  form.PointButton->OnClick();
  EXPECT_EQ(Cursor->Kind, 7);
  ClickOn(&Bob());
  EXPECT_EQ(lines->talk, std::vector<std::string>{"wish " + Id(kBob)});
  EXPECT_EQ(lines->log,
            std::vector<std::string>{"<愿>你默然不语地送了一个天灯给Bob @14/1/-1"});
  EXPECT_EQ(Cursor->Kind, 0);
  // The first log line is cleared so that the next check sees only the line for a lantern given to
  // oneself.
  lines->log.clear();
  Open().PointButton->OnClick();
  ClickOn(GetOwnMan());
  EXPECT_EQ(lines->log, std::vector<std::string>{"<愿>你默然不语地送了一个天灯给自己 @14/1/-1"});
  // The requests were not taken after the first use, so this counts both, the one to Bob and the
  // one to the own man.
  EXPECT_EQ(TakeRequests().size(), 2u);
}

TEST_F(SkyLanternTest, TheWishIsTheTrimmedLinesJoinedByOneBlank) {
  Tvwo_AirLightForm& form = Open();
  // The blanks and the carriage return at the ends of each line must go before the joining: "  a
  // \r" becomes "a", " b \r" becomes "b", and together they are "a b".
  SetWishLines(form, {"  a  \r", " b \r"});
  form.NameButton->OnClick();
  TypeIntoInput("Bob");
  EXPECT_EQ(form.Wish, "a b");
  EXPECT_EQ(lines->talk, std::vector<std::string>{"wish " + Id(kBob) + "a b"});
  EXPECT_EQ(lines->log, std::vector<std::string>{"<愿>我: Bob,a b @14/1/-1"});
}

// Three ways to give no lantern: a click on nobody, a name that is not found, and a cancelled name
// input. The first two each raise a notice; the cancel raises none, so two notices are expected.
TEST_F(SkyLanternTest, RefusalsSendNothing) {
  Tvwo_AirLightForm& form = Open();
  form.PointButton->OnClick();
  ClickOn(nullptr);
  form.NameButton->OnClick();
  TypeIntoInput("Nobody");
  form.NameButton->OnClick();
  FriendInputForm->Cancel();
  EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"赠送天灯请点选玩家",
                                                     "无此玩家或玩家未上线，所以无法送天灯"}));
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(lines->talk.empty());
  EXPECT_TRUE(lines->log.empty());
}

TEST_F(SkyLanternTest, TheListsOpenCloseAndFillTheFields) {
  Tvwo_AirLightForm& form = Open();
  form.WishDropDown->OnClick();
  MenuHandler->Tick();
  ASSERT_TRUE(form.WishList);
  EXPECT_TRUE(form.WishList->Visible);
  EXPECT_EQ(form.WishList->Lines.size(), kClassicWishCount);
  form.WishDropDown->OnClick();
  MenuHandler->Tick();
  EXPECT_FALSE(form.WishList->Visible);

  form.ThemeDropDown->OnClick();
  ASSERT_TRUE(form.ThemeList);
  EXPECT_EQ(form.ThemeList->Left, form.Left + 123);
  EXPECT_EQ(form.ThemeList->Top, form.Top + 87);
  Reach<SocietyPort>().TakeLanternTheme(5);
  EXPECT_EQ(form.ThemeEditor->RawText, "新年快乐");
  EXPECT_EQ(form.ThemeLabel->Caption, "新年快乐");
  EXPECT_EQ(form.ThemeListOpen, 0);

  // The wish must be longer than 56 bytes for the label's cut to show: the label takes the first
  // 56 bytes, the memo the whole wish. The index given to TakeLanternWish counts from 0, like the
  // table's.
  const std::string wish(ClassicWishes()[100]);
  ASSERT_GT(wish.size(), 56u);
  form.WishDropDown->OnClick();
  ASSERT_EQ(form.WishListOpen, 1);
  Reach<SocietyPort>().TakeLanternWish(100);
  EXPECT_EQ(form.WishListOpen, 0);  // the next press opens the list again
  EXPECT_EQ(form.WishLabel->Caption, wish.substr(0, 56));
  EXPECT_EQ(TrimBlanks(JoinedMemoLines(*form.WishMemo)), wish);

  // Every use starts afresh.
  form.PointButton->OnClick();
  EXPECT_FALSE(form.ThemeList);
  EXPECT_FALSE(form.WishList);
  // Another item number opens the same form object again, so the reference from the start stays
  // good and reads the fields after their reset.
  OpenSkyLantern(40499);
  EXPECT_EQ(form.LanternItem, 40499);
  EXPECT_EQ(form.ThemeEditor->RawText, "");
  EXPECT_EQ(form.ThemeLabel->Caption, "主题范例");
  EXPECT_EQ(form.WishLabel->Caption, "点选右边箭头按钮可挑选经典愿望");
  EXPECT_EQ(MenuHandler->Modal, &form);
}

// The close button lies right of the window's 400 x 300 rectangle, where the body's picture
// still reaches; it frees the lists and ends the modality.
TEST_F(SkyLanternTest, TheCloseButtonFreesTheListsAndEndsTheModality) {
  Tvwo_AirLightForm& form = Open();
  EXPECT_GE(form.CloseButton->Left, form.Width);
  form.ThemeDropDown->OnClick();
  Open();  // modal again, the list kept
  ASSERT_EQ(MenuHandler->Modal, &form);
  ASSERT_TRUE(form.ThemeList);
  form.CloseButton->MouseDown(kLeftButton, 0, 0);
  EXPECT_FALSE(form.ThemeList);
  EXPECT_NE(MenuHandler->Modal, &form);
}

// The window is only hidden, not freed: the form is still read after the battle starts.
TEST_F(SkyLanternTest, ABattleHidesTheShownWindow) {
  Tvwo_AirLightForm& form = Open();
  MenuHandler->Tick();
  Reach<SocietyPort>().HideWindowsForBattle();
  MenuHandler->Tick();
  EXPECT_FALSE(form.Visible);
}

// The arrays fix the number of entries, but an entry left out of the initialiser would be an empty
// view. The lower bound of 8 bytes catches that among the wishes, and the two entries checked by
// index guard against a shifted list.
TEST_F(SkyLanternTest, TheTablesKeepTheirCountsAndLengths) {
  EXPECT_EQ(LanternThemes()[20].size(), 8u);
  for (std::string_view theme : LanternThemes()) EXPECT_LE(theme.size(), 8u);
  EXPECT_EQ(ClassicWishes()[3], "恭喜发财，装备和替身娃娃拿来");
  for (std::string_view wish : ClassicWishes()) {
    EXPECT_GE(wish.size(), 8u);
    EXPECT_LE(wish.size(), 140u);
  }
}

}  // namespace
