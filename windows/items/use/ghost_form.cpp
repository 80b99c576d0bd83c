/*
 * Runs the window of a pet ghost. UseGhostItem is the way in: it creates the window and asks for a
 * name while the ghost has none, and shows the window with its food once SetName has cleared
 * NotNamed. The Set methods store incoming values in Ghost and update the matching label or bar;
 * zero points or zero hunger frees the window. The buttons and the food grid send requests through
 * PetSender, naming and discarding after a shared dialog. Drop frees the very object whose method
 * calls it, so it has to be the last thing such a method does.
 */
#include "windows/items/use/ghost_form.h"

#include <cmath>
#include <cstdio>

#include "battle/stage/b_item_grid.h"
#include "gfx/text_setting.h"
#include "net/requests_pets.h"
#include "ui/form_drop.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/picture_label.h"
#include "ui/ports/chat_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_label.h"
#include "world/role/own_role.h"

namespace {

constexpr const char* kGhostNamePrompt = "请输入小鬼的名称(最大五个中文字或十个英文字)";
constexpr uint32_t kGhostFrameMs = 150;
constexpr uint32_t kGhostLastFrame = 7;
constexpr int32_t kFoodColumns = 5;
constexpr uint16_t kPoisonLevelForGhost = 20;
// Index into the role's basicSkills; UseGhostItem compares that skill's level with
// kPoisonLevelForGhost.
constexpr size_t kPoisonSkill = 8;
constexpr size_t kHungerLineBytes = 35;

struct GhostStage {
  const char* stage;
  const char* attack;
  const char* skill;  // nullptr leaves the skill text
  uint16_t sprite;
  uint16_t food;
};
// Indexed by Ghost.Stage, so the rows must stay in order of growth. SetAge takes the texts and the
// sprite from a row, RefillFood the one food id that the stage eats.
constexpr GhostStage kGhostStages[] = {{"魂胎期", "特殊攻击:无", "特殊技能:无", 10550, 46012},
                                       {"成长期", "特殊攻击:小鬼噬人", "特殊技能:无", 10551, 46011},
                                       {"成熟期", "特殊攻击:小鬼噬人", nullptr, 10552, 46010}};
constexpr const char* kGhostSkills[] = {"特殊技能:万毒燎原", "特殊技能:恶鬼噬人",
                                        "特殊技能:疯鬼缠身"};

void GhostNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

template <class Widget>
Widget* PlaceGhostWidget(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                         int32_t height) {
  auto* widget = new Widget(parent);
  widget->SetBounds(left, top, width, height);
  return widget;
}

Twb_Label* GhostLabel(Twb_GrBasic* parent, int32_t left, int32_t top, const char* caption) {
  auto* label = PlaceGhostWidget<Twb_Label>(parent, left, top, 100, 20);
  label->SetAutoSize(false);
  label->SetCaption(caption);
  return label;
}

TB_Image* GhostImage(Twb_GrBasic* parent, const char* picture, int32_t left, int32_t top,
                     int32_t width, int32_t height, Rect source) {
  auto* image = PlaceGhostWidget<TB_Image>(parent, left, top, width, height);
  image->Picture = FindKitPicture(picture);
  image->SourceRect = source;
  return image;
}

}  // namespace

TB_DevilForm::TB_DevilForm() {
  SetBounds(150, 50, 500, 379);
  Picture = FindKitPicture("sghost01");
  NameLabel = GhostLabel(this, 350, 210, "");
  NameLabel->SetWidth(80);
  HungerCaption = GhostLabel(this, 45, 40, "饥饿度:");
  StageLabel = GhostLabel(this, 365, 173, "");
  AttackLabel = GhostLabel(this, 325, 260, "特殊攻击:");
  SkillLabel = GhostLabel(this, 325, 285, "特殊技能:");
  PointsLabel = GhostLabel(this, 325, 310, "HP:");
  ExpLabel = GhostLabel(this, 325, 335, "经验值:");
  // Setting 0 picks the pictures whose names end in "s", pad008s instead of pad008; other settings
  // use the plain names.
  const char* suffix = TraditionalTextSetting == 0 ? "s" : "";
  DiscardButton = PlaceGhostWidget<Twb_Button>(this, 70, 315, 48, 20);
  DiscardButton->Picture = FindKitPicture(std::string("pad008") + suffix);
  DiscardButton->OnClick = [this] { ConfirmDiscard(); };
  NameButton = PlaceGhostWidget<Twb_Button>(this, 195, 315, 48, 20);
  NameButton->Picture = FindKitPicture(std::string("pad022") + suffix);
  NameButton->OnClick = [this] { AskName(); };
  CloseButton = PlaceGhostWidget<Twb_CloseButton>(this, 474, 10, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  GhostImage(this, "sghost03", 106, 36, 175, 67, Rect{0, 37, 175, 67});
  GhostImage(this, "sghost03", 303, 200, 175, 67, Rect{0, 0, 172, 36});
  GhostImage(this, "sghost02", 325, 40, 155, 130, Rect{});
  // The bar starts with a source width of 0 and stays empty until SetHunger widens the rectangle.
  HungerBar = GhostImage(this, "sghost04", 110, 40, 167, 22, Rect{0, 0, 0, 22});
  GhostImage(this, "market03", 45, 105, 168, 232, Rect{});
  FoodScroll = new TVorn_ScrollBar(*this);
  FoodScroll->SetBounds(251, 105, 28, 168);
  FoodScroll->SetUpButtonBounds(254, 109, 20, 20);
  FoodScroll->SetDownButtonBounds(254, 248, 20, 20);
  FoodScroll->SetThumbBounds(251, 133, 28, 20);
  FoodScroll->SetUpButtonPicture("Scr001");
  FoodScroll->SetDownButtonPicture("Scr002");
  FoodScroll->SetThumbPicture("Scr003");
  FoodGrid = new TB_ItemGrid(this);
  FoodGrid->SetLayout(kFoodColumns, 4);
  for (int32_t r = 0; r < 4; ++r) {
    for (int32_t c = 0; c < kFoodColumns; ++c) {
      // Cells are 32 pixels square at a pitch of 40: row 1, column 2 lies at left 130, top 150.
      FoodGrid->Cells[size_t(r)][size_t(c)] = {50 + 40 * c, 110 + 40 * r, 32, 32};
    }
  }
  FoodGrid->OnMouseDown = [this](int32_t index) { FeedAt(index); };
}

void TB_DevilForm::Open() {
  if (GhostForm) return;
  GhostForm.Create();
  if (MenuHandler) MenuHandler->AddForm(GhostForm.get());
}

void TB_DevilForm::Drop() {
  DropForm(GhostForm);
}

void TB_DevilForm::Show() {
  ShowModalForm(this);
}

void TB_DevilForm::CountFoodLines() {
  // Whole rows plus one, so an empty grid still has a line: 0 pieces give 1, 7 give 2, and 10 give
  // 3, the last one blank.
  FoodScroll->SetCount(FoodGrid->Count() / kFoodColumns + 1);
}

void TB_DevilForm::RefillFood() {
  FoodGrid->Clear();
  // The clamp keeps the index inside the three-row table whatever Stage holds.
  const uint16_t food = kGhostStages[std::min<size_t>(Ghost.Stage, 2)].food;
  if (wb_Role1) {
    constexpr size_t kFoodBag = 3;
    const auto& bag = wb_Role1->bags[kFoodBag];
    // Bounded by both the bag's stated length and the array's real size, so a length that is too
    // large cannot read past the end.
    for (int32_t i = 0; i < wb_Role1->bagLen[kFoodBag] && i < int32_t(bag.size()); ++i) {
      const ItemSlot& slot = bag[size_t(i)];
      if (slot.id == food) FoodGrid->AddItem({slot.id, slot.value, slot.variant});
    }
  }
  FoodScroll->VisibleLines = 4;
  CountFoodLines();
}

void TB_DevilForm::FeedAt(int32_t index) {
  const TB_GridItem item = FoodGrid->GetItem(index);
  // Only a piece in the bags may feed the ghost; one on a quick-use slot stays where it is.
  if (item.Id == 0 || !wb_Role1 || !wb_Role1->RemoveItem(item.Id, item.Value, item.Extra, 0))
    return;
  // Reached once the piece has left the role's bags. The grid and the line count then follow by
  // hand, without reading the bag again.
  if (auto* sender = PetSender()) sender->SendDevilItem({item.Id, item.Value, item.Extra});
  FoodGrid->DeleteItem(index);
  CountFoodLines();
}

void TB_DevilForm::AskName() {
  if (!TextInputForm) return;
  TextInputForm->AskText(kGhostNamePrompt, [](bool ok, const std::string& text) {
    // Looks the window up again instead of capturing this: it may have been dropped, for example
    // by SetHunger(0), while the dialog was open.
    if (GhostForm) GhostForm->NameEntered(ok, text);
  });
}

// Handles the answer to AskName. Cancelling, an empty text or one over 10 bytes ends an unnamed
// ghost's window, while a ghost that already has a name keeps both window and name.
void TB_DevilForm::NameEntered(bool ok, const std::string& text) {
  NameRequested = false;
  if (!ok) {
    if (NotNamed) Drop();
    return;
  }
  bool valid = true;
  if (text.empty()) {
    GhostNotice("请输入文字");
    valid = false;
  } else if (text.size() > kMaxNameBytes) {
    GhostNotice("文字长度超出限制");
    valid = false;
  }
  if (!valid) {
    if (NotNamed) Drop();
    return;
  }
  // Command 40 gives the first name, 42 a new one. NotNamed stays set until SetName runs, so
  // sending the request does not yet make the ghost count as named.
  if (auto* sender = PetSender()) sender->SendDevilName(NotNamed ? 40 : 42, text);
  NameRequested = true;
}

void TB_DevilForm::ConfirmDiscard() {
  if (!OKCancelForm) return;
  OKCancelForm->Ask(0, "确定要丢弃小鬼？", [](bool ok, int32_t) {
    if (GhostForm) GhostForm->DiscardConfirmed(ok);
  });
}

void TB_DevilForm::DiscardConfirmed(bool ok) {
  if (!ok) return;
  if (auto* sender = PetSender()) sender->SendDevilCommand(41);
  Drop();
}

// Turns an age into a stage by sixths: ages 0 to 143 give stage 0, 144 to 431 stage 1, 432 to 605
// stage 2. Age 150 gives 25 sixths, hence stage 1 and sprite 10551. From 606 on the stage, sprite
// and texts stay as they were, though the animation still restarts. The food grid is not refilled
// here.
void TB_DevilForm::SetAge(uint16_t age) {
  Ghost.Anim = {MainLoopClock, 0};
  const int32_t sixth = age / 6;
  if (sixth > 100) return;
  Ghost.Stage = uint8_t(sixth < 24 ? 0 : sixth < 72 ? 1 : 2);
  const GhostStage& stage = kGhostStages[Ghost.Stage];
  Ghost.SpriteId = stage.sprite;
  StageLabel->SetCaption(stage.stage);
  AttackLabel->SetCaption(stage.attack);
  if (stage.skill) SkillLabel->SetCaption(stage.skill);
}

void TB_DevilForm::ShowPoints() {
  char text[48];
  std::snprintf(text, sizeof text, "HP:%d/%d", int(Ghost.Points), int(Ghost.MaxPoints));
  PointsLabel->SetCaption(text);
}

// Stores and shows the points first, since at 0 the window and its label are gone after Drop.
void TB_DevilForm::SetPoints(int32_t points) {
  Ghost.Points = points;
  ShowPoints();
  if (points == 0) Drop();
}

void TB_DevilForm::SetMaxPoints(int32_t points) {
  Ghost.MaxPoints = points;
  ShowPoints();
}

void TB_DevilForm::SetExp(int32_t exp) {
  Ghost.Exp = exp;
  ExpLabel->SetCaption("经验值:" + std::to_string(exp));
}

void TB_DevilForm::SetHunger(uint8_t hunger) {
  // Scales 0..24 to the bar's 167 pixels, rounded: 6 gives 41.75 and so 42, 24 the full 167.
  HungerBar->SourceRect.right = int32_t(std::nearbyint(double(hunger) * kHungerBarWidth / 24.0));
  Ghost.Hunger = hunger;
  if (hunger == 0) {
    GhostNotice("饥饿度已达零，小鬼死亡");
    // Starvation sends the same command 41 as a confirmed discard, then frees the window.
    if (auto* sender = PetSender()) sender->SendDevilCommand(41);
    Drop();
  } else if (hunger <= 6) {
    std::string line = Ghost.GhostName + "\xBB\xA1\x5F" + "我饿扁了，快给我东西吃";
    if (line.size() > kHungerLineBytes) line.resize(kHungerLineBytes);
    GhostNotice(line);
  }
}

void TB_DevilForm::SetSpecialSkill(uint8_t skill) {
  Ghost.SpecialSkill = skill;
  // Skill 1 takes the first text. Values outside 1 to 3 are stored but leave the label alone, as
  // the index would fall outside the table.
  if (skill >= 1 && skill <= 3) SkillLabel->SetCaption(kGhostSkills[skill - 1]);
}

void TB_DevilForm::SetName(std::string_view name) {
  Ghost.GhostName = std::string(name.substr(0, kMaxNameBytes));
  NameLabel->SetCaption(std::string(name));
  // Centres the name in the 80 pixel label, counting 8 pixels a byte: 4 bytes leave 48 free, half
  // of it is 24, so the left edge is 374.
  NameLabel->SetPosition(350 + ((80 - 8 * int32_t(name.size())) >> 1), 210);
  NotNamed = false;
  // The confirmation answers one request; a later name from the server alone says nothing.
  if (NameRequested) GhostNotice("设定小鬼名字成功");
  NameRequested = false;
}

void TB_DevilForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void TB_DevilForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Has to precede the base Draw so that the grid is drawn at the current scroll position;
  // position 0 becomes row 1.
  FoodGrid->ScrollRow = uint8_t(FoodScroll->Position + 1);
  Twb_Form::Draw(handler);
  Ghost.Anim.Step(MainLoopClock, kGhostFrameMs, kGhostLastFrame);
  // Drawn after the form so that the figure lies over the window's pictures.
  DrawWindowFigure(Ghost.SpriteId, 540, 220, 2, 4, int32_t(Ghost.Anim.frame));
}

bool UseGhostItem() {
  if (!GhostForm || GhostForm->NotNamed) {
    // The level is tested just on the way to a first name; a ghost that has its name opens without
    // it.
    if (!wb_Role1 || wb_Role1->basicSkills[kPoisonSkill].level < kPoisonLevelForGhost) {
      GhostNotice("基毒等级未达二十级，不能饲养小鬼");
      return false;
    }
    // Does nothing when an unnamed window is still there, so using the item again simply repeats
    // the question for a name.
    TB_DevilForm::Open();
    GhostForm->AskName();
  } else {
    GhostForm->Show();
    GhostForm->RefillFood();
  }
  return true;
}
