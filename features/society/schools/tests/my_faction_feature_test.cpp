// The school specialities window: starting profiles, raising and lowering within the points and
// above the received values, reset, the request OK sends, and speciality payloads cut short.
#include "features/society/schools/my_faction_feature.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "features/society/society_answers.h"
#include "tests/support/bytes.h"
#include "ui/add_button.h"
#include "ui/ports/society_port.h"
#include "windows/tests/store_fixture.h"

namespace {

using Values = std::array<int16_t, TVorn_MyFactionFeature::kSpecialities>;
// Arts are numbered from 1, the way AddPoint and RemovePoint take them, while the window's arrays
// count from 0. Art 10 is therefore Values[9], and the lookups below subtract 1.
constexpr size_t kPoisonArt = 1, kMedicineArt = 2, kSpearArt = 10;
constexpr int32_t kDisabled = 2;

// Builds what kind 0 reads: one byte of points, then ten 16-bit values, 21 bytes in all. A
// negative value keeps its bit pattern through the cast, so -30 travels as 0xFFE2. A list shorter
// than ten leaves the remaining values 0.
std::string Payload(uint8_t points, const Values& values) {
  Bytes bytes;
  bytes.U8(points);
  for (int16_t v : values) bytes.U16(uint16_t(v));
  return bytes.str();
}

// Opens the window through SocietyPort, as a server answer would, then works it by its buttons or
// by direct calls. A direct AddPoint or RemovePoint goes past the button, so it tests the window's
// own guard rather than the button's Enabled flag.
class MyFactionFeatureTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallSocietyAnswers();
  }
  // The port leaves a window that is already open as it is, so a test that opens several in a row
  // must close each before the next call, or it gets the old one back. EXPECT_TRUE does not stop
  // the test; the dereference below still needs a window.
  TVorn_MyFactionFeature& Open(uint8_t kind, const std::string& payload = {}) {
    Reach<SocietyPort>().FillMyFactionFeature(kind, payload);
    EXPECT_TRUE(MyFactionFeature);
    return *MyFactionFeature;
  }
  // Presses through the buttons, as the player does.
  static void Raise(TVorn_MyFactionFeature& w, size_t k, int times = 1) {
    // The press goes to the button even when it is disabled, which lets a test show that a press
    // without points changes nothing.
    for (int i = 0; i < times; ++i) w.RaiseButtons[k - 1]->MouseDown(0, 0, 0);
  }
  static void Lower(TVorn_MyFactionFeature& w, size_t k) {
    w.LowerButtons[k - 1]->MouseDown(0, 0, 0);
  }
  // Counts the enabled buttons and, on the way, checks that a button is in the inactive state
  // exactly when it is disabled. Each call therefore tests the pictures of the whole row too.
  static int32_t EnabledCount(const std::array<Twb_AddButton*, 10>& buttons) {
    int32_t n = 0;
    for (const Twb_AddButton* b : buttons) {
      n += b->Enabled;
      EXPECT_EQ(b->State == kDisabled, !b->Enabled) << "a hidden button shows its inactive part";
    }
    return n;
  }
};

TEST_F(MyFactionFeatureTest, AKindSevenFounderRaisesMedicineToThirtyAndTheRaiseButtonsGo) {
  TVorn_MyFactionFeature& w = Open(7);
  EXPECT_EQ(w.Values, (Values{-50, 20, -30, -30, -30, -30, -30, -30, -30, -30}));
  EXPECT_EQ(w.PointsLeft, 10);
  EXPECT_EQ(MenuHandler->Modal, &w);
  EXPECT_EQ(EnabledCount(w.RaiseButtons), 10);
  EXPECT_EQ(EnabledCount(w.LowerButtons), 0);
  // Medicine starts at 20 with 10 points. Nine presses bring it to 29 with one point left, so the
  // raise buttons must still be there; the tenth makes 30, spends the last point and disables the
  // whole row. One lower button is then enabled, because medicine alone stands above its base
  // value.
  Raise(w, kMedicineArt, 9);
  EXPECT_EQ(EnabledCount(w.RaiseButtons), 10);
  Raise(w, kMedicineArt);
  EXPECT_EQ(w.Values[kMedicineArt - 1], 30);
  EXPECT_EQ(w.PointsLeft, 0);
  EXPECT_EQ(w.Colours[kMedicineArt - 1], TVorn_MyFactionFeature::kRaised);
  EXPECT_EQ(EnabledCount(w.RaiseButtons), 0);
  EXPECT_EQ(EnabledCount(w.LowerButtons), 1);
  w.AddPoint(kPoisonArt);  // no points: nothing
  EXPECT_EQ(w.Values[kPoisonArt - 1], -50);
}

TEST_F(MyFactionFeatureTest, EveryKindStartsFromItsProfileWithTenPoints) {
  // The expected profile of each kind from 1 to 12, in the order of the window's Values.
  const struct {
    uint8_t kind;
    Values values;
  } cases[] = {{1, {-50, -50, 0, 0, 0, 0, 0, -30, -30, -30}},
               {2, {-50, -50, 0, 0, 0, -30, -30, 0, 0, 0}},
               {3, {-50, -50, 0, 0, 0, -30, -30, 0, -30, -30}},
               {4, {-50, -50, -30, 0, 0, -30, -30, 0, -30, -30}},
               {5, {-50, -50, -30, 0, 0, -30, -30, -30, -30, -30}},
               {6, {-30, -50, -30, 0, 0, 0, -30, -30, 0, -30}},
               {7, {-50, 20, -30, -30, -30, -30, -30, -30, -30, -30}},
               {8, {-50, -50, 0, -30, 0, -30, -30, -30, -30, -30}},
               {9, {20, -50, -30, -30, -30, -30, -30, -30, -30, -30}},
               {10, {-50, -50, 0, -30, 0, -30, 0, -30, 0, -30}},
               {11, {-50, -50, 0, 0, 0, -30, -30, -30, 0, -30}},
               {12, {-50, -50, 0, 0, 0, 0, 0, 0, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    // The payload carries 3 points and ten zeros, neither of which matches a profile. Had it been
    // read, the checks for 10 points and for the profile's values would fail.
    TVorn_MyFactionFeature& w = Open(c.kind, Payload(3, {}));  // the payload is not read
    EXPECT_EQ(w.Values, c.values);
    EXPECT_EQ(w.BaseValues, c.values);
    EXPECT_EQ(w.InitialPoints, 10);
    // Without this the next kind would find the window open, and its fill would be ignored.
    w.CloseWindow();
  }
  EXPECT_TRUE(TakeRequests().empty()) << "closing sends nothing";
}

TEST_F(MyFactionFeatureTest, LoweringStopsAtTheReceivedValueAndGivesThePointBack) {
  // One point and a base of -7: raising makes -6 with no points left, lowering returns to -7 and
  // gives the point back. The lower button goes off at the base value, which is what was received
  // and not zero.
  TVorn_MyFactionFeature& w = Open(0, Payload(1, {5, -7}));
  Raise(w, kMedicineArt);
  EXPECT_EQ(EnabledCount(w.RaiseButtons), 0);
  Lower(w, kMedicineArt);
  EXPECT_EQ(w.Values[kMedicineArt - 1], -7);
  EXPECT_EQ(w.PointsLeft, 1);
  EXPECT_EQ(w.Colours[kMedicineArt - 1], TVorn_MyFactionFeature::kUnchanged);
  EXPECT_EQ(EnabledCount(w.LowerButtons), 0);
  EXPECT_EQ(EnabledCount(w.RaiseButtons), 10);
  w.RemovePoint(kMedicineArt);  // at the base value: nothing
  EXPECT_EQ(w.Values[kMedicineArt - 1], -7);
  EXPECT_EQ(w.PointsLeft, 1);
}

TEST_F(MyFactionFeatureTest, ResetBringsBackTheReceivedValuesAndPoints) {
  // Two raises on each of two arts spend the four points, so the reset starts from values 3 and 2
  // in the first and last places, with the raise buttons disabled.
  TVorn_MyFactionFeature& w = Open(0, Payload(4, {1, 2, 3}));
  Raise(w, kPoisonArt, 2);
  Raise(w, kSpearArt, 2);
  w.ResetButton->OnClick();
  EXPECT_EQ(w.Values, (Values{1, 2, 3}));
  EXPECT_EQ(w.PointsLeft, 4);
  EXPECT_EQ(EnabledCount(w.RaiseButtons), 10);
  EXPECT_EQ(EnabledCount(w.LowerButtons), 0);
  for (uint16_t colour : w.Colours) EXPECT_EQ(colour, TVorn_MyFactionFeature::kUnchanged);
}

TEST_F(MyFactionFeatureTest, WithoutPointsEveryButtonIsInactive) {
  TVorn_MyFactionFeature& w = Open(0, Payload(0, {-30, 0, 12}));
  EXPECT_EQ(w.Values, (Values{-30, 0, 12}));
  EXPECT_EQ(EnabledCount(w.RaiseButtons), 0);
  EXPECT_EQ(EnabledCount(w.LowerButtons), 0);
  // The press lands on a disabled button, and the value must stay at -30.
  Raise(w, kPoisonArt);
  EXPECT_EQ(w.Values[kPoisonArt - 1], -30);
}

TEST_F(MyFactionFeatureTest, OkSendsThePointsLeftAndTheTenValuesAndCloses) {
  // Three raises take 10 points down to 7, -2 up to 0 and 300 up to 301. A value above 255 shows
  // that both bytes of it reach the request, which is 161, 20 followed by the same layout as the
  // received payload.
  TVorn_MyFactionFeature& w = Open(0, Payload(10, {-2, 0, 0, 0, 0, 0, 0, 0, 0, 300}));
  Raise(w, kPoisonArt, 2);
  Raise(w, kSpearArt);
  w.OkButton->OnClick();
  EXPECT_FALSE(MyFactionFeature);
  const std::string sent = Bytes{161, 20}.str() + Payload(7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 301});
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{sent});
}

TEST_F(MyFactionFeatureTest, AnOpenWindowKeepsItsValuesAndUnknownKindsOpenNothing) {
  // Kind 0 reads the payload and 1 to 12 have profiles, so 13 is the first number past them.
  Reach<SocietyPort>().FillMyFactionFeature(13, {});
  EXPECT_FALSE(MyFactionFeature);
  TVorn_MyFactionFeature& w = Open(0, Payload(2, {9}));
  // A fill that was let through would put -50 where the first value now holds 9.
  Reach<SocietyPort>().FillMyFactionFeature(7, {});
  EXPECT_EQ(MyFactionFeature.get(), &w);
  EXPECT_EQ(w.Values[0], 9);
}

// Cut anywhere, the values present are read and the rest are 0.
TEST_F(MyFactionFeatureTest, APayloadCutShortReadsZeroForWhatIsMissing) {
  const Values whole{-1, 2, -3, 4, -5, 6, -7, 8, -9, 10};
  const std::string payload = Payload(5, whole);
  // The bound is inclusive, so the last round reads the uncut payload.
  for (size_t length = 0; length <= payload.size(); ++length) {
    SCOPED_TRACE(length);
    TVorn_MyFactionFeature& w = Open(0, payload.substr(0, length));
    EXPECT_EQ(w.PointsLeft, length >= 1 ? 5 : 0);
    for (size_t i = 0; i < whole.size(); ++i) {
      // Value i lies in bytes 1 + 2i and 2 + 2i, so it is whole from length 3 + 2i and absent up
      // to 1 + 2i. For i = 1 that means whole at 5 and zero at 3; length 4 cuts it in half and is
      // left unchecked.
      const size_t end = 3 + 2 * i;
      if (length >= end) {
        EXPECT_EQ(w.Values[i], whole[i]);
      }
      if (length <= end - 2) {
        EXPECT_EQ(w.Values[i], 0);
      }
    }
    w.CloseWindow();
  }
}

}  // namespace
