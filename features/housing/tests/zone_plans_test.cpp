// The fortress zones' saved plans: the file and its defaults, storing, loading with the material
// balance, and the file cut short or too long.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/layout/zone_plans_file.h"
#include "features/housing/layout/zone_work_form.h"
#include "features/housing/tests/zone_store_fixture.h"
#include "features/trade/b_choose_form.h"
#include "features/trade/b_combo_box.h"
#include "gfx/text_setting.h"
#include "ui/paged_list_boxes.h"
#include "ui/wb_edit.h"
#include "ui/wb_label.h"

namespace {

using Strings = std::vector<std::string>;

// Hex bytes of the request, low byte first in the map number: 86 25 is 0x2586, which is 9606. With
// nothing after these four bytes, the request carries no objects.
constexpr const char* kFortressLayoutRequest = "93 05 86 25";  // map 9606
// Positions of the three kinds both in the fortress catalogue and in the form's list, so one index
// sets a stock and finds its displayed line.
constexpr int32_t kFortressWallEntry = 0, kFortressPillarEntry = 1, kFortressTowerEntry = 2;

// Fixture for tests that fill the editing records and the plan file directly, then drive the form
// and its choice window and look at the requests, notices and stored bytes that result. Each test
// starts with one wall in stock, and the balances expected below count from that.
class ZonePlansTest : public ZoneStoreTest {
 protected:
  void SetUp() override {
    ZoneStoreTest::SetUp();
    Available(kFortressWallEntry, 1);
  }

  void Available(int32_t fortressEntry, uint16_t count) {
    Layout().Catalogue(ZoneList::kFortress)[size_t(fortressEntry)].available = count;
  }
  // Fills one record in place at the given index, so tests can leave gaps: a record not written
  // keeps model 0 and counts as empty.
  void Edit(int32_t record, uint16_t model, uint16_t x, uint16_t y) {
    ZoneObjRd& object = Buildings().editing[size_t(record)];
    object.model = model;
    object.x = x;
    object.y = y;
    object.layer = 1;
  }
  // Gathers the occupied records in order and drops the gaps, so the result tells what stands but
  // not at which index. A test that cares about the index reads the editing records itself.
  std::vector<ZonePlanObject> EditingObjects() {
    std::vector<ZonePlanObject> objects;
    for (const ZoneObjRd& record : Buildings().editing) {
      if (record.model != 0) objects.push_back({record.model, record.x, record.y});
    }
    return objects;
  }
  void WritePlanFile(const ZonePlansFile& file) { data_.Write("prlfile/Altar.dat", file.Bytes()); }
  // The choice window's pick of a plan, as its drop-down list does it.
  void Pick(int32_t plan) { ChooseForm->Combo->DropDown->SelectIndex(plan); }
  // The layout requests sent, each cut to its code, sub-code and map.
  Strings LayoutRequests() {
    Strings heads;
    // Eleven characters are four two-digit bytes and the three spaces between them. The objects
    // that follow are cut off, so a request for a filled layout compares equal to the bare head.
    for (const std::string& request : Requests()) heads.push_back(request.substr(0, 11));
    return heads;
  }
};

TEST(ZonePlansFileTest, NamesAreCutAtThirtyTwoBytesOnWholeCharacters) {
  const std::string x31(31, 'x');
  struct Case {
    std::string typed, kept;
  };
  // Each 城 takes two bytes. After 31 letters it would end at byte 33, so it is dropped whole and
  // 31 bytes remain; of a run of them, 16 fill the 32 bytes exactly.
  const Case cases[] = {
      {"abc", "abc"},
      {std::string(32, 'x'), std::string(32, 'x')},
      {std::string(40, 'x'), std::string(32, 'x')},
      {x31 + "城", x31},
      {"城城城城城城城城城城城城城城城城城", "城城城城城城城城城城城城城城城城"},
  };
  ZonePlansFile file;
  for (const Case& c : cases) {
    // The same slot is written each time, so the 31-byte name follows a 32-byte one and must not
    // show the older name's last byte.
    file.SetName(3, 4, c.typed);
    EXPECT_EQ(file.Name(3, 4), c.kept) << c.typed;
  }
  // The neighbouring plan still has its default, so the longest name did not run over into the
  // next field.
  EXPECT_EQ(file.Name(3, 5), ZonePlansFile::kDefaultName);
  EXPECT_EQ(file.Name(9, 0), "") << "no block 9";
  // 9 blocks of 10 plans: 90 names of 33 bytes make 2970, and 90 plans of 1500 objects at 6 bytes
  // make 810000.
  EXPECT_EQ(file.Bytes().size(), 812970u);
}

TEST_F(ZonePlansTest, AFileCutOrTooLongKeepsItsWholeRecordsAndDefaultsTheRest) {
  ZonePlansFile full;
  for (int32_t b = 0; b < ZonePlansFile::kBlocks; ++b) {
    // The number makes each name unique, from plan0 for block 0, plan 0 to plan89 for block 8,
    // plan 9, so a name read from the wrong place would show.
    for (int32_t p = 0; p < ZonePlansFile::kPlans; ++p) full.SetName(b, p, "plan" + std::to_string(b * 10 + p));
  }
  // The first and the last object of the whole file, to tell where a cut takes effect.
  full.SetObject(0, 0, 0, {98, 1, 2});
  full.SetObject(8, 9, 1499, {99, 3, 4});
  const size_t lastName = ZonePlansFile::kNamesSize - 33;
  // Lengths on both sides of each record's end: the first name is whole at 33 bytes, the last at
  // 2970, the first object at 2976 and the last at the full size.
  const size_t lengths[] = {0, 1, 32, 33, 34, lastName + 32, ZonePlansFile::kNamesSize,
                            ZonePlansFile::kNamesSize + 5, ZonePlansFile::kNamesSize + 6,
                            ZonePlansFile::kFileSize - 1, ZonePlansFile::kFileSize};
  for (size_t length : lengths) {
    data_.Write("prlfile/Altar.dat", full.Bytes().substr(0, length));
    ZonePlansFile read;
    read.Read();
    EXPECT_EQ(read.Bytes().size(), ZonePlansFile::kFileSize);
    EXPECT_EQ(read.Name(0, 0), length >= 33 ? "plan0" : ZonePlansFile::kDefaultName) << length;
    EXPECT_EQ(read.Name(8, 9), length >= ZonePlansFile::kNamesSize ? "plan89"
                                                                   : ZonePlansFile::kDefaultName)
        << length;
    // At 2975 bytes the first object's model is already present, but its last byte is missing, so
    // the whole object must read as empty. The same holds for the last object at one byte under
    // the full size.
    const bool firstObject = length >= ZonePlansFile::kNamesSize + 6;
    EXPECT_EQ(read.Object(0, 0, 0).model, firstObject ? 98 : 0) << length;
    EXPECT_EQ(read.Object(8, 9, 1499).model, length == ZonePlansFile::kFileSize ? 99 : 0);
  }
  std::string longer = full.Bytes() + std::string(5000, '\x7F');
  // Byte 33 is the length byte of the second name. A length of 200 must be held to the field's 32
  // bytes, or the name would take in the names after it.
  longer[33] = char(200);  // a name longer than its field
  data_.Write("prlfile/Altar.dat", longer);
  ZonePlansFile read;
  read.Read();
  EXPECT_EQ(read.Object(8, 9, 1499).model, 99);
  EXPECT_EQ(read.Name(0, 1).size(), 32u);
}

TEST_F(ZonePlansTest, AFreshClientListsTheDefaultAndItsEmptyPlanNeedsNothing) {
  Edit(0, 98, 100, 100);
  Edit(1, 93, 83, 102);
  Edit(2, 126, 81, 100);
  TRusk_ZoneWorkForm& form = OpenZoneWorkForm();

  form.SavePlanClick();
  ASSERT_TRUE(ChooseForm);
  EXPECT_EQ(ChooseForm->TitleLabel->Caption, "《储存总坛布置:破军》");
  EXPECT_EQ(ChooseForm->NameEditor->RawText, "清除总坛布置");
  Pick(4);
  EXPECT_EQ(ChooseForm->NameEditor->RawText, "清除总坛布置");
  ChooseForm->Cancel();
  EXPECT_TRUE(Requests().empty());

  form.LoadPlanClick();
  ASSERT_TRUE(ChooseForm);
  EXPECT_EQ(ChooseForm->TitleLabel->Caption, "《读取总坛布置:破军》");
  EXPECT_EQ(ChooseForm->HintLabel->Caption, "清除总坛布置");
  // The hint's left edge moves 4 to the left for each byte of the name: six characters of two
  // bytes give 12, so 127 - 48 = 79.
  EXPECT_EQ(ChooseForm->HintLabel->Left, 127 - 4 * 12);
  // The empty plan uses nothing, so the one wall in stock and the one standing at record 0 make 2.
  EXPECT_EQ(form.list->Lines[kFortressWallEntry], "石墙        2") << "the wall standing comes back";
  ChooseForm->Confirm();
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Requests(), Strings{kFortressLayoutRequest}) << "an empty layout";
  EXPECT_TRUE(EditingObjects().empty());
  EXPECT_FALSE(ZoneWorkForm);
  EXPECT_FALSE(data_.Read("prlfile/Altar.dat").size()) << "loading writes nothing";
}

// Of the eight objects placed, only models 98, 99 and 155 are kept on this map. Records 5 and 8
// stay empty, so the stored plan also has to close gaps that were there before anything was left
// out.
TEST_F(ZonePlansTest, StoringLeavesOutBeastsTheColumnBannersAndTheFortressFixtures) {
  Edit(0, 98, 100, 100);
  Edit(1, 93, 83, 102);
  Edit(2, 42, 90, 45);
  Edit(3, 42, 120, 100);
  Edit(4, 126, 81, 100);
  Edit(6, 99, 101, 101);
  Edit(7, 160, 83, 101);
  Edit(9, 155, 102, 102);
  TRusk_ZoneWorkForm& form = OpenZoneWorkForm();
  form.SavePlanClick();
  Pick(2);
  ChooseForm->NameEditor->SetText(std::string(31, 'n') + "城");
  ChooseForm->Confirm();

  EXPECT_EQ(LayoutRequests(), Strings{kFortressLayoutRequest}) << "the arrangement ends";
  EXPECT_FALSE(ZoneWorkForm);
  const std::string bytes = data_.Read("prlfile/Altar.dat");
  ASSERT_EQ(bytes.size(), 812970u);
  ZonePlansFile stored;
  stored.Read();
  EXPECT_EQ(stored.Name(0, 2), std::string(31, 'n')) << "no half character";
  // Each 33-byte name field starts with its length, so plan 2's length is at byte 66.
  EXPECT_EQ(uint8_t(bytes[2 * 33]), 31);
  EXPECT_EQ(stored.Name(0, 1), ZonePlansFile::kDefaultName);
  const std::vector<ZonePlanObject> expected = {{98, 100, 100}, {99, 101, 101}, {155, 102, 102}};
  // The fourth round expects an empty object, which shows that nothing follows the three kept
  // ones.
  for (int32_t i = 0; i < 4; ++i) {
    const ZonePlanObject want = i < 3 ? expected[size_t(i)] : ZonePlanObject{};
    EXPECT_TRUE(stored.Object(0, 2, i) == want) << i << ": packed from entry 0";
  }
  // The objects start after the 2970 bytes of names, and a plan takes 1500 times 6, or 9000 bytes.
  // This is the low byte of the model in plan 2's first object.
  EXPECT_EQ(uint8_t(bytes[2970 + 2 * 9000]), 98);
}

// The file holds names as this client typed them: they come back unchanged, whatever the text
// setting (a Big5 reading would garble them and store them garbled again).
TEST_F(ZonePlansTest, AStoredNameComesBackAsTyped) {
  ZonePlansFile file;
  file.SetName(0, 0, "总坛一号");
  WritePlanFile(file);
  // Restores the global setting on every way out, including the early return of a failed ASSERT,
  // so later tests do not inherit it.
  struct SettingBack {
    int32_t saved = TraditionalTextSetting;
    ~SettingBack() { TraditionalTextSetting = saved; }
  } back;
  for (int32_t setting : {0, 1}) {
    TraditionalTextSetting = setting;
    TRusk_ZoneWorkForm& form = OpenZoneWorkForm();
    form.SavePlanClick();
    ASSERT_TRUE(ChooseForm);
    EXPECT_EQ(ChooseForm->NameEditor->RawText, "总坛一号") << setting;
    ChooseForm->Cancel();
    form.LoadPlanClick();
    ASSERT_TRUE(ChooseForm);
    EXPECT_EQ(ChooseForm->HintLabel->Caption, "总坛一号") << setting;
    ChooseForm->Cancel();
  }
}

TEST_F(ZonePlansTest, APlanShortOfMaterialsIsRefusedAndTheSecondVariantCountsForNoKind) {
  ZonePlansFile file;
  for (int32_t i = 0; i < 3; ++i) file.SetObject(0, 1, i, {98, uint16_t(100 + i), 100});
  file.SetObject(0, 1, 3, {100, 110, 110});
  // Five objects of model 155 against a wall stock of one: the plan can load only if this variant
  // is not charged to the walls.
  for (int32_t i = 0; i < 5; ++i) file.SetObject(0, 3, i, {155, uint16_t(100 + i), 104});
  file.SetObject(0, 3, 7, {100, 110, 110});
  file.SetObject(0, 3, 8, {300, 1, 1});   // no such model
  file.SetObject(0, 3, 9, {99, 400, 1});  // beyond the grid, though counted
  WritePlanFile(file);
  // One tower and one pillar are just enough for plan 3, whose pillar off the grid is still
  // charged.
  Available(kFortressTowerEntry, 1);
  Available(kFortressPillarEntry, 1);
  Edit(5, 98, 90, 90);
  TRusk_ZoneWorkForm& form = OpenZoneWorkForm();
  const Strings kinds = form.list->Lines;

  form.LoadPlanClick();
  Pick(1);
  // One wall in stock plus the one standing, less the three in the plan: 1 + 1 - 3 = -1.
  EXPECT_EQ(form.list->Lines[kFortressWallEntry], "石墙        -1");
  ChooseForm->Confirm();
  EXPECT_EQ(Notices(), Strings{"原料不够"});
  EXPECT_TRUE(Requests().empty());
  ASSERT_TRUE(ZoneWorkForm);
  EXPECT_EQ(form.list->Lines, kinds) << "the kinds shown again";
  EXPECT_TRUE((EditingObjects() == std::vector<ZonePlanObject>{{98, 90, 90}})) << "kept";

  form.LoadPlanClick();
  Pick(3);
  ChooseForm->Cancel();
  EXPECT_EQ(form.list->Lines, kinds) << "a cancelled load shows the kinds again";

  form.LoadPlanClick();
  Pick(3);
  ChooseForm->Confirm();
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(LayoutRequests(), Strings{kFortressLayoutRequest});
  // Loading keeps the gaps: entries 5 and 6 are empty in the plan, yet the tower stays at 7 and
  // does not move up.
  EXPECT_EQ(Buildings().editing[7].model, 100) << "each object at its plan index";
  const std::vector<ZonePlanObject> loaded = EditingObjects();
  // Model 300 and the object at column 400 are left out, and the wall that stood at record 5 is
  // gone, since the plan replaces the arrangement.
  EXPECT_EQ(loaded.size(), 6u) << "five walls of the second variant and the tower";
}

TEST_F(ZonePlansTest, ConfirmingWithoutAPlanDoesNothing) {
  TRusk_ZoneWorkForm& form = OpenZoneWorkForm();
  for (uint8_t tool : {TRusk_ZoneWorkForm::kStorePlan, TRusk_ZoneWorkForm::kLoadPlan}) {
    form.tool = tool;
    form.chosenPlan = -1;
    // Calls the handler directly with a confirmed choice but no plan index. For storing and
    // loading alike, the form must stay open, with no request sent and no file written.
    form.PlanChosen(true, -1);
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(ZoneWorkForm);
  }
  EXPECT_FALSE(data_.Read("prlfile/Altar.dat").size());
}

TEST_F(ZonePlansTest, WhatAPlanKeepsDependsOnTheModelItsColumnAndTheMap) {
  struct Case {
    uint16_t model, x;
    bool outer, fortress;  // kept on 9601, on 9606
  };
  // The pairs sit on the edges of the rules: model 42 is dropped at column 90 and kept on the
  // outer map from 91, while 43 at 90 is kept. On the fortress map 104 and 155 are kept, 105 and
  // 154 are not.
  const Case cases[] = {
      {0, 10, false, false},   {93, 10, false, false},  {97, 10, false, false},
      {160, 10, false, false}, {162, 10, false, false}, {42, 90, false, false},
      {42, 91, true, false},   {105, 10, true, false},  {154, 10, true, false},
      {155, 10, true, true},   {104, 10, true, true},   {43, 90, true, true},
      {1, 90, true, true},
  };
  TRusk_ZoneWorkForm& form = OpenZoneWorkForm();
  for (const Case& c : cases) {
    Edit(0, c.model, c.x, 50);
    // The map changes while the form is open, so the answer has to follow the map stood on at the
    // time of the call.
    StandOn(kOuterZone);
    EXPECT_EQ(form.IsPlanObject(0), c.outer) << c.model << " at " << c.x;
    StandOn(kFortress);
    EXPECT_EQ(form.IsPlanObject(0), c.fortress) << c.model << " at " << c.x;
  }
  // The last object of a plan has index 1499, so 1500 is the first one out of range and must give
  // false.
  EXPECT_FALSE(form.IsPlanObject(1500));
}

}  // namespace
