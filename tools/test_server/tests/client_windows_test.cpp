// End to end, windows and panels: the system buttons, the mail, the bar, the command panel and
// the lists the server opens.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientWindowsTest : public ClientTest {};

// The system buttons stand at the screen's right edge: the third opens the inventory window
// over the scene, and Esc slides the column up off the screen.
TEST_F(ClientWindowsTest, TheItemButtonOpensTheInventoryAndEscSlidesTheButtonsAway) {
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 9001 300 400\n"
               "send 49\n",
           {{300, "shot before.bmp"},
            {302, "click 778 152"},
            {304, "click 778 152"},
            {308, "shot open.bmp"},
            {310, "key 27"},
            {340, "shot slid.bmp"},
            {341, "key 27"},  // back: the per-role settings keep the bar's states for the next run
            {345, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const Image before = Shot("before.bmp"), open = Shot("open.bmp"), slid = Shot("slid.bmp");
  // The window's body, inside its border, covers the still map; the first button's middle
  // shows its picture, then the map once the column is away.
  EXPECT_NE(Rgb565Of(open.At(300, 250)), Rgb565Of(before.At(300, 250)));
  EXPECT_NE(Rgb565Of(slid.At(778, 30)), Rgb565Of(before.At(778, 30)));
}

// Mail: a letter from a player brings the bird to rest on the bar (the second log made small
// by Esc) with the letter in its beak; a click on it asks for the mail, whose list shows; a click
// on the second letter's text asks for it, and the read window shows it.
TEST_F(ClientWindowsTest, TheMailBirdBringsTheListAndALetter) {
  boxClicksUntil_ = 0;
  // Titles come padded with blanks to 30 bytes, as the sending client pads them.
  const auto blanks = [](size_t n) {
    std::string hex = " x:";
    for (size_t i = 0; i < n; ++i) hex += "20";
    return hex;
  };
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 9001 300 400\n"
               "send 49\n"
               "send 63 l:5 b:1\n"
               "expect 56\n"
               "send 62 s1:Amy b:1 t:hello" +
               blanks(25) + " s1:Bob b:0 t:news" + blanks(26) +
               "\n"
               "expect 58\n"
               "send 70 s1:Bob b:41 t:news" +
               blanks(26) + " t:letterbody x:20\n",
           {{300, "key 27"},
            {380, "shot bird.bmp"},
            {382, "move 690 530"},
            {384, "click 690 530"},
            {420, "shot list.bmp"},
            {422, "move 400 205"},
            {424, "click 400 205"},
            {460, "shot read.bmp"},
            {461, "key 27"},  // back: the per-role settings keep the bar's states for the next run
            {465, "quit"}});
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Received(56), (std::vector<std::string>{Bytes{56}.str()}));
  EXPECT_EQ(Received(58), (std::vector<std::string>{Bytes{58, 1}.str()}));
  const Image bird = Shot("bird.bmp"), list = Shot("list.bmp"), read = Shot("read.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.Shows(bird, "yu058", 668, 408, Rect{0, 0, 132, 158}));
  EXPECT_TRUE(drawing.Shows(list, "bok015s", 300, 60, Rect{0, 0, 40, 20}));
  EXPECT_TRUE(drawing.Shows(read, "bok006s", 200, 60, Rect{0, 0, 30, 20}));
}

// The default first shortcut page in the bar: its call for help (2002) is refused outside a
// battle on the notice strip.
TEST_F(ClientWindowsTest, TheBarsDefaultShortcutRunsItsPanelCommand) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 1001 800 600\n"
               "arrive\n",
           {{298, "move 334 516"}, {300, "click 334 516"}, {330, "shot help.bmp"}, {335, "quit"}});
  EXPECT_EQ(exitCode, 0);
  EXPECT_GT(NoticeStripCount(Shot("help.bmp"), kNoticeBacking), 100) << "the refusal on the strip";
}

// A player's record (message 172 sub-code 1, 5678 bytes) opens the game master's attribute
// window with the record's lines; a record cut short is dropped and opens nothing.
TEST_F(ClientWindowsTest, APlayersRecordOpensTheAttributeWindow) {
  const auto shoot = [&](const std::string& record, const char* file) {
    const int exitCode = Play(kLoginSteps +
                                  "enter-world 51 9001 300 400\n"
                                  "send 49\n"
                                  "send 172 b:1 " +
                                  record + "\n",
                              {{300, std::string("shot ") + file}, {305, "quit"}});
    EXPECT_EQ(exitCode, 0);
    return Shot(file);
  };
  const Image shown = shoot("l:5001 b:2 t:AB z:5671", "record.bmp");
  const Image cut = shoot("l:5001 b:2 t:AB z:4000", "cut_record.bmp");
  const ClientDrawing drawing = Drawing();
  // The window's band above its lines and beside its buttons, whose top-left lands at (300, 89).
  const Rect band{0, 25, 220, 55};
  EXPECT_TRUE(drawing.Shows(shown, "add015", 300, 64 + 25, band));
  EXPECT_FALSE(drawing.Shows(cut, "add015", 300, 64 + 25, band));
}

// The treasure list of family 169 sub-code 97: the spent treasures' lines are locked, so a click
// on line 1 chooses nothing; line 2 asks and its OK sends [155][56][2].
TEST_F(ClientWindowsTest, TheTreasureChoiceListLocksSpentLinesAndSendsTheChosenOne) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 1001 800 600\n"
                                "arrive\n"
                                "send 169 b:97 x:03030005050201040000\n"
                                "expect 155 = 38 02\n",
                            {{296, "shot choice.bmp"},
                             {297, "move 340 238"},
                             {298, "click 340 238"},
                             {300, "move 340 255"},
                             {302, "click 340 255"},
                             {305, "move 350 297"},
                             {308, "click 350 297"},
                             {340, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(155).size(), 1u) << "only the open line's choice";
  const Image shot = Shot("choice.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.Shows(shot, "amuse21", 280, 150, Rect{0, 0, 320, 7}))
      << "the list's top edge";
}

// The command panel's system page: its light-shadow icon opens the light-shadow list.
TEST_F(ClientWindowsTest, ThePanelsLightShadowIconOpensItsList) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 1001 800 600\n"
                                "arrive\n",
                            {{296, "move 778 213"},
                             {298, "click 778 213"},  // the command panel
                             {302, "move 511 193"},
                             {304, "click 511 193"},  // its sixth page
                             {308, "move 453 305"},
                             {310, "click 453 305"},  // "光影信息"
                             {330, "shot shadows.bmp"},
                             {335, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("shadows.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.Shows(shot, "add010", 290, 85, Rect{0, 0, 200, 7})) << "the list's top edge";
}

// The command panel's music choice opens the music window as the one window that takes the
// input: a press on the ground beside it walks nowhere (the server expects the later walk
// first). The tune chosen and confirmed becomes the role's own
// music: a map change keeps it, the settings file holds it at the end, and the next run reads
// it back and keeps it.
TEST_F(ClientWindowsTest, TheChosenMusicOutlastsAMapChangeAndARestart) {
  boxClicksUntil_ = 0;
  const std::string musicFile = Data() + "prlfile/music10001.set";
  std::filesystem::remove(musicFile);
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 1001 800 600\n"
                                "arrive\n"
                                "expect-walk 800 600 840 600\n"
                                "enter-map 9001 300 400 4\n"
                                "arrive\n",
                            {{296, "move 778 213"},
                             {298, "click 778 213"},  // the command panel
                             {302, "move 511 193"},
                             {304, "click 511 193"},  // its sixth page
                             {308, "move 453 265"},
                             {310, "click 453 265"},  // "音乐选单"
                             {330, "shot music.bmp"},
                             {332, "move 150 500"},
                             {334, "click 150 500"},  // the ground beside it: no walk
                             {342, "move 380 215"},
                             {344, "click 380 215"},  // the third tune
                             {346, "move 360 350"},
                             {348, "click 360 350"},  // OK
                             {360, "move 350 297"},
                             {362, "click 350 297"},  // the question's OK
                             {380, "shot chosen.bmp"},
                             {382, "click 440 300"},  // a walk, which the server answers with a map
                             {460, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image music = Shot("music.bmp"), chosen = Shot("chosen.bmp");
  const ClientDrawing drawing = Drawing();
  const Rect band{0, 0, 200, 20};
  EXPECT_TRUE(drawing.Shows(music, "Cwugon2", 300, 80, band)) << "the music window";
  EXPECT_FALSE(drawing.Shows(chosen, "Cwugon2", 300, 80, band)) << "closed by the answer";
  const auto storedMusic = [&] {
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(musicFile, bytes));
    return bytes.size() >= 8 ? bytes.substr(0, 8) : bytes;
  };
  EXPECT_EQ(storedMusic(), std::string("\1\6bak001", 8));

  // The next run reads the file and writes back what it read.
  EXPECT_EQ(Play(kLoginSteps + "enter-world 51 1001 800 600\n"
                               "arrive\n",
                 {{300, "quit"}}),
            0)
      << ClientLogs();
  EXPECT_EQ(storedMusic(), std::string("\1\6bak001", 8));
  std::filesystem::remove(musicFile);
}

// The panel's mall icon asks for the catalogue once per stay in the game: after the catalogue
// has arrived, a second click opens the mall without asking again.
TEST_F(ClientWindowsTest, ThePanelsMallIconAsksForTheCatalogueOnce) {
  boxClicksUntil_ = 0;
  const EventSteps openMall = {
      {0, "move 778 213"},  {2, "click 778 213"},   // the command panel
      {6, "move 511 193"},  {8, "click 511 193"},   // its sixth page
      {12, "move 493 265"}, {14, "click 493 265"},  // the mall
  };
  EventSteps events;
  for (const int start : {296, 330}) {
    for (const auto& [tick, step] : openMall) events.push_back({start + tick, step});
  }
  events.push_back({370, "quit"});
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 1001 800 600\n"
                                "arrive\n"
                                "expect 193 = 06 02\n"
                                "send 93 b:9 b:2 b:0\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(193).size(), 1u) << ClientLogs();
}

}  // namespace
