/*
 * Lets the player spread a pool of points over ten signed values and sends the result to the
 * server in one command. FillMyFactionFeature is the way in: it makes the window, and Fill sets
 * the pool, the values and the floor under each of them before the form is shown. From then on the
 * step buttons move single points between PointsLeft and Values, while button states and text
 * colours follow. The server learns nothing of this until Confirm packs the remaining points with
 * the ten values and closes the window.
 */
#include "features/society/schools/my_faction_feature.h"

#include "base/byte_order.h"
#include "base/file_log.h"
#include "features/society/forget_window.h"
#include "net/requests_org.h"
#include "ui/add_button.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/kit_widget.h"
#include "ui/wb_dialog_buttons.h"

namespace {

using Profile = std::array<int16_t, TVorn_MyFactionFeature::kSpecialities>;

// In the order of the values in the payload and in Values; entry k - 1 belongs to speciality k, so
// reordering the names would mislabel the numbers.
constexpr std::array<const char*, TVorn_MyFactionFeature::kSpecialities> kSpecialityNames = {
    "毒", "医", "刀", "剑", "拳掌", "鞭", "棍", "刺术", "暗器", "枪"};

// A new school's values by its kind 1 to 12.
constexpr std::array<Profile, 12> kStartingProfiles = {{
    {-50, -50, 0, 0, 0, 0, 0, -30, -30, -30},
    {-50, -50, 0, 0, 0, -30, -30, 0, 0, 0},
    {-50, -50, 0, 0, 0, -30, -30, 0, -30, -30},
    {-50, -50, -30, 0, 0, -30, -30, 0, -30, -30},
    {-50, -50, -30, 0, 0, -30, -30, -30, -30, -30},
    {-30, -50, -30, 0, 0, 0, -30, -30, 0, -30},
    {-50, 20, -30, -30, -30, -30, -30, -30, -30, -30},
    {-50, -50, 0, -30, 0, -30, -30, -30, -30, -30},
    {20, -50, -30, -30, -30, -30, -30, -30, -30, -30},
    {-50, -50, 0, -30, 0, -30, 0, -30, 0, -30},
    {-50, -50, 0, 0, 0, -30, -30, -30, 0, -30},
    {-50, -50, 0, 0, 0, 0, 0, 0, 0, 0},
}};

constexpr uint8_t kNewSchoolPoints = 10;
// One byte of points and two bytes for each of ten values: 21 bytes.
constexpr size_t kPayloadBytes = 1 + 2 * TVorn_MyFactionFeature::kSpecialities;
constexpr int32_t kFeatureRowStep = 27, kFirstRow = 30, kPointsY = 172, kCharWidth = 8;
constexpr uint16_t kNameColour = 0x001F;
// The parts of "myteam06" behind a value and behind the points.
constexpr Rect kValueBox{0, 0, 50, 20}, kPointsBox{70, 0, 88, 20};

// Specialities 1-5 stand in the left column, 6-10 in the right one.
size_t RowOf(size_t k) {
  // k counts from 1, so 1 and 6 share row 0, and 5 and 10 share row 4.
  return (k - 1) % 5;
}
bool RightColumn(size_t k) {
  return k > 5;
}
// Speciality 7 stands in row 1, at 30 + 27 = 57 pixels below the window's top.
int32_t RowY(size_t k) {
  return kFirstRow + kFeatureRowStep * int32_t(RowOf(k));
}
int32_t ValueRight(size_t k) {
  return RightColumn(k) ? 255 : 110;
}

// One handler shape serves all twenty buttons: the button carries its speciality in Tag, and the
// click passes it to the given member function. The lambda keeps a reference to the window, so a
// button must not outlive it.
Twb_AddButton* NewStepButton(TVorn_MyFactionFeature& window, const char* picture, size_t k,
                             int32_t left, void (TVorn_MyFactionFeature::*step)(size_t)) {
  auto* button = new Twb_AddButton(&window);
  button->Picture = FindKitPicture(picture);
  button->SetBounds(left, RowY(k), 15, 15);
  button->Tag = uint32_t(k);
  button->OnTagClick = [&window, step](uint32_t tag, int32_t) { (window.*step)(tag); };
  return button;
}

}  // namespace

// A k outside 1 to 10 gives an empty string, never a null pointer.
const char* SpecialityName(size_t k) {
  return k >= 1 && k <= kSpecialityNames.size() ? kSpecialityNames[k - 1] : "";
}

TVorn_MyFactionFeature::TVorn_MyFactionFeature() {
  Twb_GrBasic::SetBounds(275, 150, 353, 217);
  Picture = FindKitPicture("amuse21");
  MakeKitWidget<Twb_CloseButton>(*this, "cls002", 320, 17, 16, 16)->OnClick = [this] {
    CloseWindow();
  };
  // The buttons are stored at k - 1 but tagged with k, the numbering AddPoint and RemovePoint
  // expect.
  for (size_t k = 1; k <= kSpecialities; ++k) {
    const int32_t left = RightColumn(k) ? 273 : 128;
    RaiseButtons[k - 1] =
        NewStepButton(*this, "new005", k, left, &TVorn_MyFactionFeature::AddPoint);
    LowerButtons[k - 1] =
        NewStepButton(*this, "new006", k, left + 20, &TVorn_MyFactionFeature::RemovePoint);
  }
  OkButton = MakeKitWidget<Twb_Button>(*this, "yes001", 206, 170, 48, 20);
  OkButton->OnClick = [this] { Confirm(); };
  ResetButton = MakeKitWidget<Twb_Button>(*this, "yes002", 261, 170, 48, 20);
  ResetButton->OnClick = [this] { ResetPoints(); };
  Colours.fill(kUnchanged);
}

TVorn_MyFactionFeature::~TVorn_MyFactionFeature() {
  ForgetWindow(this);
}

void TVorn_MyFactionFeature::EnableAll(std::array<Twb_AddButton*, kSpecialities>& buttons,
                                       bool on) {
  for (Twb_AddButton* button : buttons) SetStepButtonEnabled(*button, on);
}

// Kinds 1 to 12 take their values from the table and ignore the payload. FillMyFactionFeature has
// already turned away larger kinds, so by that route only kind 0 reaches the payload branch.
void TVorn_MyFactionFeature::Fill(uint8_t kind, const std::string& payload) {
  if (kind >= 1 && kind <= kStartingProfiles.size()) {
    InitialPoints = kNewSchoolPoints;
    Values = kStartingProfiles[kind - 1];
  } else {
    if (payload.size() < kPayloadBytes) {
      WriteClientLog("school specialities of " + std::to_string(payload.size()) +
                     " bytes; the missing values read as 0");
    }
    // Brings the record to exactly 21 bytes, so the loop's last read, bytes 19 and 20, stays
    // inside it. Extra bytes are dropped; with a payload of 4 bytes, the second value gets its low
    // byte from the payload and 0 as its high byte.
    std::string record = payload.substr(0, kPayloadBytes);
    record.resize(kPayloadBytes, '\0');
    InitialPoints = uint8_t(record[0]);
    for (size_t i = 0; i < kSpecialities; ++i) Values[i] = int16_t(LoadLe16(&record[1 + 2 * i]));
  }
  PointsLeft = InitialPoints;
  // The floor for RemovePoint and the state ResetPoints returns to.
  BaseValues = Values;
  Colours.fill(kUnchanged);
  ShowModalForm(this);
  // No value stands above its floor yet, so there is nothing to lower; raising needs at least one
  // point in the pool.
  EnableAll(LowerButtons, false);
  EnableAll(RaiseButtons, PointsLeft > 0);
}

// Moves one point from the pool to value k. Until Confirm, the points left plus all the raises
// over BaseValues equal InitialPoints: three clicks on a value of 20 make it 23 and leave 7 of 10
// points. The check for an empty pool also keeps the unsigned counter from wrapping to 255.
void TVorn_MyFactionFeature::AddPoint(size_t k) {
  if (k < 1 || k > kSpecialities || PointsLeft == 0) return;
  const size_t i = k - 1;
  ++Values[i];
  --PointsLeft;
  Colours[i] = kRaised;
  if (Values[i] > BaseValues[i]) SetStepButtonEnabled(*LowerButtons[i], true);
  if (PointsLeft == 0) EnableAll(RaiseButtons, false);
}

// The reverse of AddPoint. Because a value at its floor is refused, only points spent earlier come
// back and PointsLeft can't grow past InitialPoints.
void TVorn_MyFactionFeature::RemovePoint(size_t k) {
  if (k < 1 || k > kSpecialities) return;
  const size_t i = k - 1;
  if (Values[i] <= BaseValues[i]) return;
  --Values[i];
  ++PointsLeft;
  // A value raised by three keeps its colour and its lower button until the third removal brings
  // it back to the floor.
  if (Values[i] == BaseValues[i]) {
    Colours[i] = kUnchanged;
    SetStepButtonEnabled(*LowerButtons[i], false);
  }
  // AddPoint switches off every raise button when the pool runs dry, so the first point to return
  // must switch them all on again.
  if (PointsLeft > 0) EnableAll(RaiseButtons, true);
}

// Sends the same 21-byte layout that Fill reads: the points left, then the ten values, low byte
// first, so -30 goes out as E2 FF. Points may remain unspent. Closing comes last, and no member is
// touched after it.
void TVorn_MyFactionFeature::Confirm() {
  BaseValues = Values;
  std::string data(1, char(PointsLeft));
  for (int16_t value : Values) AppendLe16(data, uint16_t(value));
  if (OrgRequests* sender = OrgSender()) sender->SendFactionCommand(20, data);
  CloseWindow();
}

void TVorn_MyFactionFeature::ResetPoints() {
  PointsLeft = InitialPoints;
  Values = BaseValues;
  // With an initial pool of 0 no value could have been raised, so buttons and colours still stand
  // as Fill left them.
  if (PointsLeft == 0) return;
  EnableAll(RaiseButtons, true);
  EnableAll(LowerButtons, false);
  Colours.fill(kUnchanged);
}

void TVorn_MyFactionFeature::CloseWindow() {
  // Only the window held by the global drops itself; a call on another instance leaves the
  // registered one alone.
  if (MyFactionFeature.get() == this) DropForm(MyFactionFeature);
}

// With the 50-pixel value box and a right edge of 110, the box runs from 62 to 112 and starts 2
// pixels above the text.
void TVorn_MyFactionFeature::PaintValueBox(const Rect& part, int32_t right, int32_t y) const {
  DrawKitPictureRect(FindKitPicture("myteam06"), Left + right - (part.right - part.left) + 2,
                     Top + y - 2, part, true);
}

// Counts 8 pixels for each byte, which suits the decimal numbers passed here: "-30" is 24 pixels
// wide and starts at 86 when right is 110.
void TVorn_MyFactionFeature::PaintRightAligned(const std::string& text, int32_t right, int32_t y,
                                               uint16_t colour) const {
  const int32_t width = kCharWidth * int32_t(text.size());
  DrawKitText(0, Left + right - width, Top + y, 1, text, 20, width, 0, colour, 0);
}

void TVorn_MyFactionFeature::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  for (size_t k = 1; k <= kSpecialities; ++k) {
    const int32_t y = RowY(k);
    PaintValueBox(kValueBox, ValueRight(k), y);
    DrawKitText(0, Left + (RightColumn(k) ? 173 : 28), Top + y, 1, kSpecialityNames[k - 1], 20, 32, 0,
                kNameColour, 0);
    PaintRightAligned(std::to_string(Values[k - 1]), ValueRight(k), y, Colours[k - 1]);
  }
  PaintValueBox(kPointsBox, 110, kPointsY);
  DrawKitText(0, Left + 28, Top + kPointsY, 1, "点数", 20, 32, 0, kNameColour, 0);
  PaintRightAligned(std::to_string(PointsLeft), 110, kPointsY, kUnchanged);
}

void TVorn_MyFactionFeature::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

void FillMyFactionFeature(uint8_t kind, const std::string& payload) {
  if (kind > kStartingProfiles.size()) {
    WriteClientLog("school specialities of unknown kind " + std::to_string(kind) + " ignored");
    return;
  }
  // A call while a window is open is dropped, so points being placed are not overwritten by a
  // newer payload.
  if (MyFactionFeature) return;
  RegisteredForm(MyFactionFeature).Fill(kind, payload);
}
