// The own role's pet and mercenary records through their accessors: the selected record, the
// map's copies kept equal, removal with the gap closed, counts, tests and derived values.
#include "world/role/pet_records.h"

#include <gtest/gtest.h>

#include <string>

#include "world/role/pet_load.h"
#include "world/tests/role_fixture.h"

namespace {

// Pet records are numbered from 1 to 5, and the tests index the array by that number.
class PetRecordsTest : public RoleTest {
 protected:
  // Record n filled with values that tell it apart.
  void Fill(int32_t n) {
    // Each field gets its own base plus the record number, so a value found in the wrong field or
    // record shows: satiety 53 can only come from record 3. Mood and sickness repeat, since they
    // are taken modulo 5 and 2.
    RolePet& p = role->pets[size_t(n)];
    p.name = "pet" + std::to_string(n);
    p.itemId = 52000 + n;
    p.learning = uint8_t(n);
    p.stamina = uint8_t(10 + n);
    p.strength = uint8_t(20 + n);
    p.speed = uint8_t(30 + n);
    p.taming = uint8_t(40 + n);
    p.growth = 1000 * n;
    p.satiety = uint8_t(50 + n);
    p.fatigue = uint8_t(60 + n);
    p.moodValue = uint8_t(70 + n);
    p.mood = uint8_t(n % 5);
    p.sickness = uint8_t(n % 2);
    p.growthPoints = uint8_t(80 + n);
    p.boardedSince = uint32_t(900 + n);
    p.inUse = 1;
    p.money = 100 * n;
    p.jobSkill = 7 * n;
    p.lifeSkills.fill(11 * n);
  }
};

TEST_F(PetRecordsTest, WithoutASelectedPetGettersGiveZeroAndSettersChangeNothing) {
  for (int32_t n = 1; n <= 5; ++n) Fill(n);
  // 0 and 6 are the first numbers on either side of the valid 1 to 5.
  for (const uint8_t selected : {uint8_t(0), uint8_t(6)}) {
    role->selectedPet = selected;
    EXPECT_EQ(role->GetPetName(), "");
    EXPECT_EQ(role->GetPetId(), 0);
    EXPECT_EQ(role->GetPetMoney(), 0);
    EXPECT_EQ(role->GetPetSatiety(), 0);
    EXPECT_EQ(role->GetPetGrowth(), 0);
    EXPECT_EQ(role->GetPetLifeSkill(1), 0);
    EXPECT_EQ(role->GetPetCarryCapacity(), 0);
    EXPECT_FALSE(role->ComparePetValue(1, 1, 0));
    role->SetPetName("x");
    role->SetPetId(52001);
    role->SetPetMoney(5);
    role->SetPetSatiety(1);
    role->SetPetLifeSkill(2, 9);
    // SetPetId would make a pet on the map for a selected record; without one it must not.
    EXPECT_EQ(Own().pet, nullptr);
  }
  // The setters above must not have fallen back on some other record.
  for (int32_t n = 1; n <= 5; ++n) {
    EXPECT_EQ(role->pets[size_t(n)].name, "pet" + std::to_string(n));
    EXPECT_EQ(role->pets[size_t(n)].money, 100 * n);
  }
}

TEST_F(PetRecordsTest, SettersWriteTheRecordAndThePetThatFollowsTheOwnMan) {
  Fill(2);
  role->selectedPet = 2;
  // Without a pet on the map only the record changes; the money too.
  role->SetPetMoney(77);
  EXPECT_EQ(role->GetPetMoney(), 77);
  role->SetPetId(52003);
  ASSERT_NE(Own().pet, nullptr) << "the kind makes the own man's pet";
  Tvwo_Pet& pet = *Own().pet;
  // The pet on the map is made from the record: its kind is the new id, while name, money and
  // satiety are those already stored, satiety being 50 + 2.
  EXPECT_EQ(pet.kind, 52003);
  EXPECT_EQ(pet.figure, 20500);
  EXPECT_EQ(pet.name, "pet2");
  EXPECT_EQ(pet.money, 77) << "a pet made anew shows the record";
  EXPECT_EQ(pet.satiety, 52);

  role->SetPetName("一个很长很长的名字");  // 18 bytes
  // The record keeps 10 bytes of the name, five of its two-byte characters, so the two copies
  // differ for long names.
  EXPECT_EQ(role->GetPetName(), std::string("一个很长很长的名字").substr(0, 10));
  EXPECT_EQ(pet.name, "一个很长很长的名字") << "the pet takes the whole text";
  // The values differ from setter to setter, apart from the mood, so one that writes a wrong field
  // is caught. The same list is then expected of the record and of the pet.
  role->SetPetTaming(1);
  role->SetPetGrowth(2);
  role->SetPetSatiety(3);
  role->SetPetFatigue(4);
  role->SetPetLearning(5);
  role->SetPetStamina(6);
  role->SetPetStrength(7);
  role->SetPetSpeed(8);
  role->SetPetMoodValue(9);
  role->SetPetMood(4);
  role->SetPetGrowthPoints(10);
  role->SetPetJobSkill(11);
  // Life skills are numbered from 1, so skill 6 lands in lifeSkills[5]. 0 and 7 are outside;
  // reading 0 gives 0 and writing 7 changes nothing.
  role->SetPetLifeSkill(6, 12);
  role->SetPetLifeSkill(7, 99);  // no such skill
  const RolePet& r = role->pets[2];
  EXPECT_EQ(std::vector<int32_t>({r.taming, r.growth, r.satiety, r.fatigue, r.learning, r.stamina,
                                  r.strength, r.speed, r.moodValue, r.mood, r.growthPoints,
                                  r.jobSkill, r.lifeSkills[5]}),
            std::vector<int32_t>({1, 2, 3, 4, 5, 6, 7, 8, 9, 4, 10, 11, 12}));
  EXPECT_EQ(std::vector<int32_t>({pet.taming, pet.growth, pet.satiety, pet.fatigue, pet.learning,
                                  pet.stamina, pet.strength, pet.speed, pet.moodValue, pet.mood,
                                  pet.growthPoints, pet.jobSkill, pet.lifeSkills[5]}),
            std::vector<int32_t>({1, 2, 3, 4, 5, 6, 7, 8, 9, 4, 10, 11, 12}));
  EXPECT_EQ(role->GetPetLifeSkill(6), 12);
  EXPECT_EQ(role->GetPetLifeSkill(0), 0);

  role->SetPetId(52019);
  // The same object stays, so references to the pet live through a change of kind.
  EXPECT_EQ(Own().pet.get(), &pet) << "an existing pet is re-kinded";
  EXPECT_EQ(pet.figure, 20518);
}

TEST_F(PetRecordsTest, RemovingARecordMovesTheLaterOnesUpButNotTheirMoneyOrLifeSkills) {
  for (int32_t n = 1; n <= 5; ++n) Fill(n);
  role->RemovePetRecord(2);
  // Record n now holds what was in n + 1, but only in part. Record 2 reads pet3 with satiety 53,
  // yet keeps its own money of 200, its life skills, growth points and boarding time. Code that
  // moves whole records would break this.
  for (int32_t n = 2; n <= 4; ++n) {
    const RolePet& p = role->pets[size_t(n)];
    SCOPED_TRACE(n);
    EXPECT_EQ(p.name, "pet" + std::to_string(n + 1));
    EXPECT_EQ(p.itemId, 52000 + n + 1);
    EXPECT_EQ(p.satiety, 50 + n + 1);
    EXPECT_EQ(p.sickness, (n + 1) % 2);
    EXPECT_EQ(p.jobSkill, 7 * (n + 1));
    EXPECT_EQ(p.money, 100 * n) << "money stays";
    EXPECT_EQ(p.lifeSkills[0], 11 * n) << "life skills stay";
    EXPECT_EQ(p.growthPoints, 80 + n);
    EXPECT_EQ(p.boardedSince, uint32_t(900 + n));
  }
  // The gap closes at the end: the last record is released, and those before the removed one are
  // untouched.
  EXPECT_EQ(role->pets[5].inUse, 0);
  EXPECT_EQ(role->pets[1].name, "pet1");

  // Record 5 was released above and has to be filled again.
  Fill(5);
  role->selectedPet = 5;
  role->RemovePetRecord(0);  // the selected one: record 5 is only emptied
  EXPECT_EQ(role->pets[5].inUse, 0);
  EXPECT_EQ(role->pets[5].name, "pet5");
  role->RemovePetRecord(6);
  role->RemovePetRecord(-1);
  // Record 4 got pet5 from the first removal. 6 and -1 are no records, so it must still be there.
  EXPECT_EQ(role->pets[4].name, "pet5");
}

TEST_F(PetRecordsTest, RemovingAMercenaryMovesWholeRecordsUp) {
  for (int32_t n = 1; n <= 4; ++n) {
    RoleMercenary& m = role->mercenaries[size_t(n)];
    // Filled by position, so a change in the order of the record's fields changes what these
    // numbers mean.
    m = {"m" + std::to_string(n), 43000 + n,  n, uint16_t(n), 1, 2,
         {n, 2 * n, 3 * n},       uint8_t(n), 1};
  }
  EXPECT_TRUE(role->AllMercenarySlotsUsed());
  // The last record has nothing behind it to move up, so its other fields keep their old content.
  // A reader must look at inUse before trusting them.
  role->RemoveMercenary(4);
  EXPECT_EQ(role->mercenaries[4].inUse, 0);
  EXPECT_EQ(role->mercenaries[4].name, "m4") << "only the in-use byte goes";
  role->mercenaries[4].inUse = 1;
  // Unlike the pets, every value moves: record 3 now holds the third value of the old record 4, 3
  // * 4 = 12.
  role->RemoveMercenary(1);
  EXPECT_EQ(role->mercenaries[1].name, "m2");
  EXPECT_EQ(role->mercenaries[3].values[2], 12);
  EXPECT_EQ(role->mercenaries[4].inUse, 0);
  EXPECT_FALSE(role->AllMercenarySlotsUsed());
  // 5 and 0 lie outside the four records and change nothing.
  role->RemoveMercenary(5);
  role->RemoveMercenary(0);
  EXPECT_EQ(role->mercenaries[1].name, "m2");
}

TEST_F(PetRecordsTest, MercenarySettersKeepTheOwnPlayersCopy) {
  role->selectedMercenary = 2;
  role->mercenaries[2] = {"保镖", 43005, 0, 3, 0, 0, {}, 0, 1};
  // Each setter writes the selected record and the own player's copy. The values are numbered 1 to
  // 3, so value 1 lands in the copy's first place, and 0 and 4 read as 0.
  role->SetMercenaryKind(9);
  role->SetMercenaryValue(1, 10);
  role->SetMercenaryValue(3, 30);
  role->SetMercenaryValue(4, 40);  // no such value
  role->SetMercenaryFlag(2);
  EXPECT_EQ(role->GetMercenaryValue(0), 0);
  EXPECT_EQ(role->GetMercenaryValue(4), 0);
  EXPECT_EQ(role->GetMercenaryId(), 43005);
  EXPECT_EQ(role->GetMercenaryName(), "保镖");
  EXPECT_EQ(role->GetMercenaryKind(), 9);
  EXPECT_EQ(role->GetMercenaryValue(1), 10);
  EXPECT_EQ(role->GetMercenaryValue(3), 30);
  EXPECT_EQ(role->GetMercenaryFlag(), 2);
  const Twb_Player& player = *Own().player;
  EXPECT_EQ(player.mercenaryKind, 9);
  EXPECT_EQ(player.mercenaryValues, (std::array<int32_t, 3>{10, 0, 30}));
  // The flag of the record is called mercenaryAttribute in the player's copy.
  EXPECT_EQ(player.mercenaryAttribute, 2);
  role->selectedMercenary = 0;
  EXPECT_EQ(role->GetMercenaryId(), 0);
  role->SetMercenaryKind(1);
  // With no mercenary selected the setter stops before the player's copy too, so the old kind 9
  // stays.
  EXPECT_EQ(player.mercenaryKind, 9);
}

TEST_F(PetRecordsTest, TheMoodKindAndSicknessOfAGivenRecord) {
  // The borders: up to 24 gives mood 3, 25 to 49 gives 4, 50 to 75 gives 0 and 76 to 100 gives 2.
  // Each value in the table sits at the edge of a range.
  Fill(3);
  const std::pair<int32_t, uint8_t> moods[] = {{24, 3}, {25, 4}, {49, 4}, {50, 0},
                                               {75, 0}, {76, 2}, {100, 2}};
  for (const auto& [value, kind] : moods) {
    role->SetPetMoodFromValue(3, value);
    EXPECT_EQ(role->pets[3].mood, kind) << value;
  }
  role->SetPetMoodFromValue(3, 101);
  EXPECT_EQ(role->pets[3].mood, 2) << "101 keeps the kind";
  // On a real record 10 would give mood 3, so the unchanged 2 shows that number 0 reached nothing.
  role->SetPetMoodFromValue(0, 10);
  EXPECT_EQ(role->pets[3].mood, 2);
  role->SetPetSickness(3, 1);
  EXPECT_EQ(role->pets[3].sickness, 1);
  role->SetPetSickness(3, 2);
  EXPECT_EQ(role->pets[3].sickness, 1) << "only 0 and 1";
  role->SetPetSickness(3, 0);
  EXPECT_EQ(role->pets[3].sickness, 0);
}

TEST_F(PetRecordsTest, CountsAndSlotTests) {
  EXPECT_FALSE(role->HasBoardedPet());
  EXPECT_FALSE(role->AllPetSlotsUsed());
  for (int32_t n = 1; n <= 5; ++n) Fill(n);
  // Record 2 already has this id from Fill, which makes two of the kind.
  role->pets[4].itemId = 52002;
  EXPECT_TRUE(role->AllPetSlotsUsed());
  EXPECT_EQ(role->CountPets(), 5);
  EXPECT_EQ(role->CountPetsOfKind(52002), 2);
  role->pets[2].inUse = 2;  // counted as used, not as boarded
  EXPECT_TRUE(role->AllPetSlotsUsed());
  EXPECT_EQ(role->CountPets(), 4);
  EXPECT_EQ(role->CountPetsOfKind(52002), 1);
}

TEST_F(PetRecordsTest, TheCarryingCapacityCountsTheBackpackInTheOpenBankOrOnThePet) {
  Fill(1);
  role->selectedPet = 1;
  role->pets[1].strength = 40;
  role->pets[1].stamina = 20;
  EXPECT_EQ(role->GetPetCarryCapacity(), 10);
  PetLoad& load = PetLoadStore.Create();
  std::array<PetItemEntry, 100> bank{};
  // The backpack adds 20 to the 10 from strength and stamina. It lies at place 57, so the whole
  // bank has to be searched.
  bank[57].item = 58205;
  load.openBankLoad = &bank;
  EXPECT_EQ(role->GetPetCarryCapacity(), 30);
  load.openBankLoad = nullptr;
  // Puts a pet on the map, because the next line writes its extraBag mark.
  role->GivePetToOwnMan(52001);
  Own().pet->extraBag = 1;
  EXPECT_EQ(role->GetPetCarryCapacity(), 10)
      << "the flag counts while the life-skill window is open";
  load.lifeSkillWindowOpen = true;
  EXPECT_EQ(role->GetPetCarryCapacity(), 30);
  std::array<PetItemEntry, 100> emptyBank{};
  load.openBankLoad = &emptyBank;
  EXPECT_EQ(role->GetPetCarryCapacity(), 30)
      << "an open bank without the backpack leaves the pet's mark to the life-skill window";
}

// PetCarriesItems needs no role or selection, only the kept load; without one it answers false.
TEST_F(PetRecordsTest, ThePetCarriesItemsWhenItsBankLoadHoldsOne) {
  EXPECT_FALSE(PetCarriesItems()) << "no load kept";
  PetLoad& load = PetLoadStore.Create();
  EXPECT_FALSE(PetCarriesItems());
  // Place 99 makes sure that the search runs to the end of the bank.
  load.bank[99].item = 40001;
  EXPECT_TRUE(PetCarriesItems());
}

TEST_F(PetRecordsTest, TheEventConditionsTestTheSelectedPet) {
  Fill(1);
  role->selectedPet = 1;
  RolePet& p = role->pets[1];
  p.taming = 41;
  p.sickness = 1;
  const struct {
    int32_t attribute, comparison, value;
    bool result;
  } cases[] = {
      {1, 1, 41, true},  {1, 1, 42, false},  {1, 2, 42, true}, {1, 2, 41, false}, {1, 3, 41, true},
      {1, 4, 41, false}, {2, 3, 1000, true}, {3, 3, 51, true}, {4, 3, 61, true},  {5, 3, 1, true},
      {6, 3, 21, true},  {7, 3, 11, true},   {8, 3, 31, true}, {10, 3, 81, true}, {11, 3, 71, true},
      {9, 1, 1, true},   {9, 2, 1, true},    {9, 3, 1, true},  {9, 1, 0, false},  {9, 4, 0, true},
      {9, 4, 1, false},  {12, 1, 0, false},  {1, 5, 0, false}, {1, 0, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(role->ComparePetValue(c.attribute, c.comparison, c.value), c.result)
        << c.attribute << " " << c.comparison << " " << c.value;
  }
  p.sickness = 0;
  EXPECT_FALSE(role->ComparePetValue(9, 1, 1)) << "a well pet";
}

TEST(PetLevelsTest, SkillAndJobLevelsAndJobs) {
  const std::pair<int32_t, int32_t> levels[] = {{0, 0},      {3, 3},       {5, 5},     {6, 5},
                                                {15, 10},    {30, 15},     {1049, 99}, {1050, 100},
                                                {1051, 100}, {999999, 100}};
  // The pairs fit a price that rises by one point every five levels: levels 1 to 5 cost 1 each, 6
  // to 10 cost 2, up to 20 each for the last five. So 6 points still mean level 5, 15 mean 10, and
  // the 100 reached at 1050 is the top.
  for (auto [v, level] : levels) EXPECT_EQ(PetLifeSkillLevel(v), level) << v;
  const std::pair<int32_t, int32_t> jobs[] = {{0, 0},         {1, 1},         {149, 1},
                                              {150, 2},       {600, 3},       {1350, 4},
                                              {9753749, 255}, {9753750, 255}, {INT32_MAX, 255}};
  // The borders fit 150 times the square of the level less one: level 3 starts at 150 * 4 = 600
  // and level 4 at 150 * 9 = 1350. 9753750 is 150 * 255 * 255 and would be level 256, so the cap
  // of 255 holds there. 0 alone gives level 0.
  for (auto [v, level] : jobs) EXPECT_EQ(PetJobLevel(v), level) << v;
  EXPECT_EQ(PetJobName(PetJob(52003)), "厨师");
  EXPECT_EQ(PetJobName(PetJob(52019)), "织布");
  // A pet without a job gives 0, and 0 has an empty name, as has a number that is no job.
  EXPECT_EQ(PetJob(52008), 0);
  EXPECT_EQ(PetJobName(PetJob(52008)), "");
  EXPECT_EQ(PetJobName(50062), "");
}

}  // namespace
