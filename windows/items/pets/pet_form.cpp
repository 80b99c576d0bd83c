/*
 * Shows the selected pet's status and lets the player feed, discipline, rename, abandon or send it
 * away. The form works on a copy of the pet's record, refreshed at opening and on every draw, and
 * most actions check that copy before passing a request to the pet sender. Food comes from a
 * filtered list of one bag, built at opening, and the pictures and the feeding click share one
 * index mapping into it. The skill, bank and errand buttons drop this form for good, while the
 * points window is owned by it and kept for reuse.
 */
#include "windows/items/pets/pet_form.h"

#include <algorithm>

#include "base/now_time.h"
#include "gfx/text_setting.h"
#include "net/requests_pets.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/items/pets/pet_bank_form.h"
#include "windows/items/pets/pet_point_form.h"
#include "windows/items/pets/pet_skill_form.h"
#include "world/men/followers/pet.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kPetFormLeft = 135, kPetFormTop = 58, kPetFormWidth = 535, kPetFormHeight = 421;
// Lo and Hi bound the travel of each thumb: vertical for the food list, horizontal for the pages.
// The remaining coordinate is fixed.
constexpr int32_t kFoodThumbX = 218, kFoodThumbLo = 250, kFoodThumbHi = 308;
constexpr int32_t kPageThumbY = 320, kPageThumbLo = 293, kPageThumbHi = 448;
constexpr uint16_t kFirstFood = 54001, kLastFood = 54017;
// These two foods have requests of their own and no row in the diet table, so FeedAt must handle
// them before it checks the diet.
constexpr uint16_t kFoodService15 = 54009, kFoodService14 = 54010;
// Counts bytes of the name, not characters.
constexpr int32_t kMaxNameBytes = 10;
constexpr int32_t kLowMood = 50;

constexpr PetFigureOffset kStatusFigure[20] = {{0, -13},  {0, -24}, {2, -8},  {8, -10},  {7, 0},
                                               {-3, -12}, {4, -10}, {5, -20}, {1, -40},  {5, -3},
                                               {2, 0},    {2, 18},  {3, -32}, {-3, -35}, {4, -10},
                                               {2, 12},   {2, -37}, {5, -16}, {2, 5},    {0, 0}};

// Which pet kinds eat a food; 0 ends a row, a row of -1 feeds any pet.
struct FoodDiet {
  uint16_t food;
  int32_t kinds[3];
};
constexpr FoodDiet kFoodDiets[] = {{54001, {-1}},
                                   {54011, {-1}},
                                   {54013, {-1}},
                                   {54002, {52002, 52009}},
                                   {54003, {52003}},
                                   {54004, {52004}},
                                   {54005, {52005, 52013}},
                                   {54006, {52006, 52010, 52012}},
                                   {54007, {52007}},
                                   {54008, {52001}},
                                   {54012, {52011}},
                                   {54014, {52015}},
                                   {54015, {52008, 52017, 52018}},
                                   {54016, {52016, 52019}},
                                   {54017, {52014}}};

Twb_Role* PetRole() {
  return wb_Role1 ? wb_Role1.get() : nullptr;
}

void PetNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

// The first row for the food decides. Food 54005 suits kind 52013 but not 52004, and 54001 suits
// any kind through its -1. A food without a row is refused, so a new food needs an entry in the
// table.
bool PetEatsFood(int32_t petKind, uint16_t food) {
  for (const FoodDiet& diet : kFoodDiets) {
    if (diet.food != food) continue;
    if (diet.kinds[0] == -1) return true;
    return std::find(std::begin(diet.kinds), std::end(diet.kinds), petKind) != std::end(diet.kinds);
  }
  return false;
}

Tvwo_PetForm::Tvwo_PetForm() {
  SetBounds(kPetFormLeft, kPetFormTop, kPetFormWidth, kPetFormHeight);
  Visible = true;
  Enabled = true;
  MakePetButton(this, "pad006", true, 72, 364, 48, 20, [this] { Scold(); });
  MakePetButton(this, "pad007", true, 138, 364, 48, 20, [this] { Punish(); });
  MakePetButton(this, "pad008", true, 205, 364, 48, 20, [this] { Abandon(); });
  MakePetButton(this, "pad022", true, 280, 364, 48, 20, [this] { Rename(); });
  const bool simplified = TraditionalTextSetting == 0;
  // The skill and points buttons sit two pixels higher when the text setting is 0.
  MakePetButton(this, "pad010", true, 351, simplified ? 362 : 364, 48, 20,
                [this] { ShowSkills(); });
  MakePetButton(this, "pad011", true, 419, simplified ? 362 : 364, 48, 20,
                [this] { ShowPoints(); });
  MakePetButton(this, "pet002", true, 172, 390, 48, 20, [this] { ShowBank(); });
  MakePetButton(this, "pet003", true, 314, 390, 48, 20, [this] { SendOnErrand(); });
  MakePetCloseButton(this, 463, 36, 16, 16);
  MakePetButton(this, "pad002", false, 222, 226, 16, 20, [this] { ScrollFoodUp(); });
  MakePetButton(this, "pad003", false, 222, 323, 16, 20, [this] { ScrollFoodDown(); });
  FoodThumb = MakePetThumb(this, 1, kFoodThumbX, kFoodThumbLo, kFoodThumbHi);
  FoodThumb->OnMove = [this] { Food.DragTo(FoodThumb->Top, kFoodThumbLo, kFoodThumbHi); };
  // While dragging, the thumb follows the mouse freely; on release it is put at the position that
  // belongs to the current top row.
  FoodThumb->OnRelease = [this] { PlaceFoodThumb(); };
  MakePetButton(this, "pad004", false, 269, 322, 21, 18, [this] {
    if (Page > 1) --Page;
    PlacePageThumb();
  });
  MakePetButton(this, "pad005", false, 465, 322, 21, 18, [this] {
    if (Page < PageCount) ++Page;
    PlacePageThumb();
  });
  PageThumb = MakePetThumb(this, 0, kPageThumbY, kPageThumbLo, kPageThumbHi);
  PageThumb->OnMove = [this] {
    // Maps the thumb's travel of 155 pixels onto the pages, rounding down. With three pages, a
    // thumb at 371 gives 78 * 2 / 155 = 1 and so page 2, while page 3 is reached only at the very
    // end.
    Page = uint8_t(
        (PageThumb->Left - kPageThumbLo) * (PageCount - 1) / (kPageThumbHi - kPageThumbLo) + 1);
  };
  PageThumb->OnRelease = [this] { PlacePageThumb(); };
  Figure.Reset();
  for (int32_t r = 0; r < kFoodRows; ++r) {
    for (int32_t c = 0; c < kFoodColumns; ++c) {
      auto* picture = new Tvwo_PetItemImage(this, *this, kPetFoodMode, 0, c, r);
      picture->SetBounds(58 + 40 * c, 225 + 40 * r, Tvwo_PetItemImage::kSide,
                         Tvwo_PetItemImage::kSide);
    }
  }
}

Tvwo_PetForm::~Tvwo_PetForm() {
  // The menu handler was given a raw pointer to the points window, so it must be unregistered
  // before the owning pointer destroys it along with this form.
  if (PointForm && MenuHandler) MenuHandler->RemoveForm(PointForm.get());
}

void Tvwo_PetForm::Open() {
  RefreshFromPet();
  RefreshFoodList();
  ShowPetWindowModal(*this);
  // Tests the copy that RefreshFromPet has just filled, so the refresh has to come first.
  if (Pet.moodValue < kLowMood) PetNotice("Q宝心情不好，无法用心帮你做事");
}

void Tvwo_PetForm::Close() {
  ClosePetWindowModal(*this);
}

// Unlike Close, this also gives up the form object. Freeing is deferred because the callers are
// handlers of the form's own buttons and are still running.
void Tvwo_PetForm::Drop() {
  DropPetWindow(*this);
  PetForm.FreeLater();
}

void Tvwo_PetForm::RefreshFromPet() {
  const Tvwo_Pet* object = OwnPetObject();
  const Twb_Role* role = PetRole();
  // Without a pet object or a role the previous copy stays. With both present but no selected
  // record, an empty record replaces it.
  if (!object || !role) return;
  const RolePet* pet = role->SelectedPetRecord();
  Pet = pet ? *pet : RolePet{};
  Figure.sprite = object->figure;
}

void Tvwo_PetForm::RefreshFoodList() {
  FoodList.clear();
  if (const Twb_Role* role = PetRole()) {
    const auto& bag = role->bags[3];
    for (auto s = bag.begin();
         s != bag.begin() + std::clamp(role->bagLen[3], 0, Twb_Role::kBagSlots); ++s) {
      if (s->id < kFirstFood || s->id > kLastFood) continue;
      if (FoodList.size() == kMaxFood) break;
      // Foods are packed in bag order, so an index into this list is not a bag slot number.
      FoodList.push_back({s->id, s->value, s->variant, s->extra, {}, 0, 0});
    }
  }
  Food.visible = kFoodRows;
  Food.count = RowsFor(int32_t(FoodList.size()), kFoodColumns) + 2;
  // A shorter list may leave the old top row beyond the end; it is pulled back to the last valid
  // one, or to 0 if everything fits.
  Food.top = std::min(Food.top, std::max(Food.count - Food.visible, 0));
}

PetItemEntry Tvwo_PetForm::PetEntryAt(uint8_t mode, int32_t column, int32_t row) const {
  if (mode != kPetFoodMode) return {};
  // Row by row, starting at the scrolled top row. PetPictureRightClicked repeats this formula, and
  // the two must stay alike or a click would feed a different food from the one shown.
  const size_t index = size_t((Food.top + row) * kFoodColumns + column);
  return index < FoodList.size() ? FoodList[index] : PetItemEntry{};
}

void Tvwo_PetForm::PetPictureRightClicked(uint8_t mode, int32_t column, int32_t row) {
  const int32_t index = (Food.top + row) * kFoodColumns + column;
  // The feeding index is a byte: a larger one feeds nothing rather than another stack.
  if (mode == kPetFoodMode && index <= 255) FeedAt(uint8_t(index));
}

void Tvwo_PetForm::FeedAt(uint8_t index) {
  if (index >= FoodList.size() || !PetSender()) return;
  const uint16_t food = FoodList[index].item;
  const Twb_Role* role = PetRole();
  const RolePet* pet = role ? role->SelectedPetRecord() : nullptr;
  // Must stand before the diet check, which would refuse both service foods for want of a row.
  if (food == kFoodService15) return PetSender()->SendPetFeed15(food);
  if (food == kFoodService14) return PetSender()->SendPetFeed14();
  if (food < kFirstFood || food > kLastFood) return;
  if (!PetEatsFood(pet ? pet->itemId : 0, food)) return PetNotice("你喂错饲料啦....");
  // Only the food's id is sent, not which stack was clicked, and the list is not reduced here.
  PetSender()->SendPetFeed(food);
}

void Tvwo_PetForm::Scold() {
  // A sick pet is answered locally, without a request. Punish follows the same pattern.
  if (Pet.sickness == 1) return PetNotice("生病的Q宝,对你的责骂毫无反应");
  if (auto* sender = PetSender()) sender->SendPetScold();
}

void Tvwo_PetForm::Punish() {
  if (Pet.sickness == 1) return PetNotice("生病的Q宝,对你的处罚毫无反应");
  if (auto* sender = PetSender()) sender->SendPetPunish();
}

void Tvwo_PetForm::Abandon() {
  // The pet must have neither money nor items before the question is even asked.
  if (Pet.money != 0 || PetCarriesItems()) return PetNotice("目前Q宝还有金钱或物品,无法抛弃");
  if (!OKCancelForm) return;
  OKCancelForm->Ask(0, "确定要抛弃" + Pet.name, [this](bool confirmed, int32_t) {
    if (!confirmed) return;
    // The answer comes later than the question, so the role and its selected pet are looked up at
    // that moment.
    const Twb_Role* role = PetRole();
    if (PetSender() && role) PetSender()->SendPetChoice12(role->selectedPet);
    Close();
  });
}

void Tvwo_PetForm::Rename() {
  if (!TextInputForm) return;
  TextInputForm->AskText("请输入新的名字", [this](bool confirmed, const std::string& text) {
    if (confirmed) NameEntered(text);
  });
}

// An empty or overlong name asks again with this same method as the answer's handler, so the
// dialog repeats until a name passes or the player cancels. A name with a forbidden word ends the
// exchange with a message instead.
void Tvwo_PetForm::NameEntered(const std::string& name) {
  if (Reach<ShellPort>().HasDirtyWord(name)) {
    if (MessageForm) MessageForm->ShowMessage("请输入正确名称");
    return;
  }
  const char* again = nullptr;
  if (name.empty()) again = "名字不可为空白!请输入新的名字";
  // Ten bytes pass and eleven are asked for again.
  if (int32_t(name.size()) > kMaxNameBytes) again = "名称最长五个中文字(十个英文字)!请输入新的名字";
  if (!again) {
    if (auto* sender = PetSender()) sender->SendPetRename(name);
    return;
  }
  if (!TextInputForm) return;
  TextInputForm->AskText(again, [this](bool confirmed, const std::string& text) {
    if (confirmed) NameEntered(text);
  });
}

void Tvwo_PetForm::ShowSkills() {
  // Having a job skill or at least one life skill above 0 is enough to open the skill window.
  const bool any = Pet.jobSkill > 0 || std::any_of(Pet.lifeSkills.begin(), Pet.lifeSkills.end(),
                                                   [](int32_t v) { return v > 0; });
  if (!any) {
    if (MessageForm) MessageForm->ShowMessage(Pet.name + "未学会任何技能");
    return;
  }
  // The form may still be used after Drop because its destruction is deferred.
  Drop();
  OpenPetSkillForm();
}

void Tvwo_PetForm::ShowPoints() {
  // Built on first use and then reused; the destructor takes care of unregistering it.
  if (!PointForm) {
    PointForm = std::make_unique<Tvwo_PetPointForm>();
    if (MenuHandler) MenuHandler->AddForm(PointForm.get());
  }
  PointForm->Open();
}

void Tvwo_PetForm::ShowBank() {
  // Does nothing if a bank is already open or the pet has no object in the world, and the status
  // window then stays.
  if (PetBankForm || !OwnPetObject()) return;
  OpenPetBankForm();
  Drop();
}

void Tvwo_PetForm::SendOnErrand() {
  // The local state is set before the request is sent, so the start time and the errand mark do
  // not wait for a reply. They are set even when there is no sender.
  if (PetLoadStore) PetLoadStore->errandStart = wb_NowTime;
  if (Tvwo_Pet* pet = OwnPetObject()) {
    pet->onErrand = 1;
    pet->errandCounter = 0;
  }
  if (auto* sender = PetSender()) sender->SendPetRoamStart();
  Drop();
}

void Tvwo_PetForm::ScrollFoodUp() {
  Food.Up();
  PlaceFoodThumb();
}

void Tvwo_PetForm::ScrollFoodDown() {
  Food.Down();
  PlaceFoodThumb();
}

void Tvwo_PetForm::PlaceFoodThumb() {
  // When the rows just fit there is no scroll range to map, so the thumb stays where it is.
  if (Food.count != Food.visible) FoodThumb->Top = Food.ThumbAt(kFoodThumbLo, kFoodThumbHi);
}

void Tvwo_PetForm::PlacePageThumb() {
  PageThumb->Left =
      PageCount == 1 ? kPageThumbLo
                     : kPageThumbLo + (kPageThumbHi - kPageThumbLo) * (Page - 1) / (PageCount - 1);
}

void Tvwo_PetForm::Paint() {
  DrawKitPicture(FindKitPicture("pad001"), Left, Top, true);
}

void Tvwo_PetForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Refreshing first lets the figure and the status rows below use the same current record.
  RefreshFromPet();
  Paint();
  if (Figure.sprite > 0) {
    Figure.interval = PetFigure::IntervalOf(Pet.sickness, Pet.mood);
    Figure.Advance();
    const PetFigureOffset at = FigureOffset(kStatusFigure, Figure.sprite);
    Figure.Draw(Left + 145 + at.dx, Top + 145 + at.dy);
  }
  DrawStatus();
  DrawChildren(handler);
}

void Tvwo_PetForm::DrawStatus() {
  const Point at = ScreenPos();
  // Centres the name in a field 168 pixels wide, reckoning 14 pixels per byte: six bytes leave
  // (168 - 84) / 2 = 42 pixels on the left.
  DrawKitText(2, at.x + 62 + (168 - 14 * int32_t(Pet.name.size())) / 2, at.y + 189, 1, Pet.name, 24,
              200, 0, 0x07FF, 1);
  DrawPetText(*this, 124, 22, "欲喂食Q宝请在饲料图形上按下滑鼠右键", 0xA815, 12, 420);
  // The name and the feeding hint appear on every page, the table of values only on the first.
  if (Page != 1) return;
  constexpr uint16_t kLabel = 0xFFE0, kWhite = 0xFFFF;
  // Each colour is passed into the next call, so these three lines depend on their order.
  const uint16_t taming = TamingColour(Pet.taming, kWhite);
  const uint16_t satiety = SatietyColour(Pet.satiety, taming);
  const uint16_t fatigue = FatigueColour(Pet.fatigue, satiety);
  const PetStatusText mood = MoodText(Pet.mood);
  const PetStatusText sick = SicknessText(Pet.sickness);
  struct Row {
    const char* label;
    std::string value;
    uint16_t colour;
  };
  const Row rows[] = {{"驯服度", std::to_string(Pet.taming), taming},
                      {"成长值", std::to_string(Pet.growth), kWhite},
                      {"饱食度", std::to_string(Pet.satiety), satiety},
                      {"疲劳值", std::to_string(Pet.fatigue), fatigue},
                      {"学习力", std::to_string(Pet.learning), kWhite},
                      {"力量", std::to_string(Pet.strength), kWhite},
                      {"体能", std::to_string(Pet.stamina), kWhite},
                      {"速度", std::to_string(Pet.speed), kWhite},
                      {"情绪", mood.text, mood.colour},
                      {"状态", sick.text, sick.colour},
                      {"成长点数", std::to_string(Pet.growthPoints), kWhite}};
  for (int32_t i = 0; i < int32_t(std::size(rows)); ++i) {
    const int32_t y = 65 + 20 * i;
    DrawPetText(*this, 280, y, rows[i].label, kLabel);
    // The last row has a longer label, so its value starts 20 pixels further right. The test uses
    // the row's index and must change if rows are added or moved.
    DrawPetText(*this, i == 10 ? 360 : 340, y, rows[i].value, rows[i].colour);
  }
}

void OpenPetForm() {
  // An existing form is reused and only opened again, which reloads the pet's record and the food
  // list.
  if (!PetForm) {
    PetForm.Create();
    if (MenuHandler) MenuHandler->AddForm(PetForm.get());
  }
  PetForm->Open();
}
