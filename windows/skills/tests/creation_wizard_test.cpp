// The martial-art creation wizard: the category checks, the reference arts of modes 3 and 4,
// the name checks, the cancel its close sends, the self-challenge answer and the hand-over to
// the light builder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "gfx/mouse_over.h"
#include "tests/support/bytes.h"
#include "tests/support/kit_relay.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/commands/self_challenge.h"
#include "windows/skills/creation_rules.h"
#include "windows/skills/main_wugon.h"
#include "windows/skills/wugon_pop.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/created_arts.h"
#include "world/skills/kf_manager.h"
#include "world/skills/skill_records.h"

namespace {

// SetUp gives the sword kind 2, the blade kind 1 and the fist kind 0, and the weapon checks go by
// these kinds.
constexpr uint16_t kSword = 12001, kBlade = 11001, kFist = 18500;
constexpr uint16_t kSwordArt = 1027, kSecondSwordArt = 1028, kPalmArt = 1100;
// Indexes the role's martial slots and basic skills and is also the category byte in the requests.
// It differs from the position in the drop-down, where the sword stands at 0.
constexpr uint8_t kSwordCode = 2;

// The builder's hand-over, and the panel's way back to the open wizard.
struct BuilderSpy : SkillsPort {
  // Keeps the hand-over instead of building anything, so a test can read what the wizard passed on
  // after the window has gone.
  void BeginLightBuilding(const LightBuildStart& start) override { starts.push_back(start); }
  void CloseCreationWindow() override {
    // Goes through CloseForm, so a close coming over the port follows the same path, cancel
    // request included, as one made on the window itself.
    if (CreationWindow) CreationWindow->CloseForm();
  }
  std::vector<LightBuildStart> starts;
};

// "BAD" is the one forbidden word.
struct WordShell : ShellPort {
  bool HasDirtyWord(std::string_view text) const override {
    return text.find("BAD") != std::string_view::npos;
  }
};

class CreationWizardTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    MessageForm.Create();
    // The layer takes ownership of the spy; builder_ is only a borrowed pointer for reading the
    // recorded starts.
    builder_ = &LayerAnswer<SkillsPort>(std::make_unique<BuilderSpy>());
    LayerAnswer<ShellPort>(std::make_unique<WordShell>());
    TItemTable& items = ItemTable.Create();
    items.Add(ItemDef().SetName("sword").SetId(kSword).SetKind(2));
    items.Add(ItemDef().SetName("blade").SetId(kBlade).SetKind(1));
    items.Add(ItemDef().SetName("fist").SetId(kFist).SetKind(0));
    role_ = &wb_Role1.Create();
    NQV_KFManager& data = SkillData();
    std::vector<KFAtrRec> rows;
    const struct {
      uint16_t id;
      uint8_t code;
      const char* name;
      float strength;
    } arts[] = {{kSwordArt, kSwordCode, "太极剑法", 10},
                {kSecondSwordArt, kSwordCode, "两仪剑法", 10},
                {kPalmArt, kPalmCategory, "掌法", 10}};
    for (const auto& a : arts) {
      // The name list has two uses: it labels the entries of the drop-down, and a new art may not
      // take a name found in it.
      data.Names.push_back({a.id, a.name});
      KFAtrRec row;
      row.id = a.id;
      // Categories are stored one higher than the code, so sword code 2 becomes 3, and the two
      // unused places stay 0.
      row.categories = {uint8_t(a.code + 1), 0, 0};
      row.growthC = a.strength;
      rows.push_back(row);
    }
    KFAtr.Create(rows);
    // The creation state is shared by all windows and outlives them, so each test starts from an
    // empty one with set 1.
    Creation() = {};
    Creation().setNumber = 1;
  }

  // A role ready for a sword art: the sword in hand, the art in use, basic sword at the level.
  void ArmForSword(uint16_t basicLevel = 60) {
    // Fulfils all that the category step and the challenge ask for. A test then lowers a single
    // value to see its refusal.
    role_->equip[Twb_Role::kWeaponSlot].id = kSword;
    role_->martialSlots[kSwordCode] = kSwordArt;
    role_->basicSkills[kSwordCode].level = basicLevel;
    // The art stands at 60, the lowest level the challenge accepts, whatever basic level is passed
    // in.
    role_->skills[0] = {0, 60, 0, kSwordArt};
  }
  // Reads CreationWindow anew on each call, so it follows a replaced window. It needs an open one,
  // since the pointer is not checked.
  TVorn_MainWugon& Window() { return *CreationWindow; }

  Twb_Role* role_ = nullptr;
  BuilderSpy* builder_ = nullptr;
};

TEST_F(CreationWizardTest, OKWithNothingChosenDoesNothingInModes1To4) {
  for (uint8_t mode : {TVorn_MainWugon::kChooseKind, TVorn_MainWugon::kChooseCategory,
                       TVorn_MainWugon::kGeneral, TVorn_MainWugon::kCombined}) {
    OpenCreationWindow(mode, 1);
    TVorn_MainWugon* window = CreationWindow.get();
    window->OKClicked();
    // The pointer must be the same as before the click: the window was neither closed nor replaced
    // by the next mode.
    EXPECT_EQ(CreationWindow.get(), window) << int(mode);
    EXPECT_EQ(Question(), "") << int(mode);
  }
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(CreationWizardTest, TheKindChosenOpensTheCategoryModeWithItsTag) {
  OpenCreationWindow(TVorn_MainWugon::kChooseKind, -1);
  EXPECT_EQ(Window().dropDown->entries, (std::vector<std::string>{"一般武学", "合体技武学"}));
  // Entries count from 0, so 1 picks the second kind, the combined art.
  Window().ChooseEntry(1);
  EXPECT_EQ(Window().chosenText, "合体技武学");
  Window().OKClicked();
  // The click has led on to the category mode, so the window is fetched again here and not kept in
  // a reference from before.
  EXPECT_EQ(Window().mode, TVorn_MainWugon::kChooseCategory);
  EXPECT_EQ(Window().kindTag, TVorn_MainWugon::kCombinedArt);
  EXPECT_EQ(MenuHandler->Modal, CreationWindow.get());
  EXPECT_EQ(Window().dropDown->entries,
            (std::vector<std::string>{"剑", "刀", "棍", "掌", "鞭", "枪"}));
}

// The checks in their order: the art in use, the weapon, the basic skill of the set.
TEST_F(CreationWizardTest, TheCategoryChecksRefuseInTheirOrder) {
  // Each row passes the earlier checks and fails at one, or passes them all. Sets 2 and 3 want
  // basic level 80 and 100, so 79 and 99 fall one short. The palm goes with a fist weapon or an
  // empty hand, but not with a sword.
  const struct {
    size_t position;
    uint16_t art, weapon, basic;
    uint8_t set;
    const char* refusal;
  } cases[] = {
      {0, 0, 0, 100, 1, "此类武功尚未装备"},
      {0, kSwordArt, 0, 100, 1, "自创武功必须搭配相对应的武器"},
      {0, kSwordArt, kBlade, 100, 1, "自创武功必须搭配相对应的武器"},
      {0, kSwordArt, kSword, 99, 3, "基本剑法等级必须100级"},
      {0, kSwordArt, kSword, 79, 2, "基本剑法等级必须80级"},
      {0, kSwordArt, kSword, 100, 3, ""},
      {3, kPalmArt, kFist, 60, 1, ""},
      {3, kPalmArt, 0, 60, 1, ""},
      {3, kPalmArt, kSword, 60, 1, "自创武功必须搭配相对应的武器"},
  };
  for (const auto& c : cases) {
    // CategoryRefusal takes the position in the drop-down, while slots and basic skills go by
    // code, so the row's position is translated first.
    const uint8_t code = kCreationCategories[c.position].code;
    role_->martialSlots = {};
    role_->martialSlots[code] = c.art;
    role_->equip[Twb_Role::kWeaponSlot].id = c.weapon;
    role_->basicSkills[code].level = c.basic;
    EXPECT_EQ(CategoryRefusal(c.position, c.set), c.refusal) << c.position << " " << c.weapon;
  }
}

TEST_F(CreationWizardTest, ARefusedCategoryLeavesNothingChosenAndAPassedOneKeepsTheLevel) {
  OpenCreationWindow(TVorn_MainWugon::kChooseCategory, 1);
  Window().ChooseEntry(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此类武功尚未装备"});
  EXPECT_EQ(Window().chosenText, "");
  ArmForSword(77);
  Window().ChooseEntry(0);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Window().chosenText, "剑");
  // The basic skill's level is stored when the choice passes; the hand-over to the builder later
  // carries it as the weapon level.
  EXPECT_EQ(Creation().weaponLevel, 77);
}

// OK hides the window and asks; yes starts the challenge of the category and gives the panel
// the weapon class the challenge may wield.
TEST_F(CreationWizardTest, OKAsksForTheSelfChallengeAndYesStartsIt) {
  ArmForSword();
  OpenCreationWindow(TVorn_MainWugon::kChooseCategory, 1);
  Window().ChooseEntry(0);
  Window().OKClicked();
  EXPECT_EQ(Question(), "自创武功前，必须自我挑战成功，你现在是否愿意接受跟自己战斗？");
  // The window is only hidden while the question is open, because the answer still needs it.
  EXPECT_FALSE(Window().Visible);
  OKCancelForm->Confirm();
  // TakeSent empties the list, so the result is kept in a variable to look at both messages.
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], Bytes().U8(150).U8(13).U8(kSwordCode).str());
  EXPECT_EQ(sent[1].substr(0, 11), Bytes().U8(48).I32(0).U8(1).U8(1).U8(0).U8(9).U8(1).U8(3).str());
  // The number follows the 11 bytes checked above: one byte, four for the 0 and six single ones.
  EXPECT_EQ(sent[1].substr(11, 4), Bytes().I32(11002).str());
  // The set number changes from 1 to 12, the class that ChallengeWeaponClass gives for the sword's
  // code 2.
  EXPECT_EQ(Creation().setNumber, 12);
  EXPECT_TRUE(CreationWindow);
}

TEST_F(CreationWizardTest, NoToTheChallengeCancelsAndWithoutAnArtOf60TheWindowCloses) {
  ArmForSword();
  OpenCreationWindow(TVorn_MainWugon::kChooseCategory, 1);
  Window().ChooseEntry(0);
  Window().OKClicked();
  OKCancelForm->Cancel();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{Bytes().U8(150).U8(10).str()});
  EXPECT_FALSE(CreationWindow);

  // The role is still armed, so the art's level is the only thing that changed. At 59 no question
  // is asked; OK tells the refusal and closes the window.
  role_->skills[0].level = 59;
  OpenCreationWindow(TVorn_MainWugon::kChooseCategory, 1);
  Window().ChooseEntry(0);
  Window().OKClicked();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"身上没有符合此种类的武功或等级不足60级"});
  EXPECT_FALSE(CreationWindow);
}

TEST_F(CreationWizardTest, TheChallengeWeaponClassesFollowTheCategories) {
  // The classes do not follow from the codes by a formula, so each pair is spelled out. Code 7,
  // which is no creation category, gives 0.
  const std::pair<int32_t, uint8_t> classes[] = {{0, 11}, {1, 14},  {2, 12}, {3, 15},
                                                 {4, 13}, {11, 18}, {7, 0}};
  for (const auto& [category, weaponClass] : classes)
    EXPECT_EQ(ChallengeWeaponClass(category), weaponClass) << category;
}

// A question still open when the window has gone is dropped.
TEST_F(CreationWizardTest, AnAnswerOutlivingItsWindowIsDropped) {
  ArmForSword();
  OpenCreationWindow(TVorn_MainWugon::kChooseCategory, 1);
  Window().ChooseEntry(0);
  Window().OKClicked();
  // Closes the window while its question still waits. The yes that follows must start no challenge
  // for a window that no longer exists.
  Window().CloseForm();
  OKCancelForm->Confirm();
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(CreationWizardTest, TheWonChallengeOpensTheGeneralSettingsOrAsksForAPartner) {
  ArmForSword();
  OpenCreationWindow(TVorn_MainWugon::kChooseCategory, TVorn_MainWugon::kGeneralArt);
  Window().ChooseEntry(0);
  // Called directly in place of the server's message that the challenge was won. The chosen kind
  // decides where it leads: to the general settings, or to the question for a partner.
  Window().SelfChallengeWon();
  EXPECT_EQ(Window().mode, TVorn_MainWugon::kGeneral);
  EXPECT_EQ(Window().category, kSwordCode);
  // Only arts the role has learned are offered. The second sword art is of the same category but
  // sits in no skill slot, so it is absent.
  EXPECT_EQ(Window().dropDown->entries, std::vector<std::string>{"太极剑法"});

  OpenCreationWindow(TVorn_MainWugon::kChooseCategory, TVorn_MainWugon::kCombinedArt);
  Window().ChooseEntry(0);
  Window().SelfChallengeWon();
  // The invitation keeps the category while a partner is sought, because the combined window
  // opened later takes it from there. Declining sets it back to 0.
  EXPECT_EQ(Creation().invitation, kSwordCode);
  EXPECT_EQ(Question(), "请邀请合体技对象");
  OKCancelForm->Cancel();
  EXPECT_EQ(Creation().invitation, 0);
  // Exactly one cancel is expected, although the general window from the first half was still open
  // when the second one replaced it. Replacing a window therefore sends no cancel of its own.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{Bytes().U8(150).U8(10).str()});
  EXPECT_FALSE(CreationWindow);
}

// Mode 3 refuses a reference below 60; mode 4 takes it.
TEST_F(CreationWizardTest, AReferenceOf59IsRefusedInMode3AndTakenInMode4) {
  role_->skills[0] = {0, 59, 0, kSwordArt};
  // In mode 3 the second argument is the category code. In mode 4 it says who invites, and the
  // category comes from the invitation, which is why that has to be set before the window opens.
  OpenCreationWindow(TVorn_MainWugon::kGeneral, kSwordCode);
  Window().ChooseEntry(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"参考武学等级必须60级以上"});
  EXPECT_EQ(Window().referenceId, 0);
  Creation().invitation = kSwordCode;
  OpenCreationWindow(TVorn_MainWugon::kCombined, TVorn_MainWugon::kInviting);
  Window().ChooseEntry(0);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Window().referenceId, kSwordArt);
  EXPECT_EQ(Window().chosenText, "太极剑法");
}

TEST_F(CreationWizardTest, BadNamesAreTold) {
  const std::string sword = "剑";
  // A space, a lone lead byte, the pair A1 40, an embedded zero and the forbidden word all make a
  // name bad. The explicit lengths matter for the zero, which would otherwise end the string after
  // "a".
  const struct {
    std::string name;
    bool bad;
  } names[] = {{sword + "法", false},
               {sword + " " + sword, true},
               {sword + "\xBD", true},
               {std::string("\xA1\x40", 2), true},
               {std::string("a\0b", 3), true},
               {"BADname", true},
               {"ab", false}};
  for (const auto& n : names) EXPECT_EQ(IsBadArtName(n.name), n.bad) << n.name;
}

// Walks through the refusals one after another with the same window. The missing reference comes
// before the name check, so even a bad name is met with silence until an entry is chosen.
TEST_F(CreationWizardTest, CreateChecksTheNameThenHandsOverToTheBuilder) {
  role_->skills[0] = {0, 65, 0, kSwordArt};
  Creation().weaponLevel = 88;
  OpenCreationWindow(TVorn_MainWugon::kGeneral, kSwordCode);
  // This reference holds until the last CreateClicked, which closes the window; nothing may use it
  // after that.
  TVorn_MainWugon& window = Window();
  window.nameEditor->SetText("新剑" + std::string("\xBD"));
  window.CreateClicked();
  EXPECT_TRUE(TakeNotices().empty()) << "no reference chosen: silent";
  window.ChooseEntry(0);
  window.CreateClicked();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请正确输入武功名称"});
  window.nameEditor->SetText("两仪剑法");
  window.CreateClicked();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"武功名称已经有人命名"});
  // A name already taken is wiped from the editor, so the player has to type a new one.
  EXPECT_EQ(window.nameEditor->RawText, "");
  window.nameEditor->SetText("BAD");
  window.CreateClicked();
  // A forbidden word is answered with the message form, not with a notice. The form must be closed
  // again before the next attempt.
  EXPECT_EQ(MenuHandler->Modal, MessageForm.get());
  MessageForm->Close();
  window.nameEditor->SetText("新剑");
  window.CreateClicked();
  ASSERT_EQ(builder_->starts.size(), 1u);
  const LightBuildStart& start = builder_->starts[0];
  EXPECT_EQ(start.referenceId, kSwordArt);
  // The two levels have different sources: 65 is the reference art's own level from the skill
  // slot, 88 the basic weapon level stored at the category step.
  EXPECT_EQ(start.referenceLevel, 65);
  EXPECT_EQ(start.weaponLevel, 88);
  EXPECT_EQ(start.name, "新剑");
  EXPECT_EQ(start.category, kSwordCode);
  EXPECT_EQ(start.kind, 1);
  EXPECT_FALSE(CreationWindow);
  EXPECT_TRUE(TakeSent().empty()) << "a finished creation sends no cancel";
}

TEST_F(CreationWizardTest, ClosingSendsTheCancelOnlyForAnUnfinishedGeneralOrInvitingWindow) {
  // Only the general settings and the inviting side send a cancel. The invited partner closes
  // silently, as do the first two modes.
  const struct {
    uint8_t mode;
    int32_t argument;
    bool cancels;
  } cases[] = {{TVorn_MainWugon::kChooseKind, -1, false},
               {TVorn_MainWugon::kChooseCategory, 1, false},
               {TVorn_MainWugon::kGeneral, kSwordCode, true},
               {TVorn_MainWugon::kCombined, TVorn_MainWugon::kInviting, true},
               {TVorn_MainWugon::kCombined, TVorn_MainWugon::kInvited, false}};
  for (const auto& c : cases) {
    OpenCreationWindow(c.mode, c.argument);
    Window().CloseForm();
    EXPECT_EQ(TakeSent().size(), c.cancels ? 1u : 0u) << int(c.mode) << " " << c.argument;
    EXPECT_FALSE(CreationWindow);
  }
}

// Both partners confirm their reference; the inviting one sends the name with it, and creates
// once the partner's choice has arrived.
TEST_F(CreationWizardTest, TheCombinedSettingsConfirmThenCreateWithThePartnersReference) {
  role_->skills[0] = {0, 70, 0, kSwordArt};
  Creation().invitation = kSwordCode;
  OpenCreationWindow(TVorn_MainWugon::kCombined, TVorn_MainWugon::kInviting);
  // The data holds two ids of four bytes each, the inviter's first and then the invited partner's.
  Window().ShowModal(Bytes().I32(7).I32(9).str());
  EXPECT_EQ(Window().invitedId, 9);
  Window().ChooseEntry(0);
  Window().nameEditor->SetText("合剑");
  Window().OKClicked();
  EXPECT_EQ(Question(), "确定选择参考「太极剑法」武功？");
  OKCancelForm->Confirm();
  // The inviter's confirmation is addressed to partner 9 and carries the art and then the bare
  // name, without a length before it.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{
                            Bytes().U8(150).U8(7).I32(9).U16(kSwordArt).Raw("合剑").str()});
  EXPECT_TRUE(Window().confirmed);
  // Once confirmed, the reference is fixed, because the partner has already been told about it.
  Window().OpenDropDown();
  EXPECT_NE(MenuHandler->DropDown, Window().dropDown.get()) << "no drop-down once confirmed";
  Window().CreateClicked();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"对方尚未确认"});
  // The partner's art arrives here with an empty name, and the window finds the name by the id in
  // the name list.
  Window().SetPartnerChoice(kSecondSwordArt, "");
  EXPECT_EQ(Window().partnerReferenceName, "两仪剑法");
  Window().CreateClicked();
  ASSERT_EQ(builder_->starts.size(), 1u);
  EXPECT_EQ(builder_->starts[0].kind, 2);
  EXPECT_EQ(builder_->starts[0].partnerReferenceId, kSecondSwordArt);
  // A finished combined creation also closes without the cancel that this mode sends when it is
  // broken off.
  EXPECT_TRUE(TakeSent().empty());
}

// The invited partner confirms his reference alone: no name, no create button.
TEST_F(CreationWizardTest, TheInvitedPartnerSendsHisReferenceToTheInviter) {
  // Level 40 would be too low for the general settings, but mode 4 sets no lower limit of 60.
  role_->skills[0] = {0, 40, 0, kSwordArt};
  Creation().invitation = kSwordCode;
  OpenCreationWindow(TVorn_MainWugon::kCombined, TVorn_MainWugon::kInvited);
  // Six bytes instead of eight: the first id is complete, yet it is not taken without the second.
  Window().ShowModal(Bytes().I32(7).U16(9).str());
  EXPECT_EQ(Window().invitingId, 0) << "a cut pair of ids is no pair";
  Window().ShowModal(Bytes().I32(7).I32(9).str());
  EXPECT_EQ(Window().nameEditor, nullptr);
  Window().ChooseEntry(0);
  Window().OKClicked();
  OKCancelForm->Confirm();
  // The same request as the inviter's, but addressed to id 7 and ending after the art, because the
  // invited side has no name to give.
  EXPECT_EQ(TakeSent(),
            std::vector<std::string>{Bytes().U8(150).U8(7).I32(7).U16(kSwordArt).str()});
  Window().CreateClicked();
  EXPECT_TRUE(builder_->starts.empty());
  EXPECT_EQ(MenuHandler->Modal, CreationWindow.get());
}

// The men of the map are the scene's characters.
struct PartnerKit final : KitRelay, public MenPort {
  // Recognises a man by comparing the pointer with each one the manager holds. Null or a foreign
  // object matches none and counts as unknown, and so does everything while there is no manager.
  SceneObjectKind SceneObjectKindOf(const void* object) const override {
    for (int32_t i = 0; ManManager && i < ManManager->UsedCount(); ++i) {
      if (ManManager->GetMan(i) == object) return SceneObjectKind::kMan;
    }
    return SceneObjectKind::kUnknown;
  }
};

// The pick after yes to the invitation: a partner of the wrong weapon, in a party or nobody at
// all brings the question back; the own man ends the pick; a fitting partner is invited.
TEST_F(CreationWizardTest, ThePartnerPickInvitesOnlyAFreePartnerOfTheCategorysWeapon) {
  constexpr int32_t kOwnId = 4000, kPartnerId = 4001;
  LayerAnswer<BattlePort, ShellPort, ChatPort, ScenePort, BattleStagePort, MenPort>(
      std::make_unique<PartnerKit>());
  RelayNotices(*notices_);
  ManManager.Create(kOwnId).AddOwnMan();
  PlayerManager.Create();
  Twb_Man* partner = ManManager->GetMan(ManManager->AddMan(kPartnerId));
  Twb_Man* own = ManManager->GetManById(kOwnId);
  Cursor.Create();
  ArmForSword();
  // The rows differ in who is under the mouse, his party and his weapon. Only the last meets every
  // condition. Picking oneself ends the search without a notice, a question or an invitation.
  const struct {
    const char* name;
    void* under;
    int32_t group;
    uint16_t weapon;
    const char* notice;
    bool asksAgain, invites;
  } cases[] = {
      {"nobody", nullptr, 0, kSword, nullptr, true, false},
      {"in a party", partner, 7, kSword, "组队状态不能邀请", true, false},
      {"a blade", partner, 0, kBlade, "对方装备武器不符", true, false},
      {"the own man", own, 0, kSword, nullptr, false, false},
      {"a swordsman", partner, 0, kSword, "讯息已送出，等待对方回应", false, true},
  };
  for (const auto& c : cases) {
    // Each row goes the whole way again, from the category choice over the won challenge to yes,
    // because each pick uses up its callback.
    OpenCreationWindow(TVorn_MainWugon::kChooseCategory, TVorn_MainWugon::kCombinedArt);
    Window().ChooseEntry(0);
    Window().SelfChallengeWon();
    OKCancelForm->Confirm();
    EXPECT_EQ(Cursor->Kind, 50) << c.name;
    ASSERT_TRUE(Cursor->PickCallback) << c.name;
    partner->groupId = c.group;
    partner->SetManEquipEffect(Twb_Role::kWeaponSlot, c.weapon, 0, 0);
    MouseOver = c.under;
    // Moved out before the call, so the function being run no longer belongs to the cursor, whose
    // state the pick may change.
    TPickEvent pick = std::move(Cursor->PickCallback);
    // The coordinates do not matter here, as the target is taken from MouseOver.
    pick(0, 0);
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{})
        << c.name;
    EXPECT_EQ(Question(), c.asksAgain ? "请邀请合体技对象" : "") << c.name;
    const std::vector<std::string> invited{Bytes().U8(150).U8(5).I32(kPartnerId).U8(2).str()};
    EXPECT_EQ(TakeSent(), c.invites ? invited : std::vector<std::string>{}) << c.name;
    EXPECT_EQ(Creation().invitePartner, c.invites ? 1 : 0) << c.name;
    // Answers the question that came back, so the next row starts without one open. The cancel
    // this sends is thrown away right after, and the partner mark is reset by hand.
    if (c.asksAgain) OKCancelForm->Cancel();
    TakeSent();
    Creation().invitePartner = 0;
  }
  // MouseOver is global and must not keep pointing at a man of this test.
  MouseOver = nullptr;
}

}  // namespace
