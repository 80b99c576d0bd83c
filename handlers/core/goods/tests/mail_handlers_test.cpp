// The mail messages as the handlers read them: notices, what reaches the mail windows, and the
// payloads too short for their fields.
#include "handlers/core/goods/mail_handlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "handlers/core/social/result_notices.h"
#include "tests/support/bytes.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/kit_records.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"

namespace {

// Drives the mail handlers with raw payloads and compares, as lists of strings, the notices they
// raise and the calls they make on the mail windows. The ports installed by the fixture record
// what they are told or answer the lookup of a sender's name. Because the records keep their
// order, each comparison also catches a surplus, missing or misplaced call.
class NoticeLink : public ShellPort {
 public:
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  std::vector<std::string> notices;
};

class MailSenders : public KitRelay, public MenPort {
 public:
  // Only 2001 is known. Another id returns false and leaves player as it was, which is how the
  // handler meets an unknown sender.
  bool FindPlayerById(int32_t id, KitPlayer& player) const override {
    if (id != 2001) return false;
    player = {2001, "Amy", ""};
    return true;
  }
};

class RecordingMail : public ChatPort {
 public:
  void ShowMailList(const std::string& payload) override { calls.push_back("list " + payload); }
  void ShowLetters(const std::string& payload) override { calls.push_back("read " + payload); }
  // Both flags go into one string, so a single comparison covers them: true and true give "waiting
  // 1 player", false and false give "waiting 0".
  void SetMailWaiting(bool waiting, bool fromPlayer) override {
    calls.push_back(std::string("waiting ") + (waiting ? "1" : "0") +
                    (fromPlayer ? " player" : ""));
  }
  void OpenOrgMail() override { calls.push_back("org open"); }
  void EndOrgMailWriting() override { calls.push_back("org end"); }
  std::vector<std::string> calls;
};

class MailHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    link = &LayerAnswer<ShellPort>(std::make_unique<NoticeLink>());
    mail = &LayerAnswer<ChatPort>(std::make_unique<RecordingMail>());
    LayerAnswer<BattlePort, ShellPort, ChatPort, ScenePort, BattleStagePort, MenPort>(
        std::make_unique<MailSenders>());
    RelayNotices(*link);
  }
  void TearDown() override { FreeAllGlobals(); }

  // Both pointers only borrow the recorders; ownership went to LayerAnswer with the unique_ptrs.
  NoticeLink* link = nullptr;
  RecordingMail* mail = nullptr;
};

TEST_F(MailHandlerTest, MailNoticesTellTheSenderAndMoveTheBird) {
  // Kind 1 reports waiting mail, 0 none and 255 a full mailbox. Sender 100000005 is named GM5, the
  // id less 100000000. Sender 0 gets neither a notice nor the player mark, and an ordinary
  // player's waiting mail sets the mark without a notice.
  const struct {
    int32_t sender;
    uint8_t kind;
    std::vector<std::string> notices, calls;
  } cases[] = {
      {100000000, 1, {"系统寄信给你"}, {"waiting 1 player"}},
      {100000005, 1, {"客服中心 GM5寄信给你"}, {"waiting 1 player"}},
      {0, 0, {}, {"waiting 0"}},
      {0, 1, {}, {"waiting 1"}},
      {2001, 255, {"Amy想寄信给你，但信箱已满"}, {}},
      {2002, 255, {}, {}},  // an unknown sender with a full mailbox: nothing
      {2001, 1, {}, {"waiting 1 player"}},
  };
  for (const auto& c : cases) {
    link->notices.clear();
    mail->calls.clear();
    HandleSystemMail(Bytes{}.I32(c.sender).U8(c.kind).str());
    // The sender and kind name the failing row; the cast is needed because a uint8_t would print
    // as a character.
    EXPECT_EQ(link->notices, c.notices) << c.sender << " " << int(c.kind);
    EXPECT_EQ(mail->calls, c.calls) << c.sender << " " << int(c.kind);
  }
}

TEST_F(MailHandlerTest, OrganisationLettersReportCostAndResult) {
  // Code 1 tells the cost and opens the writing window, 2 only tells that the money is short, and
  // 3 tells the number reached and ends the writing. Code 9 leaves no trace.
  HandleOrgMail(Bytes{1}.I32(3000).str());
  HandleOrgMail(Bytes{2}.I32(500).str());
  HandleOrgMail(Bytes{3}.I32(12).str());
  HandleOrgMail(Bytes{9}.I32(12).str());
  EXPECT_EQ(link->notices,
            (std::vector<std::string>{"寄信给全组织人员，共需花费：3000",
                                      "组织里的钱不够，需花费：500", "已经成功寄给12人"}));
  EXPECT_EQ(mail->calls, (std::vector<std::string>{"org open", "org end"}));
}

TEST_F(MailHandlerTest, MailResultsShowTheirNoticeWithTheNames) {
  // The names are simply the rest of the payload after the code byte, with no length before them.
  HandleResultNotice(Bytes{3}.Raw("Amy,Bob").str());
  HandleResultNotice(Bytes{4}.Raw("Cat").str());
  // Of these codes only 5 also reaches the mail window: no new mail takes the waiting mark down.
  HandleResultNotice(Bytes{5}.str());
  HandleResultNotice(Bytes{8}.Raw("Zed").str());
  HandleResultNotice(Bytes{9}.str());
  HandleResultNotice(Bytes{0}.str());  // no result of the mail
  EXPECT_EQ(link->notices,
            (std::vector<std::string>{"信件已成功寄给：Amy,Bob", "对方信箱已满,无法寄信给：Cat",
                                      "没有新信件", "寄件失败,查无以下玩家：Zed",
                                      "Server空间已满,寄件失败"}));
  EXPECT_EQ(mail->calls, (std::vector<std::string>{"waiting 0"}));
}

TEST_F(MailHandlerTest, ListsAndLettersGoToTheWindowsWhole) {
  HandleMailList("abc");
  // An empty payload is still passed on and must not be taken for a missing one.
  HandleMailRead("");
  EXPECT_EQ(mail->calls, (std::vector<std::string>{"list abc", "read "}));
}

TEST_F(MailHandlerTest, ShortOrNegativeFieldsDropTheMessage) {
  // The first two payloads are too short, the second lacking only its kind byte; the third is
  // complete but has a negative sender.
  for (const std::string& payload :
       {std::string(), Bytes{}.I32(0).str(), Bytes{}.I32(-5).U8(1).str()}) {
    EXPECT_THROW(HandleSystemMail(payload), RangeError) << payload.size();
  }
  EXPECT_THROW(HandleOrgMail(Bytes{1}.U8(0).str()), RangeError);
  EXPECT_THROW(HandleOrgMail(Bytes{1}.I32(-1).str()), RangeError);
  EXPECT_THROW(HandleResultNotice(""), RangeError);
  // Nothing may be shown before all fields are read, or a refused message would leave half its
  // effect behind.
  EXPECT_TRUE(link->notices.empty());
  EXPECT_TRUE(mail->calls.empty());
}

}  // namespace
