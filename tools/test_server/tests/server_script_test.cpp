/*
 * Checks the script parser, which turns each line of text into a step, and the steps' ready
 * message bytes. A step has a kind plus fields that different kinds share, so each test looks at
 * the fields its lines fill. Lines that send a message are compared byte by byte with
 * little-endian values, and world entries with a record built by hand. A long table of bad lines
 * then pins the limits and the line number in the error, and the last test tells which scripts
 * need a real clock.
 */
#include "tools/test_server/server_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/bytes.h"

namespace {

TEST(ServerScriptTest, StepsAndFieldsAreReadInFileOrder) {
  std::vector<ServerStep> steps;
  std::string error;
  ASSERT_TRUE(
      ParseServerScript("# a comment\n"
                        "expect 1\n"
                        "expect 118 3   # the re-roll\n"
                        "\n"
                        "send 37 b:0 w:0x1305 l:-2 s1:AB s2:C t:xy z:2 x:00ff\n"
                        "login norole 10001\n"
                        "refuse 8\n"
                        "enter-world\n"
                        "enter-world 51 9001 300 400\n"
                        "transfer 4242\n"
                        "wait 250\n"
                        "close\n",
                        steps, error))
      << error;
  ASSERT_EQ(steps.size(), 10u);
  EXPECT_EQ(steps[0].kind, ServerStep::Kind::kExpect);
  // -1 marks an expectation that names no sub code.
  EXPECT_EQ(steps[0].sub, -1);
  EXPECT_EQ(steps[1].sub, 3);
  EXPECT_EQ(steps[2].line, 5);
  EXPECT_EQ(steps[2].code, 37);
  // Each prefix sets a width: b one byte, w two, l four, s1 and s2 a text after a length of one or
  // two bytes, t a bare text, z that many zeros, x hex bytes.
  EXPECT_EQ(steps[2].body, Bytes{0}
                               .U16(0x1305)
                               .I32(-2)
                               .U8(2)
                               .Raw("AB")
                               .U16(1)
                               .Raw("C")
                               .Raw("xy")
                               .Zeros(2)
                               .U8(0)
                               .U8(0xFF)
                               .str());
  EXPECT_EQ(steps[3].road, "norole");
  // One field serves several kinds: here the login's number, further down the refusal's, the
  // transfer's and the wait's.
  EXPECT_EQ(steps[3].number, 10001);
  EXPECT_EQ(steps[4].number, 8);
  EXPECT_EQ(steps[5].kind, ServerStep::Kind::kEnterWorld);
  EXPECT_EQ(steps[5].map, 0);
  EXPECT_EQ(steps[6].number, 51);
  EXPECT_EQ(steps[6].map, 9001);
  EXPECT_EQ(steps[6].x, 300);
  EXPECT_EQ(steps[6].y, 400);
  EXPECT_EQ(steps[7].number, 4242);
  EXPECT_EQ(steps[8].number, 250);
  EXPECT_EQ(steps[9].kind, ServerStep::Kind::kClose);
}

TEST(ServerScriptTest, EnterWorldFillsItsRecordFromItsParts) {
  std::vector<ServerStep> steps;
  std::string error;
  ASSERT_TRUE(ParseServerScript(
      "enter-world 51 9001 300 400 item:58137 item:3001/5/1 worn:6:3001/5/1 attr:69:-150 "
      "attr:43:0xFFFFFFFF\n",
      steps, error))
      << error;
  RoleRecordBytes expected;
  // Parts left out after the slash are 0, so item:58137 is the same as item:58137/0/0.
  expected.items = {{58137, 0, 0}, {3001, 5, 1}};
  // Worn places count from 1 in the script and from 0 in the array: worn:6 fills index 5.
  expected.worn[5] = {3001, 5, 1};
  expected.Attribute(69, -150);
  // Values may be negative or use all 32 bits, so both forms must parse.
  expected.Attribute(43, 0xFFFFFFFF);
  EXPECT_EQ(steps[0].record.Record(), expected.Record());
  EXPECT_FALSE(steps[0].lookGiven) << "the role's figure is the own look";
  // Parsing adds to the steps already there, so this line's step is the second one. Attribute 231
  // is what marks the look as given; 69 and 43 above don't.
  ASSERT_TRUE(ParseServerScript("enter-world 51 9001 300 400 attr:231:3\n", steps, error));
  EXPECT_TRUE(steps[1].lookGiven) << "a look of its own";
  EXPECT_EQ(steps[1].petKind, 0) << "no pet without its part";
}

// The own pet stays out of the record: it follows it as a message of its own.
TEST(ServerScriptTest, EnterWorldTakesTheOwnPet) {
  std::vector<ServerStep> steps;
  std::string error;
  ASSERT_TRUE(ParseServerScript("enter-world 51 1001 800 600 pet:52003:Lucky item:3001\n"
                                "enter-world 51 1001 800 600 pet:52001\n",
                                steps, error))
      << error;
  // The expected record has the item and no trace of the pet, whose kind and name stay in fields
  // of the step.
  RoleRecordBytes expected;
  expected.items = {{3001, 0, 0}};
  EXPECT_EQ(steps[0].record.Record(), expected.Record());
  EXPECT_EQ(steps[0].petKind, 52003);
  EXPECT_EQ(steps[0].petName, "Lucky");
  EXPECT_EQ(steps[1].petKind, 52001);
  EXPECT_EQ(steps[1].petName, "");
}

// Martial arts, the arts in use and the basic skills' levels: the skill count grows to cover the
// highest entry given.
TEST(ServerScriptTest, EnterWorldTakesMartialArtsTheArtsInUseAndBasicLevels) {
  std::vector<ServerStep> steps;
  std::string error;
  ASSERT_TRUE(ParseServerScript(
      "enter-world 51 9001 300 400 skill:3:1027:10 skill:20:1028:7:-5 skill:1:1029:2 "
      "slot:2:1027 slot:14:5500 basic:0:12 basic:14:300\n",
      steps, error))
      << error;
  RoleRecordBytes expected;
  // The optional fourth number, -5 for skill 1028, is 0 when left out.
  expected.Skill(3, 1027, 10, 0).Skill(20, 1028, 7, -5).Skill(1, 1029, 2, 0);
  // Attribute 180 holds the skill count: highest entry 20, plus one. Entry 1 comes last in the
  // line and must not lower it.
  expected.Attribute(180, 21);
  // Slots are two bytes apart, so slot 2 lies at 4 and slot 14 at 28.
  expected.Block(RoleRecordBytes::kMartialSlotsAt + 4, 1027, 2);
  expected.Block(RoleRecordBytes::kMartialSlotsAt + 28, 5500, 2);
  expected.Block(RoleRecordBytes::kBasicSkillsAt, 12, 2);
  // Basic skills are six bytes apart with the level in the first two, so entry 14 starts at 84.
  expected.Block(RoleRecordBytes::kBasicSkillsAt + 6 * 14, 300, 2);
  EXPECT_EQ(steps[0].record.Record(), expected.Record());
}

TEST(ServerScriptTest, ARoleStepGivesAnAccountItsRole) {
  std::vector<ServerStep> steps;
  std::string error;
  // The cast is needed where u8 literals are char8_t, as from C++20 on. The figure stands before
  // the nickname, which may be left out.
  ASSERT_TRUE(ParseServerScript(
      reinterpret_cast<const char*>(u8"role hero 韩风 1 游侠\nrole guest Bob 130\n"), steps, error))
      << error;
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].kind, ServerStep::Kind::kRole);
  EXPECT_EQ(steps[0].account, "hero");
  EXPECT_EQ(steps[0].role.name, "韩风");  // compiled to GBK, as the step keeps it
  EXPECT_EQ(steps[0].role.nickname, "游侠");
  EXPECT_EQ(steps[0].role.figure, 1);
  EXPECT_EQ(steps[1].role.name, "Bob");
  EXPECT_EQ(steps[1].role.nickname, "");
  EXPECT_EQ(steps[1].role.figure, 130);
}

TEST(ServerScriptTest, TextsAreSentInGbk) {
  std::vector<ServerStep> steps;
  std::string error;
  // Script files are UTF-8; the literal below is compiled to GBK.
  ASSERT_TRUE(ParseServerScript(reinterpret_cast<const char*>(u8"send 4 s1:系统\n"), steps, error))
      << error;
  // The length is counted after conversion: two characters make 4 bytes in GBK, where UTF-8 would
  // make 6.
  EXPECT_EQ(steps[0].body, "\x04" + std::string("系统"));
}

TEST(ServerScriptTest, MapStepsAndWalkExpectations) {
  std::vector<ServerStep> steps;
  std::string error;
  ASSERT_TRUE(
      ParseServerScript("enter-map 9001 300 400 2\nplace 7 700 500 4\narrive\n"
                        "expect-walk 800 600 * 600\n",
                        steps, error))
      << error;
  EXPECT_EQ(steps[0].code, 8);
  // 9001 is 0x2329, so it is sent as 29 23. The explicit length 7 keeps the string whole whatever
  // bytes it holds; the ones below have zeros that would end it early.
  EXPECT_EQ(steps[0].body, std::string("\x29\x23\x2c\x01\x90\x01\x02", 7));
  EXPECT_EQ(steps[1].code, 7);
  EXPECT_EQ(steps[1].body, std::string("\x07\0\0\0\xbc\x02\xf4\x01\x04", 9));
  EXPECT_EQ(steps[2].code, 49);
  EXPECT_TRUE(steps[2].body.empty());
  EXPECT_EQ(steps[3].kind, ServerStep::Kind::kExpectWalk);
  // A star becomes -1, which can't be mistaken for a coordinate, since those are sent as unsigned
  // two-byte values.
  EXPECT_EQ(steps[3].walk, (std::array<int32_t, 4>{800, 600, -1, 600}));
}

TEST(ServerScriptTest, WholePayloadExpectationsTakeHexBytesAndWildcards) {
  std::vector<ServerStep> steps;
  std::string error;
  ASSERT_TRUE(ParseServerScript("expect 11 = 78 93 .. ff\nexpect 11 =\n", steps, error)) << error;
  EXPECT_EQ(steps[0].kind, ServerStep::Kind::kExpect);
  EXPECT_EQ(steps[0].code, 11);
  EXPECT_TRUE(steps[0].wholePayload);
  // The entries are ints so that -1, for a ".." that accepts any byte, stays apart from 0xFF.
  EXPECT_EQ(steps[0].payload, (std::vector<int>{0x78, 0x93, -1, 0xFF}));
  // An equals sign with nothing after it still sets the flag: the payload has to be empty, which
  // the empty list alone would not tell.
  EXPECT_TRUE(steps[1].wholePayload);
  EXPECT_TRUE(steps[1].payload.empty());
}

TEST(ServerScriptTest, OtherMenAppearWalkAndLeave) {
  std::vector<ServerStep> steps;
  std::string error;
  ASSERT_TRUE(
      ParseServerScript(reinterpret_cast<const char*>(u8"man-appear 7 1001 700 500 2 李四 3 20\n"
                                                      "man-walk 7 700 500 900 520\nman-leave 7\n"),
                        steps, error))
      << error;
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].code, 2);
  // Four bytes of id, two of map and a 90-byte record. The record starts at 6, so the offsets
  // below are written as 6 plus the place in the record.
  ASSERT_EQ(steps[0].body.size(), 96u);
  EXPECT_EQ(steps[0].body.substr(0, 11), std::string("\x07\0\0\0\xe9\x03\xbc\x02\xf4\x01\x02", 11));
  EXPECT_EQ(steps[0].body.substr(11, 5), std::string("\x04\xc0\xee\xcb\xc4", 5));  // 李四
  EXPECT_EQ(uint8_t(steps[0].body[6 + 46]), 3);                                    // look
  EXPECT_EQ(uint8_t(steps[0].body[6 + 53]), 0xD0);  // good-evil 0, stored + 2000
  EXPECT_EQ(uint8_t(steps[0].body[6 + 89]), 20);    // speed
  EXPECT_EQ(steps[1].code, 6);
  EXPECT_EQ(steps[1].body, std::string("\x07\0\0\0\xbc\x02\xf4\x01\x84\x03\x08\x02", 12));
  EXPECT_EQ(steps[2].code, 98);
  EXPECT_EQ(steps[2].body, std::string("\x07\0\0\0", 4));
}

TEST(ServerScriptTest, AnAppearingManBringsHisCarriagesAndPet) {
  std::vector<ServerStep> steps;
  std::string error;
  ASSERT_TRUE(ParseServerScript(
      reinterpret_cast<const char*>(u8"man-appear 7 1001 700 500 2 李四 3 20 carriage:43001 "
                                    u8"named:47040:阿镖 pet:52003:小白\n"),
      steps, error))
      << error;
  // Dropping the id and the map makes the offsets below count from the start of the record.
  const std::string record = steps[0].body.substr(6);
  ASSERT_EQ(record.size(), 90u);
  EXPECT_EQ(record.substr(60, 2), std::string("\xf9\xa7", 2));  // 43001
  EXPECT_EQ(record.substr(63, 7), std::string("\xc0\xb7\x04\xb0\xa2\xef\xda", 7));
  // Kind in two bytes, then a length byte and the name. From 76 that leaves ten bytes for the name
  // before the speed at 89, and an 11-byte pet name is among the bad lines below.
  EXPECT_EQ(record.substr(76, 7), std::string("\x23\xcb\x04\xd0\xa1\xb0\xd7", 7));
  EXPECT_EQ(uint8_t(record[89]), 20);
}

TEST(ServerScriptTest, ABadLineIsNamedByItsNumber) {
  // Many entries sit just past a limit: slot 15 where 14 is taken above, figure 256 where one byte
  // holds 255, map 70000 where two bytes hold 65535. Nine Chinese characters are 18 bytes in GBK,
  // over the 16 a name may have.
  const char* bad[] = {
      "expect\n",
      "expect 256\n",
      "send 37 b:256\n",
      "send 37 q:1\n",
      "send 37 x:0\n",
      "login guest 5\n",
      "refuse\n",
      "wait -1\n",
      "transfer x\n",
      "dance\n",
      "enter-world 1 2 3\n",
      "enter-world 1 70000 0 0\n",
      "enter-world 1 2 3 4 item:0\n",
      "enter-world 1 2 3 4 item:1/2/3/4\n",
      "enter-world 1 2 3 4 item:1/2/256\n",
      "enter-world 1 2 3 4 worn:10:1\n",
      "enter-world 1 2 3 4 attr:29:1\n",
      "enter-world 1 2 3 4 attr:30\n",
      "enter-world 1 2 3 4 gift:1\n",
      "enter-world 1 2 3 4 skill:50:1027:1\n",
      "enter-world 1 2 3 4 skill:0:0:1\n",
      "enter-world 1 2 3 4 skill:0:1027\n",
      "enter-world 1 2 3 4 skill:0:1027:1:2:3\n",
      "enter-world 1 2 3 4 skill:0:1027:70000\n",
      "enter-world 1 2 3 4 slot:15:1027\n",
      "enter-world 1 2 3 4 slot:0:70000\n",
      "enter-world 1 2 3 4 slot:0\n",
      "enter-world 1 2 3 4 basic:15:1\n",
      "enter-world 1 2 3 4 basic:0:70000\n",
      "enter-world 1 2 3 4 basic:0\n",
      "enter-world 1 2 3 4 pet:0\n",
      "enter-world 1 2 3 4 pet:70000\n",
      "enter-world 1 2 3 4 pet:1:ElevenBytes\n",
      "enter-map 1 2 3\n",
      "place 1 2 3 256\n",
      "arrive 1\n",
      "expect-walk 1 2 3\n",
      "expect-walk 1 2 3 x\n",
      "expect-walk 1 2 3 70000\n",
      "expect 11 = 1\n",
      "expect 11 = 123\n",
      "expect 11 = zz\n",
      "expect 11 = -1\n",
      "man-appear 1 2 3 4 8 a 1 1\n",
      reinterpret_cast<const char*>(u8"man-appear 1 2 3 4 0 一二三四五六七八九 1 1\n"),
      "man-walk 1 2 3 4\n",
      "man-leave\n",
      "man-leave -1\n",
      "man-appear 1 2 3 4 0 a 1 1 carriage:0\n",
      "man-appear 1 2 3 4 0 a 1 1 carriage:1:x\n",
      "man-appear 1 2 3 4 0 a 1 1 pet:52003\n",
      "man-appear 1 2 3 4 0 a 1 1 pet:52003:abcdefghijk\n",
      "man-appear 1 2 3 4 0 a 1 1 horse:1\n",
      "role hero\n",
      "role hero a\n",
      "role hero a 0\n",
      "role hero a 256\n",
      "role hero a x\n",
      "role hero a 1 b c\n",
      reinterpret_cast<const char*>(u8"role hero 一二三四五六七八九 1\n"),
      reinterpret_cast<const char*>(u8"role hero a 1 一二三四五六七八九\n"),
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    std::vector<ServerStep> steps;
    std::string error;
    // A good line goes first, so the error has to give the bad line's real place and can't pass
    // with a constant 1.
    EXPECT_FALSE(ParseServerScript(std::string("expect 1\n") + line, steps, error));
    // With a start position of 0, rfind matches at the very beginning or not at all, so this tests
    // the prefix.
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
  }
}

// Only a script that sends on its own clock needs a client ticking in real time; answers to the
// client's requests, timer-free rules included, come whenever the client asks.
TEST(ServerScriptTest, AScriptGoesByRealTimeWhenItWaitsOrSendsOnATimer) {
  // Each true case has a single cause, a wait or an "every" rule. The "say" in the first script is
  // sent in its turn and needs no clock.
  const struct {
    const char* script;
    bool realTime;
  } cases[] = {
      {"expect 1\nlogin normal 10001\nexpect 25\nenter-world\nsay 7 hi\nclose\n", false},
      {"on 4 say 7 hi\non-walk\non-chat 7\n", false},
      {"expect 1\nwait 250\nclose\n", true},
      {"on-walk\nevery 500 +100 say 7 hi\n", true},
  };
  for (const auto& c : cases) {
    std::vector<ServerStep> steps;
    std::string error;
    ASSERT_TRUE(ParseServerScript(c.script, steps, error)) << error;
    EXPECT_EQ(GoesByRealTime(steps), c.realTime) << c.script;
  }
}

}  // namespace
