/*
 * Shows the five special skills on the character sheet's frame and lets the player ask to raise
 * them. The window rests on its draws: OpenPointExchange only registers it, and each Draw paints
 * and takes the modality through KeepModal. A plus button passes its skill number to PlusClicked,
 * which changes no points itself but opens the pet settings dialog. While that dialog exists,
 * KeepModal stands back.
 */
#include "windows/skills/exchange_point_form.h"

#include "ui/add_button.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/chat/colours.h"
#include "windows/items/pets/pet_settings_dialog.h"
#include "windows/skills/info_form.h"
#include "windows/skills/sheet_labels.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kRemainingPointsX = 360;
constexpr uint8_t kRaisePointsMode = 0;

void ExchangeNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

Ttal_ExchangePoint::Ttal_ExchangePoint() {
  SetBounds(150, 30, 523, 458);
  Enabled = true;
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(432, 70, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [this] { CloseClicked(); };
  ScrollBar = new TVorn_ScrollBar(*this);
  ScrollBar->SetBounds(420, 166, 25, 170);
  ScrollBar->VisibleLines = 5;
  ScrollBar->SetVisible(false);  // shown with the window at its first focus
  for (int32_t i = 1; i <= 5; ++i) {
    auto* plus = new Twb_AddButton(this);
    // The rows run from y 167 to 247 in steps of 20. Entry 0 of PlusButtons stays null, so a skill
    // number indexes its button directly.
    plus->SetBounds(385, 147 + 20 * i, 11, 11);
    plus->Picture = FindKitPicture("lottery2");
    plus->Tag = uint32_t(i);
    plus->OnTagClick = [this](uint32_t tag, int32_t) { PlusClicked(int32_t(tag)); };
    PlusButtons[size_t(i)] = plus;
  }
  const Twb_Man* own = GetOwnMan();
  NameLabel = MakeSheetLabel(*this, 71, 202, 128, colour::kWhite, own ? own->GetPlayerName() : "",
                             SheetAlign::kCentre);
}

void Ttal_ExchangePoint::Paint() {
  Chart.Paint(Left, Top);
  if (wb_Role1) {
    DrawSheetTexts(Twb_InfoForm::SpecialSkillTexts(*wb_Role1, kRemainingPointsX), Left, Top);
  }
}

void Ttal_ExchangePoint::Draw(Twb_MenuHandler& handler) {
  Paint();
  KeepModal();
  DrawChildren(handler);
}

void Ttal_ExchangePoint::KeepModal() {
  // Without this test the next draw would take the modality back from the dialog.
  if (!PetSettingsDialog) ShowModalForm(this);
}

void Ttal_ExchangePoint::PlusClicked(int32_t skill) {
  if (!wb_Role1 || skill < 1 || skill > 5) return;
  // With too few learning points and a full skill, only this first notice appears.
  if (wb_Role1->studyPoints < kLeastLearningPoints) return ExchangeNotice("学点不足");
  if (wb_Role1->uniquePoints[size_t(skill)] >= kMostPoints) {
    return ExchangeNotice("此绝技点数已达上限！");
  }
  if (PetSettingsDialog) return;
  OpenPetSettingsDialog().Setup(kRaisePointsMode, skill);
}

void Ttal_ExchangePoint::CloseClicked() {
  DropForm(ExchangePointWindow);
}

void OpenPointExchange() {
  // An open window is left as it is, and without a menu handler to register it none is made.
  if (!ExchangePointWindow && MenuHandler) MenuHandler->AddForm(&ExchangePointWindow.Create());
}
