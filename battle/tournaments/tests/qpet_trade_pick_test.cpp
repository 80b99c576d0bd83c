// The Q-pet trade partner pick: what a click on each kind of object does to the request, the
// notices and the pick.
#include "battle/tournaments/qpet_trade_pick.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "gfx/mouse_over.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"
#include "world/men/followers/pet.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

namespace {

// The player's id has four different bytes, so a wrong byte order would show: it travels as 04 03
// 02 01.
constexpr int32_t kQPetOwnId = 10001, kQPetPlayerId = 0x01020304;
constexpr int32_t kQPetPickCursor = 6;

// Answers an object's kind by looking up its address in a table the test fills; an address without
// an entry is kUnknown. Notices are kept as text, a slash and the colour.
struct QPetPickFakes final : ScenePort, ChatPort {
  SceneObjectKind SceneObjectKindOf(const void* object) const override {
    const auto found = kinds.find(object);
    return found == kinds.end() ? SceneObjectKind::kUnknown : found->second;
  }
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "/" + std::to_string(colour));
  }
  std::map<const void*, SceneObjectKind> kinds;
  std::vector<std::string> notices;
};

class QPetTradePickTest : public ::testing::Test {
 protected:
  // The fakes are installed first, then the globals the pick uses. The player must be added before
  // his address can be entered in the table of kinds.
  void SetUp() override {
    fakes_ = &LayerAnswer<ScenePort, ChatPort>(std::make_unique<QPetPickFakes>());
    MenuHandler.Create();
    Commute.Create();
    MsgSender.Create();
    Cursor.Create();
    ManManager.Create(kQPetOwnId);
    ManManager->AddMan(kQPetPlayerId);
    fakes_->kinds[GetOwnMan()] = SceneObjectKind::kMan;
    fakes_->kinds[&Player()] = SceneObjectKind::kMan;
    fakes_->kinds[&npc_] = SceneObjectKind::kNpc;
    fakes_->kinds[&ground_] = SceneObjectKind::kGroundItem;
  }
  // MouseOver is a plain pointer to a man or to a member of this fixture, so it is cleared before
  // those objects go and cannot dangle into the next test.
  void TearDown() override {
    MouseOver = nullptr;
    FreeAllGlobals();
  }
  static Twb_Man& Player() { return *ManManager->GetManById(kQPetPlayerId); }
  // The pick armed as the command panel arms it, then one click on the object; whether the pick
  // is still armed afterwards.
  bool ClickOn(void* object) {
    Cursor->SetCursorKind(kQPetPickCursor);
    // The callback ignores its arguments, so the clicked object reaches the pick through MouseOver
    // alone.
    Cursor->BeginTargetPick([](int32_t, TShiftState) { PickQPetTradePartner(); });
    MouseOver = object;
    Cursor->TargetPick = false;  // the mouse router clears it before handing the click over
    Cursor->PickTarget(0, 0, 100, 100);
    // TargetPick was cleared just before the click, so finding it true means the pick armed itself
    // again; the cursor kind must have stayed as well.
    return Cursor->TargetPick && Cursor->Kind == kQPetPickCursor;
  }
  std::vector<std::string> Notices() { return std::exchange(fakes_->notices, {}); }

  QPetPickFakes* fakes_ = nullptr;
  // Only the addresses of these two matter, as keys in the table of kinds.
  int npc_ = 0, ground_ = 0;
};

// Only the NPC earns a hint; the other objects are passed over silently. In every case the pick
// stays armed and nothing is queued, and a player whose actionState is 2 is treated the same way.
TEST_F(QPetTradePickTest, AnythingButAFitPlayerLeavesThePickRunning) {
  const struct {
    void* object;
    const char* notice;
  } cases[] = {{&npc_, "欲进行Q宝交易请点选玩家/0"},
               {nullptr, nullptr},
               {&ground_, nullptr},
               {GetOwnMan(), nullptr}};
  for (const auto& c : cases) {
    EXPECT_TRUE(ClickOn(c.object)) << c.notice;
    EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice}
                                  : std::vector<std::string>{});
    EXPECT_TRUE(TakeQueuedRequests().empty());
  }
  Player().actionState = 2;  // busy: no partner
  EXPECT_TRUE(ClickOn(&Player()));
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

// The request carries the man's id low byte first; a pet of kind 0 counts as none.
TEST_F(QPetTradePickTest, APlayerWithoutAQPetIsAskedAndOneWithAQPetRefused) {
  // The expected bytes are 97 15 04 03 02 01 in hexadecimal: two command bytes, then the id.
  const std::string request = Bytes().U8(151).U8(21).U32(uint32_t(kQPetPlayerId)).str();
  const struct {
    bool pet;
    int32_t kind;
    bool asked;
  } cases[] = {{false, 0, true}, {true, 0, true}, {true, 1, false}, {true, 52003, false}};
  // Having a pet object is not what refuses the player, but a kind other than 0. Asked or refused,
  // the pick ends, unlike after a click on an unfit object.
  for (const auto& c : cases) {
    if (c.pet) {
      // The man owns his pet, so each case replaces or drops the one left by the case before.
      Player().pet = std::make_unique<Tvwo_Pet>(Player());
      Player().pet->kind = c.kind;
    } else {
      Player().pet.reset();
    }
    EXPECT_FALSE(ClickOn(&Player())) << c.kind;
    EXPECT_EQ(Cursor->Kind, 0);
    EXPECT_EQ(Cursor->LastKind, 0) << "the pick ended, not left for a repeat";
    EXPECT_FALSE(Cursor->PickCallback);
    EXPECT_EQ(TakeRawQueuedRequests(),
              c.asked ? std::vector<std::string>{request} : std::vector<std::string>{})
        << c.kind;
    EXPECT_EQ(Notices(), c.asked ? std::vector<std::string>{}
                                 : std::vector<std::string>{"无法与身上已有Q宝的玩家进行交易/0"});
  }
}

// The hint keeps the trade cursor: the next click on the player asks him.
TEST_F(QPetTradePickTest, AfterTheHintTheSamePickAsksThePlayer) {
  Cursor->SetCursorKind(kQPetPickCursor);
  Cursor->BeginTargetPick([](int32_t, TShiftState) { PickQPetTradePartner(); });
  for (void* object : {static_cast<void*>(&npc_), static_cast<void*>(&Player())}) {
    MouseOver = object;
    ASSERT_TRUE(Cursor->TargetPick);
    Cursor->TargetPick = false;
    Cursor->PickTarget(0, 0, 100, 100);
  }
  EXPECT_EQ(TakeQueuedRequests().size(), 1u);
  EXPECT_FALSE(Cursor->TargetPick);
}

}  // namespace
