/*
 * Checks the table of player records: filling a record from packed bytes, finding it by id or
 * name, reusing freed slots, and clearing sects, organisations and notes. AddPlayer turns an id
 * into a slot index, and ReadPlayerRecord fills that slot while taking its bytes off the front of
 * the data. The own man's record already sits in slot 0, so the first players added get slots from
 * 1 up. Removing a player also reaches beyond the table, to the friend lines, the child registry
 * and the man who pointed at the record.
 */
#include "world/men/managers/player_manager.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/society_port.h"
#include "world/tests/man_fixture.h"

namespace {

// Two texts, each behind a length byte, are followed by eight fixed bytes: kind, look, sect,
// organisation and party. The party 0xFFFE is read back as the signed value -2.
std::string PlayerRecord(const std::string& name, const std::string& nickname = "nick") {
  return Bytes()
      .U8(uint8_t(name.size()))
      .Raw(name)
      .U8(uint8_t(nickname.size()))
      .Raw(nickname)
      .U8(9)
      .U8(0x81)
      .U16(15)
      .U16(300)
      .U16(0xFFFE)
      .str();
}

class PlayerManagerTest : public ManTest {
 protected:
  Twb_Player& Read(int32_t id, const std::string& record) {
    // Reading eats the data, so it works on a copy. The check for an empty rest shows that the
    // bytes cut from a long name are consumed as well.
    std::string data = record;
    const int32_t index = PlayerManager->AddPlayer(id);
    PlayerManager->ReadPlayerRecord(index, data);
    EXPECT_TRUE(data.empty());
    return *PlayerManager->GetPlayer(index);
  }
};

TEST_F(PlayerManagerTest, APlayerRecordFillsNameNicknameKindLookSectOrganisationAndParty) {
  // The trailing text shows that reading stops exactly at the end of the record.
  std::string data = PlayerRecord("Bob", "The Builder") + "next";
  const int32_t index = PlayerManager->AddPlayer(77);
  PlayerManager->ReadPlayerRecord(index, data);
  EXPECT_EQ(data, "next");
  const Twb_Player& bob = *PlayerManager->GetPlayer(index);
  EXPECT_EQ(bob.id, 77);
  EXPECT_EQ(bob.name, "Bob");
  EXPECT_EQ(bob.nickname, "The Builder");
  EXPECT_EQ(bob.roleKind, 9);
  EXPECT_EQ(bob.look, 0x81);
  EXPECT_EQ(bob.sectId, 15);
  EXPECT_EQ(bob.orgId, 300);
  EXPECT_EQ(bob.partyId, -2);
  // No byte of the record supplies this value; it is there without being read.
  EXPECT_EQ(bob.percentValue, 100u);
}

TEST_F(PlayerManagerTest, NamesAreCutAt16BytesWithoutSplittingACharacter) {
  EXPECT_EQ(Read(1, PlayerRecord("ABCDEFGHIJKLMNOPQRST")).name, "ABCDEFGHIJKLMNOP");
  // The two-byte character would fill bytes 16 and 17, so it is dropped whole and 15 bytes stay.
  // One letter fewer, in the next case, and it just fits.
  EXPECT_EQ(Read(2, PlayerRecord("ABCDEFGHIJKLMNO\xB0\xA1Z")).name, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(Read(3, PlayerRecord("ABCDEFGHIJKLMN\xB0\xA1Z")).name, "ABCDEFGHIJKLMN\xB0\xA1");
  EXPECT_EQ(Read(4, PlayerRecord("Bob", "12345678901234567890")).nickname, "1234567890123456");
  EXPECT_EQ(Read(5, PlayerRecord("AB\xB0")).name, "");  // ends in a lone lead byte
  // A space inside a name is turned into a dollar sign.
  EXPECT_EQ(Read(6, PlayerRecord("a b")).name, "a$b");
}

TEST_F(PlayerManagerTest, ANameIsFoundWhateverTheCaseOfItsLatinLetters) {
  // The literal is split because B is a hex digit and would otherwise be read as part of the
  // escape before it.
  Read(1, PlayerRecord("\xB0\xA1"
                       "BOB"));
  Read(2, PlayerRecord("ZANN"));
  Read(3, PlayerRecord("x")).name =
      "\x80"
      "a";
  EXPECT_EQ(PlayerManager->GetIndexByName("zann"), PlayerManager->GetIndexById(2));
  // The byte after 0x80 belongs to that character, so its case counts and "A" does not match the
  // stored "a".
  EXPECT_EQ(PlayerManager->GetIndexByName("\x80"
                                          "A"),
            -1);  // 0x80 starts a character
  EXPECT_EQ(PlayerManager->GetIndexByName("\xB0\xA1"
                                          "bOb"),
            PlayerManager->GetIndexById(1));
  // Only whole names match; "an" inside ZANN is not enough.
  EXPECT_EQ(PlayerManager->GetIndexByName("an"), -1);
}

TEST_F(PlayerManagerTest, AKnownIdKeepsOneRecordThatASecondRecordRefreshes) {
  EXPECT_EQ(PlayerManager->AddPlayer(kOwnId), 0);
  const int32_t first = PlayerManager->AddPlayer(77);
  Twb_Player& bob = Read(77, PlayerRecord("Bob"));
  // The note is not part of the record, so a refresh must leave it alone.
  bob.note = "kept";
  const int32_t count = PlayerManager->Count();
  Twb_Player& again = Read(77, PlayerRecord("Robert"));
  // The record is refreshed in place, which keeps references held elsewhere good.
  EXPECT_EQ(&again, &bob);
  EXPECT_EQ(PlayerManager->AddPlayer(77), first);
  EXPECT_EQ(PlayerManager->Count(), count);
  EXPECT_EQ(bob.name, "Robert");
  EXPECT_EQ(bob.note, "kept");
}

TEST_F(PlayerManagerTest, FreedSlotsAreTakenLowestFirstAndTheirIdsForgotten) {
  for (int32_t id = 1; id <= 5; ++id) ASSERT_EQ(PlayerManager->AddPlayer(id), id);
  PlayerManager->RemovePlayer(4);
  EXPECT_EQ(PlayerManager->AddPlayer(40), 4);
  PlayerManager->RemovePlayer(1);
  PlayerManager->RemovePlayer(3);
  EXPECT_EQ(PlayerManager->GetIndexById(3), -1);
  EXPECT_EQ(PlayerManager->AddPlayer(10), 1);
  EXPECT_EQ(PlayerManager->AddPlayer(30), 3);
  // Slots 1, 3 and 4 are filled again and 5 was never freed, so the next new player gets slot 6.
  EXPECT_EQ(PlayerManager->AddPlayer(60), 6);
  EXPECT_EQ(PlayerManager->GetPlayer(PlayerManager->GetIndexById(30))->id, 30);
}

TEST_F(PlayerManagerTest, RemovingTheHighestRecordLowersTheUsedCountPastEmptySlots) {
  // The own man's record is in slot 0.
  for (int32_t id = 1; id <= 5; ++id) ASSERT_EQ(PlayerManager->AddPlayer(id), id);
  PlayerManager->RemovePlayer(3);
  PlayerManager->RemovePlayer(4);
  // The used count is the highest taken slot plus one: slot 5 still holds a record, so it stays 6
  // although 3 and 4 are empty.
  EXPECT_EQ(PlayerManager->UsedCount(), 6);
  PlayerManager->RemovePlayer(5);
  // With slot 5 gone the count drops past the empty 4 and 3 as well, leaving slots 0 to 2.
  EXPECT_EQ(PlayerManager->UsedCount(), 3);
  EXPECT_EQ(PlayerManager->Count(), 3);
  EXPECT_EQ(PlayerManager->AddPlayer(9), 3);
  // Each real removal reports the player's id with the value 2, in the order of removal.
  EXPECT_EQ(world_->friendLines,
            (std::vector<std::pair<int32_t, int32_t>>{{3, 2}, {4, 2}, {5, 2}}));
  PlayerManager->RemovePlayer(5);  // absent: nothing
  EXPECT_EQ(world_->friendLines.size(), 3u);
}

// A player the client forgets takes his child's registry entry (his id + 30,000,000) along.
TEST_F(PlayerManagerTest, ARemovedPlayersChildLeavesTheKidRegistry) {
  struct Kids final : SocietyPort {
    void RemoveKid(int32_t child) override { removed.push_back(child); }
    std::vector<int32_t> removed;
  };
  Kids& kids = LayerAnswer<SocietyPort>(std::make_unique<Kids>());
  PlayerManager->AddPlayer(7);
  PlayerManager->RemovePlayer(7);
  PlayerManager->RemovePlayer(8);  // unknown: nothing
  EXPECT_EQ(kids.removed, (std::vector<int32_t>{30000007}));
}

TEST_F(PlayerManagerTest, AFullTableAnswersMinusOne) {
  // Slot 0 is taken by the own man, so capacity minus one additions fill the table.
  for (int32_t id = 1; id < Twb_PlayerManager::kCapacity; ++id) PlayerManager->AddPlayer(id);
  EXPECT_EQ(PlayerManager->Count(), Twb_PlayerManager::kCapacity);
  EXPECT_EQ(PlayerManager->AddPlayer(100000), -1);
  // A known id is looked up before a free slot is needed, so a full table still answers for it.
  EXPECT_EQ(PlayerManager->AddPlayer(17), 17);
  // Scans of a full table stop at its end.
  EXPECT_EQ(PlayerManager->GetIndexByName("nobody"), -1);
  PlayerManager->GetPlayer(2799)->orgId = 5;
  PlayerManager->RenumberOrganisation(5, 6);
  EXPECT_EQ(PlayerManager->GetPlayer(2799)->orgId, 6);
  // A man of an id no record can hold has no player record.
  EXPECT_EQ(Add(100000).player, nullptr);
}

TEST_F(PlayerManagerTest, ARecordCutShortIsARangeErrorAndAnEmptySlotReadsNothing) {
  const int32_t index = PlayerManager->AddPlayer(1);
  const std::string full = PlayerRecord("Bob");
  // The whole record has 17 bytes. The cuts leave nothing, a name broken off after "Bo", a name
  // without the nickname's length, and a record lacking its last byte.
  for (size_t size : {size_t(0), size_t(3), size_t(4), full.size() - 1}) {
    std::string data = full.substr(0, size);
    EXPECT_THROW(PlayerManager->ReadPlayerRecord(index, data), RangeError) << size;
    // A failed read takes nothing from the data.
    EXPECT_EQ(data.size(), size);
  }
  // Still empty although some of the cuts held the full name, so a record is stored whole or not
  // at all.
  EXPECT_EQ(PlayerManager->GetPlayer(index)->name, "");
  std::string data = full;
  PlayerManager->ReadPlayerRecord(50, data);
  EXPECT_EQ(data, full);
}

TEST_F(PlayerManagerTest, AManWhoseRecordWasRemovedGetsANewOneFromHisNextRecord) {
  Twb_Man& man = Add(1);
  man.SetPlayerName("Bob");
  PlayerManager->RemovePlayer(1);
  // Removal has to clear the man's pointer too, or it would point at a record that is gone.
  EXPECT_EQ(man.player, nullptr);
  EXPECT_EQ(man.GetPlayerName(), "");
  // Setting a value makes a new record under the man's own id, while the getter above only
  // answered with an empty name.
  man.SetLook(4);
  ASSERT_NE(man.player, nullptr);
  EXPECT_EQ(man.player->id, 1);
  EXPECT_EQ(man.GetLook(), 4);
}

TEST_F(PlayerManagerTest, SectsOrganisationsAndNotes) {
  Twb_Player& a = Read(1, PlayerRecord("A"));
  Twb_Player& b = Read(2, PlayerRecord("B"));
  Twb_Player& c = Read(3, PlayerRecord("C"));
  for (Twb_Player* p : {&a, &b, &c}) {
    SetPlayerTitle(*p, "0123456789");
    p->note = "n";
  }
  // All three start in sect 15 and organisation 300. Moving the third elsewhere shows that the
  // group calls below pass it by.
  c.sectId = 16;
  c.orgId = 301;
  EXPECT_EQ(a.title, "01234567");
  // With a player id and sect 0 only that player is cleared, title and note included; the first
  // player keeps sect 15.
  PlayerManager->ClearSect(2, 0);
  EXPECT_EQ(b.sectId, 0);
  EXPECT_EQ(b.title, "");
  EXPECT_EQ(b.note, "");
  EXPECT_EQ(a.sectId, 15);
  // With id 0 the sect number decides, and everyone still in sect 15 is cleared.
  PlayerManager->ClearSect(0, 15);
  EXPECT_EQ(a.sectId, 0);
  EXPECT_EQ(c.title, "01234567");
  PlayerManager->RenumberOrganisation(300, 400);
  EXPECT_EQ(a.orgId, 400);
  PlayerManager->ClearOrganisation(301);
  EXPECT_EQ(c.orgId, 0);
  EXPECT_EQ(a.orgId, 400);
  PlayerManager->SetNotes(Bytes().U16(0).I32(2).ShortText("second", 9).str());
  EXPECT_EQ(b.note, "second");  // a record that ends the data
  // Emptied so that the note from the first call cannot hide whether the cut record below was
  // stored.
  b.note.clear();
  // The unknown id 99 is skipped and reading goes on with the next record. The third record claims
  // 10 bytes of text but has eight before the next id, and the note takes those eight.
  PlayerManager->SetNotes(Bytes()
                              .U16(0)
                              .I32(1)
                              .ShortText("first", 9)
                              .I32(99)
                              .ShortText("nobody", 9)
                              .I32(3)
                              .U8(10)
                              .Raw("01234567")
                              .I32(2)
                              .str());
  EXPECT_EQ(a.note, "first");
  EXPECT_EQ(c.note, "01234567");
  EXPECT_EQ(b.note, "");  // a record cut short is ignored
}

TEST_F(PlayerManagerTest, TheTalkNameShowsA140AsA1B7) {
  Twb_Player& p = Read(1, PlayerRecord("x"));
  // The name is walked character by character: the leading A1 40 is replaced, but the later A1 is
  // the second half of B0 A1, so the 40 after it stays.
  p.name = "\xA1\x40\x41\xB0\xA1\x40";
  EXPECT_EQ(GetPlayerNameForTalk(p), "\xA1\xB7\x41\xB0\xA1\x40");
  p.name = "\xA1\x41\xB0\x40";  // other pairs stay
  EXPECT_EQ(GetPlayerNameForTalk(p), "\xA1\x41\xB0\x40");
}

}  // namespace
