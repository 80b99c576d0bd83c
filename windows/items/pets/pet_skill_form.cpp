/*
 * Shows the selected pet's job and life skills in one window and offers a life skill to develop in
 * the other. Opening the list copies its figures from the role's pet record, while a click on a
 * row works on the pet object and marks the chosen skill as a job there. The choice window keeps
 * no state of its own and sends the chosen number. Both windows use the same skill index, 0 to 5,
 * for their texts and for lifeSkills, and both unregister and free themselves in Close.
 */
#include "windows/items/pets/pet_skill_form.h"

#include "gfx/text_setting.h"
#include "net/requests_pets.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_cursor.h"
#include "windows/items/pets/pet_life_skill_form.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/men/followers/pet.h"
#include "world/role/own_role.h"
#include "world/role/pet_load.h"

namespace {

struct PetLifeSkillTexts {
  const char* name;
  const char* notLearnt;
  const char* choice;
};
// The order is fixed: the index of an entry is also the index into lifeSkills and skillJobs, and
// the choice window sends it plus one. A moved entry would put a name on another skill.
constexpr PetLifeSkillTexts kPetLifeSkills[Tmev_PetSkillForm::kLifeSkills] = {
    {"贩卖物品", "没有贩卖物品的生活技能", "贩卖物品技能"},
    {"购买物品", "没有购买物品的生活技能", "购买物品技能"},
    {"寄放物品", "没有寄放物品的生活技能", "寄放物品技能"},
    {"修复物品", "没有修复物品的生活技能", "修复物品技能"},
    {"送东西", "没有送东西的生活技能", "送东西技能"},
    {"寻人", "没有寻人的生活技能", "寻人技能"}};
constexpr int32_t kDeliverSkill = 4, kFindSkill = 5;

constexpr uint16_t kSkillText = 0x001F, kSkillHot = 0xFFE0, kSkillHotBack = 0xF800;

const RolePet* SkillPet() {
  return wb_Role1 ? wb_Role1->SelectedPetRecord() : nullptr;
}

// Right-aligned to x: starts 8 pixels per byte before it.
void DrawRightAligned(const Twb_GrBasic& window, int32_t x, int32_t y, const std::string& text,
                      int32_t width, uint16_t colour, uint16_t back) {
  // The length is counted in bytes, not characters: with x at 245 the text "120" has three bytes
  // and starts at 245 - 24 = 221.
  const Point at = window.ScreenPos();
  DrawKitText(0, at.x + x - 8 * int32_t(text.size()), at.y + y, back == 0 ? 1 : 0, text, 12, width,
              back, colour, 0);
}

}  // namespace

// ---- The skill list ----

Tmev_PetSkillForm::Tmev_PetSkillForm() {
  SetBounds(290, 85, 290, 300);
  SetBorderWidth(8);
  UseFrameSet2();
  Visible = true;
  Enabled = true;
  MakePetCloseButton(this, 220, 5, 16, 16, [this] { Close(); });
}

void Tmev_PetSkillForm::Open() {
  const RolePet* pet = SkillPet();
  // Without a pet record the job and skill fields keep what they already held.
  if (pet) {
    JobNumber = PetJob(pet->itemId);
    JobName = PetJobName(JobNumber);
    JobExperience = pet->jobSkill;
    JobLevel = uint8_t(PetJobLevel(pet->jobSkill));
    for (int32_t k = 0; k < kLifeSkills; ++k) {
      Experience[size_t(k)] = pet->lifeSkills[size_t(k)];
      Levels[size_t(k)] = uint8_t(PetLifeSkillLevel(pet->lifeSkills[size_t(k)]));
    }
  }
  FirstRow = 0;
  // With Offset at 0, 9 is greater than 5, so LastRow becomes 5 and rows 0 to 5 show one life
  // skill each.
  LastRow = Offset + 9 > 5 ? 5 : 9;
  ShowPetWindowModal(*this);
}

void Tmev_PetSkillForm::Close() {
  if (Cursor) Cursor->CancelCarry();
  DropPetWindow(*this);
  // The freeing is put off because Close is reached from this window's own click handlers, which
  // are still running.
  PetSkillForm.FreeLater();
}

int32_t Tmev_PetSkillForm::RowAt(int32_t x, int32_t y) const {
  for (int32_t r = FirstRow; r <= LastRow; ++r) {
    // Row 0 covers y 120 to 136 and row 1 covers y 141 to 157, so the four pixels between two rows
    // hit nothing.
    if (x >= 10 && x <= 258 && y >= 120 + 21 * r && y <= 136 + 21 * r) return r;
  }
  return -1;
}

void Tmev_PetSkillForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  Tvwo_Pet* pet = OwnPetObject();
  const int32_t row = RowAt(x - Left, y - Top);
  if (row < 0 || !pet) return;
  Selected = row + Offset;
  const size_t k = size_t(Selected);
  if (k >= size_t(kLifeSkills)) return;
  // A skill without experience counts as not learnt: the player gets a notice, the selection is
  // cleared and the window stays open.
  if (pet->lifeSkills[k] <= 0) {
    const RolePet* record = SkillPet();
    Reach<ChatPort>().AddNotice(
        (record ? record->name : std::string()) + kPetLifeSkills[k].notLearnt, 0);
    Selected = -1;
    return;
  }
  // The mark must be set before the life-skill window opens, because the argument passed to it
  // below is read from these marks.
  pet->skillJobs[k] = 1;
  Close();
  if (PetLifeSkillForm) return;
  // True when delivering or finding is marked, even if the row just clicked is another one and the
  // mark was set earlier.
  OpenPetLifeSkillForm(pet->skillJobs[kDeliverSkill] != 0 || pet->skillJobs[kFindSkill] != 0);
}

void Tmev_PetSkillForm::Paint() {
  DrawKitPicture(FindKitPicture("add007"), Left, Top, true);
  const Point at = ScreenPos();
  DrawKitText(2, at.x + 60, at.y + 25, 1, "宠物技能等级", 20, 160, 0, 0xFC00, 0);
  DrawPetText(*this, 157, 60, "等级/熟练度", kSkillText, 20, 96);
  DrawPetText(*this, 10, 75, "职业技能:", kSkillText, 12, 192);
  DrawRightAligned(*this, 120, 75, JobName, 40, kSkillText, 0);
  DrawRightAligned(*this, 180, 75, std::to_string(JobLevel), 40, kSkillText, 0);
  DrawRightAligned(*this, 245, 75, std::to_string(JobExperience), 88, kSkillText, 0);
}

void Tmev_PetSkillForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hot = RowAt(handler.MouseX - Left, handler.MouseY - Top);
  // The second bound protects the six-entry arrays, since Open can also set LastRow to 9.
  for (int32_t r = FirstRow; r <= LastRow && r < kLifeSkills; ++r) {
    const uint16_t colour = r == hot ? kSkillHot : kSkillText;
    const uint16_t back = r == hot ? kSkillHotBack : 0;
    const int32_t y = 120 + 21 * r;
    DrawPetText(*this, 10, y, "生活技能:", colour, 12, 192);
    DrawRightAligned(*this, 150, y, kPetLifeSkills[r].name, 80, colour, back);
    DrawRightAligned(*this, 185, y, std::to_string(Levels[size_t(r)]), 40, colour, back);
    DrawRightAligned(*this, 244, y, std::to_string(Experience[size_t(r)]), 88, colour, back);
  }
  DrawChildren(handler);
}

void OpenPetSkillForm() {
  // An existing window is reused, but Open runs either way, so the figures are read afresh.
  if (!PetSkillForm) {
    PetSkillForm.Create();
    if (MenuHandler) MenuHandler->AddForm(PetSkillForm.get());
  }
  PetSkillForm->Open();
}

// ---- The skill choice ----

Tmev_SelSkillForm::Tmev_SelSkillForm() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Visible = true;
  Enabled = true;
  MakePetButton(this, "flw003", true, 90, 198, 48, 20, [this] { Close(); });
}

void Tmev_SelSkillForm::Open() {
  ShowPetWindowModal(*this);
}

void Tmev_SelSkillForm::Close() {
  DropPetWindow(*this);
  SelSkillForm.FreeLater();
}

int32_t Tmev_SelSkillForm::RowAt(int32_t x, int32_t y) const {
  int32_t chosen = -1;
  for (int32_t i = 0; i < Tmev_PetSkillForm::kLifeSkills; ++i) {
    // The hit area widens with the byte length of the label. Rows are 23 pixels apart and 17 high,
    // so at most one can match although the loop runs to the end.
    const int32_t right = 12 * int32_t(std::string(kPetLifeSkills[i].choice).size());
    if (x >= 28 && x <= right && y >= 45 + 23 * i && y <= 61 + 23 * i) chosen = i;
  }
  return chosen;
}

void Tmev_SelSkillForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t i = RowAt(x - Left, y - Top);
  if (i < 0) return;
  const RolePet* pet = SkillPet();
  // Experience above 0 counts as developed; the window then stays open for another choice.
  if (pet && pet->lifeSkills[size_t(i)] > 0) {
    Reach<ChatPort>().AddNotice("你的Q宝已开发过此生活技能", 0);
    return;
  }
  // The message is a single byte, the row plus one, so the first row sends 1. Without a sender the
  // window just closes.
  if (auto* sender = PetSender()) sender->SendPetSkill(std::string(1, char(i + 1)));
  Close();
}

void Tmev_SelSkillForm::Paint() {
  DrawKitPicture(FindKitPicture("add002"), Left, Top, true);
}

void Tmev_SelSkillForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawPetText(*this, 38, 20, "请选择Q宝要开发的技能", kSkillText, 12, 252);
  const int32_t hot = RowAt(handler.MouseX - Left, handler.MouseY - Top);
  for (int32_t i = 0; i < Tmev_PetSkillForm::kLifeSkills; ++i) {
    const std::string label = kPetLifeSkills[i].choice;
    DrawPetText(*this, 28, 45 + 23 * i, label, i == hot ? kSkillHotBack : kSkillText, 16,
                12 * int32_t(label.size()));
  }
  DrawChildren(handler);
}

void OpenSelSkillForm() {
  if (!SelSkillForm) {
    SelSkillForm.Create();
    if (MenuHandler) MenuHandler->AddForm(SelSkillForm.get());
  }
  SelSkillForm->Open();
}
