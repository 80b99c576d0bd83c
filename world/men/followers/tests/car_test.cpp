// Carriages: their classes, figures and names by kind, their places in the followers' line and
// their walk, their lines when clicked and the bodyguard's mercenary window.
#include "world/men/followers/car.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/globals.h"
#include "base/shared_random.h"
#include "tests/support/port_layers.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/men_port.h"
#include "world/role/pet_records.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/follower_steps.h"
#include "world/tests/map_fixture.h"
#include "world/tests/role_fixture.h"

namespace {

// The tests drive carriages through their owner: a kind number is set on a carriage or attached to
// a man, the owner is sent walking or stopped, and the resulting class, figure, name, target or
// line is read back. The clock is the global wb_NowTime, so a test moves it by hand before an
// update. The role's bags and the scene's mode and date are shared state that changes lines,
// colours and places. This recording window stands in for the housing layer, keeping the entries
// it is asked to show so the last test can count them.
struct MercenaryWindow final : public HousingPort {
  void ShowMercenary(const MercenaryEntry& entry) override { shown.push_back(entry); }
  std::vector<MercenaryEntry> shown;
};

// Runs on the role fixture with a scene control, since the formation places and the bodyguards'
// lines depend on the scene's mode and date. The base SetUp comes first because the role it
// prepares is used on the next line.
class CarTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    role->SetRoleId(kOwnId);
    SceneCtrl.Create();
  }
  // AddMan answers an index, which GetMan turns into the man. The name given here is the one a
  // bodyguard's line quotes for his owner.
  static Twb_Man& OtherMan(int32_t id) {
    Twb_Man& man = *ManManager->GetMan(ManManager->AddMan(id));
    man.SetPlayerName("路人");
    return man;
  }
  // Every line a carriage of the kind says in many clicks.
  static std::vector<std::string> Lines(Twb_Man& owner, int32_t kind) {
    Twb_Car car(owner);
    car.SetKind(kind);
    std::vector<std::string> lines;
    // Lines are drawn at random, so the set is gathered by repetition. Even a line with a chance
    // of one in ten would be missed in 400 draws with a probability of only about 5e-19. The empty
    // string counts as a line, which lets the tests check for silence.
    for (int i = 0; i < 400; ++i) {
      const std::string line = car.ChooseLine();
      if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    }
    // Sorted, so that a whole set can be compared without regard to the order of the draws; an
    // expected list has to be sorted too.
    std::sort(lines.begin(), lines.end());
    return lines;
  }
  // The role's only piece of the bag: the kind with so many days left.
  void OnlyPiece(uint16_t id, int32_t bag, uint8_t variant) {
    // The contents and the count are both reset before the piece is given, so a state set by an
    // earlier round can't be found first.
    role->bags[size_t(bag)] = {};
    role->bagLen[size_t(bag)] = 0;
    Give(id, bag, 0, 0, variant);
  }
  static bool Says(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(CarTest, TheKindGivesClassFigureAndName) {
  const struct {
    int32_t kind, carClass, figure;
    const char* name;
  } cases[] = {
      {47040, 1, 42101, "到西夏的镖车"},
      {47049, 1, 42101, "到大理的镖车队"},
      {47061, 2, 42102, "到大理的镖车大队"},
      {47072, 2, 42102, "到华山山脚的镖车大队"},
      {47115, 1, 42101, "到华山的镖车"},
      {47123, 1, 42101, "到华山的镖车队"},
      {47131, 2, 42102, "到华山的镖车大队"},
      {47138, 2, 42102, "到京城的镖车大队"},
      {47161, 2, 42102, "到京城的镖车大队"},
      {47085, 0, 42101, "从西夏到大理的贵重镖车大队"},
      {47147, 0, 42101, "从京城到华山的贵重镖车大队"},
      {47160, 0, 42101, "从衡山到华山的贵重镖车大队"},
      {43001, 7, 10136, ""},
      {43005, 7, 10320, ""},
      {43010, 7, 10058, ""},
      {51019, 3, 10517, "少妇"},
      {51320, 3, 10517, "少妇"},
      {51031, 4, 10382, "富豪"},
      {51501, 5, 10398, "官绅"},
      {51204, 6, 10398, "有钱官绅"},
      {51290, 6, 10398, "有钱官绅"},
  };
  Twb_Car car(Own());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // One carriage serves all the rows. The bodyguard rows expect an empty name, which would fail
    // if the wagon's name from the row before were still there.
    car.name.clear();
    car.SetKind(c.kind);
    EXPECT_EQ(car.carClass, c.carClass);
    EXPECT_EQ(car.figure, c.figure);
    EXPECT_EQ(car.GetName(), c.name);
    EXPECT_EQ(car.nameColour, 0xFFFF);
  }
  // 47073 and 43011 lie just past the last wagon and bodyguard kinds of the rows above. Each gets
  // a fresh carriage, so a class left over from another kind can't hide a wrong answer.
  for (const int32_t unknown : {65535, 47073, 43011, 0, -1}) {
    Twb_Car none(Own());
    none.SetKind(unknown);
    EXPECT_EQ(none.carClass, Twb_Car::kNoClass) << unknown;
    EXPECT_EQ(none.figure, 0) << "nothing drawn";
  }
  // Kinds of the NPC table without a table keep no figure.
  Twb_Car npcKind(Own());
  // The class follows from the number alone, while the figure needs a record: here 59000 is of
  // class 9 and has figure 0, and in the next test, with its record loaded, it has figure 59001.
  npcKind.SetKind(59000);
  EXPECT_EQ(npcKind.carClass, 9);
  EXPECT_EQ(npcKind.figure, 0);
}

// The NPC table of two records, 10119 and 59000, whose figures are their numbers + 1.
TEST_F(CarTest, KindsOfTheNpcTableTakeTheirFigureAndNameFromIt) {
  map_fixtures::MapDataRoot root;
  // The file begins with one zeroed block of a record's size; the two filled records are appended
  // after it.
  std::string file(NpcRecord::kSize, '\0');
  for (const uint16_t number : {10119, 59000}) {
    NpcRecord r;
    StoreLe16(r.bytes.data(), number);
    // The name is stored with its length first: 2, then two letters, read back as "NN".
    r.bytes[NpcRecord::kNameAt] = 2;
    r.bytes[NpcRecord::kNameAt + 1] = r.bytes[NpcRecord::kNameAt + 2] = 'N';
    StoreLe16(r.bytes.data() + NpcRecord::kPictureAt, uint16_t(number + 1));
    // Scrambling comes last, after the plain fields are written; a field stored afterwards would
    // not come back as itself from the load.
    ScrambleNpcRecord(r);
    file.append(reinterpret_cast<const char*>(r.bytes.data()), NpcRecord::kSize);
  }
  root.Dir().Write("dat/Npc3.Dat", file);
  NpcTable.Create().LoadNpcTable(1);
  // The last two kinds have no record. They still get their class by number, but figure 0 and an
  // empty name.
  const struct {
    int32_t kind, carClass, figure;
    const char* name;
  } cases[] = {
      {10119, 8, 10120, "NN"}, {59000, 9, 59001, "NN"}, {59001, 9, 0, ""}, {56410, 8, 0, ""}};
  for (const auto& c : cases) {
    Twb_Car car(Own());
    car.SetKind(c.kind);
    EXPECT_EQ(car.carClass, c.carClass) << c.kind;
    EXPECT_EQ(car.figure, c.figure) << c.kind;
    EXPECT_EQ(car.GetName(), c.name) << c.kind;
  }
}

// The kinds are checked at both ends of each range and one step outside: 47085 to 47090, 47147 to
// 47161, the single 51051, and 51283 to 51296. The numbers 70000 and -5 don't fit an unsigned
// 16-bit kind and must answer false as well.
TEST_F(CarTest, ThePreciousEscorts) {
  for (const int32_t kind : {47085, 47090, 47147, 47161, 51051, 51283, 51296})
    EXPECT_TRUE(Twb_Car::IsEscortWagon(kind)) << kind;
  for (const int32_t kind : {47084, 47091, 47146, 47162, 51050, 51052, 51282, 51297, 70000, -5})
    EXPECT_FALSE(Twb_Car::IsEscortWagon(kind)) << kind;
}

// The owner walks up (facing 0) to (500, 500); without a map control nothing moves the place.
TEST_F(CarTest, ALoneFollowerStopsBelowTheTargetAndALineSharesThePlaces) {
  Twb_Man& own = Own();
  own.PlaceAt(500, 800, 0);
  // A single follower is placed behind the walking direction, so with the owner going up it ends
  // lower on the screen: in mode 0 at 500 + 34 = 534. Mode 2 has no formation place, and the
  // carriage is sent to the owner's own target.
  const struct {
    uint8_t mode;
    int32_t dy;
  } alone[] = {{0, 34}, {1, 46}, {6, 46}, {8, 46}, {2, 0}};
  for (const auto& c : alone) {
    SceneCtrl->sceneMode = c.mode;
    // Attaching to the same slot again doesn't add a follower; the two-follower places expected
    // further down hold only if a single wagon is left after these rounds.
    own.AttachCarriage(Twb_Man::kFirstCarriage, 47040);
    own.StartLeg(500, 500);
    const Twb_Car& car = *own.Carriage(Twb_Man::kFirstCarriage);
    EXPECT_EQ(car.walk.targetX, 500) << int(c.mode);
    EXPECT_EQ(car.walk.targetY, 500 + c.dy) << int(c.mode);
    EXPECT_EQ(car.moving, 1);
  }
  // A wagon and a bodyguard: two places, the bodyguard the second; then a third follower.
  SceneCtrl->sceneMode = 0;
  own.AttachCarriage(Twb_Man::kNamedCarriage, 43003, "阿三");
  own.StartLeg(500, 500);
  EXPECT_EQ(own.Carriage(1)->walk.targetX, 500 - 17);
  EXPECT_EQ(own.Carriage(2)->walk.targetX, 500 + 17);
  EXPECT_EQ(own.Carriage(2)->walk.targetY, 500 + 27);
  EXPECT_EQ(own.Carriage(2)->GetName(), "阿三");
  // MountHorse gives the man a horse without putting him on it, so it walks along as the third
  // follower and the places spread from 17 to 28 pixels either side.
  own.MountHorse(0);
  own.StartLeg(500, 500);
  EXPECT_EQ(own.Carriage(1)->walk.targetX, 500 - 28);
  EXPECT_EQ(own.Carriage(2)->walk.targetX, 500);
  EXPECT_EQ(own.horse->walk.targetX, 500 + 28) << "the horse takes the last place";
  // Four followers have no column: nobody gets an offset.
  own.AttachCarriage(Twb_Man::kFourthCarriage, 59050);
  own.StartLeg(500, 500);
  EXPECT_EQ(own.Carriage(1)->walk.targetY, 500);
  EXPECT_EQ(own.horse->walk.targetY, 500);
  EXPECT_EQ(own.horse->walk.targetX, 500);
}

TEST_F(CarTest, ACarriageStepsItsOwnersStepAndTwentyAndJumpsTooLongLegs) {
  Twb_Man& own = Own();
  own.step = 260;
  own.AttachCarriage(Twb_Man::kFirstCarriage, 47040);
  Twb_Car& car = *own.Carriage(1);
  // The carriage moves at 260 + 20 = 280 step units, half of that in pixels a second. After 1000
  // ms it is at y 140; the 560 pixels take 4 seconds, so at 5 seconds it is held at the target.
  car.walk.StartLeg(0, 560, wb_NowTime);
  car.moving = 1;
  wb_NowTime += 1000;
  car.Update();
  EXPECT_EQ(car.walk.y, 140) << "280 step units are 140 pixels a second";
  EXPECT_EQ(car.walk.facing, 4);
  wb_NowTime += 4000;
  car.Update();
  EXPECT_EQ(car.walk.y, 560);
  EXPECT_EQ(car.moving, 0);
  // The clock stands still for this update, so an x of 0 shows that a leg of 2999 is walked and
  // not jumped. The next leg, of 3000, is the first that jumps, and it does so without time
  // passing.
  car.walk.StartLeg(2999, 560, wb_NowTime);
  car.moving = 1;
  car.Update();
  EXPECT_EQ(car.walk.x, 0) << "2999 pixels are walked";
  car.walk.StartLeg(3000, 560, wb_NowTime);
  car.Update();
  EXPECT_EQ(car.walk.x, 3000);
  EXPECT_EQ(car.moving, 0);
  // Stop: the leg ends where it stands.
  car.walk.StartLeg(0, 0, wb_NowTime);
  car.moving = 1;
  // Stopping the owner stops his carriages too: the target becomes the place reached, 3000,
  // instead of 0.
  own.StopAtCurrentPosition();
  EXPECT_EQ(car.moving, 0);
  EXPECT_EQ(car.walk.targetX, 3000);
}

TEST_F(CarTest, TheFrameStepsFasterWhileItWalks) {
  Own().step = 260;
  Own().AttachCarriage(Twb_Man::kFirstCarriage, 47040);
  Twb_Car& car = *Own().Carriage(1);
  const auto stepsAfter = [&](uint32_t delay) {
    return FrameStepsAfter(car.walk, delay, [&] { car.Update(); });
  };
  EXPECT_TRUE(stepsAfter(120));
  car.walk.StartLeg(2000, 0, wb_NowTime);
  car.moving = 1;
  // A walking carriage's frame delay follows its speed: 26000 / 280 gives 92 ms in whole numbers,
  // against the fixed 120 ms while it stands.
  EXPECT_TRUE(stepsAfter(26000 / 280));
}

TEST_F(CarTest, PassengersTellTheirJourneyByTheEscortState) {
  // A fixed seed makes the random lines the same on every run, so the checks for missing lines
  // can't fail by chance.
  SeedSharedRandom(11);
  Twb_Man& other = OtherMan(kOwnId + 1);
  // Picker A, kind 51019: destination 大理, from 西夏; another man's passenger.
  const std::vector<std::string> othersA = Lines(other, 51019);
  std::vector<std::string> expectedA = {"",  // r = 8 says nothing
                                        "我正要去大理",
                                        "我来自西夏",
                                        "今天天气真好！",
                                        "你看起来很强的样子，值得人信赖",
                                        "走得好累啊，真想休息一下",
                                        "真想早点到达目的地"};
  std::sort(expectedA.begin(), expectedA.end());
  EXPECT_EQ(othersA, expectedA);
  // The own passenger without the escort piece: the journey lines are silent.
  const std::vector<std::string> ownNone = Lines(Own(), 51019);
  EXPECT_TRUE(Says(ownNone, ""));
  EXPECT_FALSE(Says(ownNone, "我正要去大理"));
  // With the piece: fresh asks to be taken, yellow likes the road, red hurries.
  const struct {
    uint8_t variant;
    const char* line;
  } states[] = {{5, "麻烦你送我去大理"},
                {2, "没想到到大理的路上，风景真不错"},
                {1, "还有多久到大理？我有要紧事啊"}};
  for (const auto& s : states) {
    // The bag holds one state at a time; the piece is replaced before the lines are gathered
    // again.
    OnlyPiece(51019, 5, s.variant);
    EXPECT_TRUE(Says(Lines(Own(), 51019), s.line)) << s.line;
  }
  // Picker C: the 扬州 passenger says where he comes from only to his own escort.
  EXPECT_TRUE(Says(Lines(Own(), 51501), "我来自扬州"));
  EXPECT_FALSE(Says(Lines(other, 51501), "我来自扬州"));
  EXPECT_TRUE(Says(Lines(other, 51501), "我正要去京城"));
  // Picker B, second type, kind 51291 (c 8): to 西夏, from 华山山脚; picker C says row 29.
  EXPECT_TRUE(Says(Lines(other, 51291), "我来自华山山脚"));
  EXPECT_TRUE(Says(Lines(other, 51291), "我正要去西夏"));
  EXPECT_TRUE(Says(Lines(other, 51291), "这么久没回去了，好想念我的故乡呀"));
  EXPECT_FALSE(Says(othersA, "这么久没回去了，好想念我的故乡呀")) << "picker A stays silent at 8";
}

TEST_F(CarTest, BodyguardsTalkOfSeasonsFeastsAndWhomTheyGuard) {
  SeedSharedRandom(5);
  Twb_Man& other = OtherMan(kOwnId + 1);
  // Months count from 0: month 0 brings the lantern feast and spring lines, month 4 the dragon
  // boat line.
  SceneCtrl->gameMonth = 0;
  SceneCtrl->gameDay = 15;
  const std::vector<std::string> guard = Lines(other, 43002);
  EXPECT_TRUE(Says(guard, "我是路人的保镖"));
  EXPECT_TRUE(Says(guard, "我得快去买灯笼、吃元宵、猜灯谜，过个好元宵节了"));
  EXPECT_TRUE(Says(guard, "春天的天气真暖和，是个游山玩水的好天气"));
  EXPECT_TRUE(Says(guard, "武学之道，永无止尽，必须时时修练"));
  EXPECT_FALSE(Says(guard, ""));
  EXPECT_FALSE(Says(Lines(Own(), 43002), std::string("我是") + Own().GetPlayerName() + "的保镖"))
      << "the own bodyguard does not say whose it is";
  SceneCtrl->gameMonth = 4;
  SceneCtrl->gameDay = 4;
  EXPECT_TRUE(Says(Lines(other, 43002), "今天是端午节，别忘了吃粽子、喝雄黄酒、赏龙舟"));
  SceneCtrl->gameMonth = 5;  // no feast: the season or the weather
  const std::vector<std::string> summer = Lines(other, 43002);
  EXPECT_TRUE(Says(summer, "今天天气真好！"));
  EXPECT_FALSE(Says(summer, "春天的天气真暖和，是个游山玩水的好天气"));
  // Wagons say nothing; a click makes the line the bubble.
  EXPECT_EQ(Lines(other, 47040), std::vector<std::string>{""});
  Twb_Car car(other);
  car.SetKind(43002);
  car.Talk();
  EXPECT_EQ(car.bubble.shown, 1);
  EXPECT_EQ(std::make_pair(car.bubble.dx, car.bubble.dy), std::make_pair(-83, -118));
  // The first click left the bubble shown, so it is cleared by hand; otherwise the check for
  // silence in the cart would see the old one.
  car.bubble.shown = 0;
  other.cart = 3;
  car.Talk();
  EXPECT_EQ(car.bubble.shown, 0) << "a bodyguard in a cart keeps quiet";
}

TEST_F(CarTest, TheEscortStateColoursAWagonsName) {
  Twb_Car car(Own());
  car.SetKind(47040);
  EXPECT_EQ(car.NameColour(), 0xFFFF) << "not the role's escort";
  // The colours are 16-bit 5-6-5 values: green from 3 days up, yellow at 2, red at 1 and 0.
  // Without the piece in the bag the name stays white.
  const std::pair<uint8_t, uint16_t> cases[] = {
      {200, 0x07E0}, {3, 0x07E0}, {2, 0xFFE0}, {1, 0xF800}, {0, 0xF800}};
  for (const auto& [variant, colour] : cases) {
    OnlyPiece(47040, 3, variant);
    EXPECT_EQ(car.NameColour(), colour) << int(variant);
  }
  // A bodyguard's colour is taken from his own field and not from the bag.
  Twb_Car guard(Own());
  guard.SetKind(43001);
  guard.nameColour = 0x1234;
  EXPECT_EQ(guard.NameColour(), 0x1234);
}

TEST_F(CarTest, TheOwnBodyguardsDoubleClickShowsTheMercenaryOrSaysThereIsNone) {
  // The downcast is valid because the object handed over is made as a MercenaryWindow in the same
  // expression.
  auto& window =
      static_cast<MercenaryWindow&>(LayerAnswer<HousingPort>(std::make_unique<MercenaryWindow>()));
  Own().AttachCarriage(Twb_Man::kNamedCarriage, 43001);
  Twb_Car& guard = *Own().Carriage(2);
  guard.OpenMercenaryWindow();
  EXPECT_EQ(net->notices, std::vector<std::string>{"目前无佣兵跟随,无法使用此指令"});
  EXPECT_TRUE(window.shown.empty());
  // The selection is an index into the mercenaries, so entry 1 must be filled before the next call
  // reads it.
  role->selectedMercenary = 1;
  role->mercenaries[1] = {"阿大", 43001, 0, 4, 0, 0, {5, 6, 7}, 0, 1};
  guard.OpenMercenaryWindow();
  ASSERT_EQ(window.shown.size(), 1u);
  EXPECT_EQ(window.shown[0].name, "阿大");
  EXPECT_EQ(window.shown[0].values[2], 7);
  EXPECT_EQ(Sent(), std::vector<std::string>{"97 1A"});
  // Two refusals are covered by the one count below: the own man sitting in a cart, and a
  // bodyguard whose owner is another man. Neither may add to the single window shown before.
  Own().cart = 2;
  guard.OpenMercenaryWindow();
  Twb_Car others(OtherMan(kOwnId + 1));
  others.SetKind(43001);
  others.OpenMercenaryWindow();
  EXPECT_EQ(window.shown.size(), 1u);
}

}  // namespace
