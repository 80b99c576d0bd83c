/*
 * Builds, shows and frees the war HUD window and gives out its pictures by number. ShowWarHud
 * creates the WarHud state before the form, because the form's constructor already reads the
 * channel from it. FreeWarHud drops the state first and hands the form to FreeLater.
 */
#include "battle/war/war_hud_form.h"

#include <string>

#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_chat.h"
#include "battle/war/war_hud_input.h"
#include "battle/war/war_hud_state.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"

namespace {

// A family's count is the distance to the next section's offset, so the offsets must stay in
// ascending order.
struct WarFamilyPictures {
  char letter;
  int32_t offset, count;
};
constexpr WarFamilyPictures kWarFamilyPictures[] = {
    {'A', kWarHudFamilyA, kWarHudFamilyB - kWarHudFamilyA},
    {'B', kWarHudFamilyB, kWarHudFamilyC - kWarHudFamilyB},
    {'C', kWarHudFamilyC, kWarHudFamilyD - kWarHudFamilyC},
    {'D', kWarHudFamilyD, kWarHudItems - kWarHudFamilyD}};
constexpr int32_t kWarItemEffectIcons = kWarHudInterface - kWarHudItems;

// The centre of item place 1..6, where its pop-up opens.
Point WarItemPlaceCentre(int32_t place) {
  // Place 5 is column 1, row 1, so its centre is (571, 550). The numbers must agree with the hit
  // test in WarItemPlaceAt.
  const int32_t column = (place - 1) % 3, row = (place - 1) / 3;
  return {517 + 36 * column + 18, (row == 0 ? 486 : 532) + 18};
}

}  // namespace

Ttal_Warkind_19_Form::Ttal_Warkind_19_Form() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(0);
  // One entry per name, in order: the kWarHud offsets index this list, so a skipped name would
  // shift all later pictures.
  for (const std::string& name : WarHudPictureNames()) Pictures.push_back(FindKitPicture(name));
  Picture = Pictures[kWarHudBackground];
  CreateWarChatControls(*this);
}

int32_t Ttal_Warkind_19_Form::SkillPicture(int32_t number) const {
  const char letter = DotaFamilyOf(Reach<MenPort>().OwnMan().map).letter;
  // Numbers count from 1: number 3 of family B is Pictures[kWarHudFamilyB + 2].
  for (const WarFamilyPictures& f : kWarFamilyPictures)
    if (f.letter == letter && number >= 1 && number <= f.count)
      return Pictures[size_t(f.offset + number - 1)];
  return -1;
}

int32_t Ttal_Warkind_19_Form::ItemEffectPicture(int32_t number) const {
  if (number < 1 || number > kWarItemEffectIcons) return -1;
  return Pictures[size_t(kWarHudItems + number - 1)];
}

void Ttal_Warkind_19_Form::MouseDown(TShiftState, int32_t x, int32_t y) {
  WarHudMouseDown(x, y);
}

void Ttal_Warkind_19_Form::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  WarHudRightMouseDown(x, y);
}

void ShowWarHud() {
  if (!WarHudForm) {
    WarHud.Create();
    WarHudForm.Create();
    if (MenuHandler) MenuHandler->AddForm(WarHudForm.get());
  }
  Reach<ChatPort>().ShowControlBarLater(false);
  ShowWindow(WarHudForm.get(), true);
}

void FreeWarHud() {
  // Must come before WarHud.Free(), since SelectedItem goes with the state.
  if (WarHud && WarHud->SelectedItem >= 0) Reach<ItemsPort>().HideItemInfo();
  WarHud.Free();
  if (!WarHudForm) return;
  if (MenuHandler) {
    // Released first, so MenuHandler does not keep a removed form as its modal one.
    if (MenuHandler->Modal == WarHudForm.get()) MenuHandler->SetModal(0, nullptr);
    MenuHandler->RemoveForm(WarHudForm.get());
  }
  WarHudForm.FreeLater();
}

void ShowWarItemInfo(int32_t place) {
  if (!WarHud || WarHud->ViewHero == 0 || place < 1 || place > 6) return;
  if (WarHud->SelectedItem == place) return;
  const DotaItemPlace& item = DotaHeroAt(WarHud->ViewHero).Items[size_t(place - 1)];
  if (item.item == 0) return;
  // Set after the empty check, so an empty place leaves the earlier selection alone.
  WarHud->SelectedItem = place;
  const Point at = WarItemPlaceCentre(place);
  Reach<ItemsPort>().ShowItemInfo(item.item, 0, -1, at.x, at.y, item.count);
}

const DotaHeroKind* WarHeroKindOf(const DotaHero& hero) {
  // ArmWarCommand relies on this nullptr to arm no attack or skill for an unknown kind.
  if (hero.HeroKind < 1 || hero.HeroKind > DotaTables::kKinds) return nullptr;
  return &DotaKind(hero.HeroKind);
}
