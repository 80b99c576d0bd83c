/*
 * Shows a master's taught arts beside the arts the own role could learn, and sends the answer to
 * his offer. OpenApprenticeView creates and registers the window, whose constructor fixes offer
 * mode; ShowOffer then makes it modal and builds the learnable list from the shared teaching data.
 * Paint reads the offered arts and the master's features live and draws the rows the two scroll
 * bars select. Accept, Refuse and the close button end in CloseForm, which removes the window and
 * sends a refusal if no answer was given.
 */
#include "windows/skills/apprentice_view.h"

#include <cstdio>

#include "base/file_log.h"
#include "net/requests_masters.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/shell_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/skills/learn_conditions.h"
#include "windows/skills/teach_lists.h"
#include "windows/skills/teaching_rules.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/text_checks.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr size_t kViewNameBytes = 16;
constexpr uint16_t kViewPlainUpTo = 10000;
constexpr uint16_t kViewNameBack = 2113, kViewTextBack = 21, kViewHeading = 0xFFE0,
                   kViewRowBack = 0xFFFF;
constexpr int32_t kViewRowTop = 201, kViewRowStep = 21;
constexpr uint8_t kAcceptOffer = 1, kRefuseOffer = 2;
constexpr const char* kFeatureLabels[10] = {"毒", "医", "刀",   "剑",   "拳掌",
                                            "鞭", "棍", "刺术", "暗器", "枪"};

Twb_Button* ViewButton(Tmev_WuGonTrainInfo& window, const char* picture, int32_t top) {
  auto* button = new Twb_Button(&window);
  button->SetBounds(348, top, 48, 20);
  button->Picture = FindKitPicture(picture);
  return button;
}

// An art the apprentice's combat experience allows: tier 0, or above the tier's minimum.
bool ExperienceAllows(double coefficient) {
  const int32_t tier = StrengthTier(coefficient);
  // Experience equal to the tier's minimum does not allow the art, and without a role tier 0 alone
  // passes.
  return tier == 0 || (wb_Role1 && wb_Role1->combatExp > TierCombatExp(tier));
}

// The apprentice's skill slot that holds the art; -1 when none.
int32_t SlotOf(uint16_t art) {
  if (!wb_Role1) return -1;
  // Bounded by both the count and the array, so a count beyond the array reads no slot outside it.
  for (size_t k = 0; k < wb_Role1->skillCount && k < wb_Role1->skills.size(); ++k) {
    if (wb_Role1->skills[k].id == art) return int32_t(k);
  }
  return -1;
}

int32_t BasicNamed(const std::string& name) {
  for (size_t i = 0; i < kBasicArts; ++i) {
    if (name == BasicArtName(i)) return int32_t(i);
  }
  return -1;
}

void ViewText(int32_t x, int32_t y, const std::string& text, int32_t wrap, uint16_t back) {
  DrawKitText(0, x, y, 1, text, 16, wrap, back, 0, 0);
}

}  // namespace

Tmev_WuGonTrainInfo::Tmev_WuGonTrainInfo() {
  SetBounds(25, 52, 750, 408);
  Picture = FindKitPicture("teach01");
  Pictures[0] = FindKitPicture("teach07");
  Pictures[1] = FindKitPicture("teach04");
  LearnBar = AddTeachListBar(*this, 658, 665);
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(685, 43, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [this] { CloseForm(); };
  // Read once, here: ViewingTeachOffer must be set before the window is made. Outside offer mode
  // the two answer buttons stay null.
  OfferMode = CommandForm && CommandForm->ViewingTeachOffer;
  if (OfferMode) {
    AcceptButton = ViewButton(*this, "yes001", 80);
    AcceptButton->OnClick = [this] { Accept(); };
    RefuseButton = ViewButton(*this, "yes002", 120);
    RefuseButton->OnClick = [this] { Refuse(); };
  }
  OfferBar = AddTeachListBar(*this, 329, 337);
}

void Tmev_WuGonTrainInfo::AddLearnable(const std::string& name, uint16_t level) {
  // The array has 31 places; a further art is logged and left out, so LearnableCount does not pass
  // the array.
  if (LearnableCount >= kLearnable) {
    WriteErrorLog("apprentice view: more than 31 learnable arts, " + name + " left out");
    return;
  }
  Learnable[LearnableCount++] = {name, level};
}

void Tmev_WuGonTrainInfo::ShowOffer(const std::string& text) {
  // A candidate who is not found leaves the name and school as they were.
  if (const Twb_Player* player =
          PlayerManager
              ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(Panel().masterCandidate))
              : nullptr) {
    MasterName = CutText(GetPlayerName(*player), kViewNameBytes);
    SchoolName = player->title;
  }
  Introduction = CutText(text, TeachingData::kIntroductionBytes);
  ShowModalForm(this);
  // Rows of an earlier showing stay in the array; the count alone ends the list.
  LearnableCount = 0;
  const TeachingData& data = SkillData().Teaching;
  for (const TeachOffer& offer : data.offers) {
    if (offer.art == 0) break;
    // A self-created art without a strength record counts as the weakest.
    const double x = ArtCoefficient(data, offer.art, kViewPlainUpTo).value_or(0);
    // A held art is listed at the role's level, or left out when experience falls short; the
    // continue keeps it from reappearing below with level 0.
    const int32_t slot = SlotOf(offer.art);
    if (slot >= 0) {
      if (ExperienceAllows(x))
        AddLearnable(SkillData().GetKFName(offer.art), wb_Role1->skills[size_t(slot)].level);
      continue;
    }
    // Basic arts are matched by name and skip the experience test: they are listed with the role's
    // own level in them.
    const int32_t basic = BasicNamed(offer.name);
    if (basic >= 0) {
      AddLearnable(offer.name, RoleBasicLevel(size_t(basic)));
      continue;
    }
    if (ExperienceAllows(x)) AddLearnable(offer.name, 0);
  }
  LearnBar->SetCount(LearnableCount);
}

// ShowOffer sets the count of LearnBar alone, so the caller has to give the number of offered arts
// here.
void Tmev_WuGonTrainInfo::SetOfferCount(int32_t count) {
  OfferBar->SetCount(count);
}

std::string Tmev_WuGonTrainInfo::FormatOfferRow(size_t record) const {
  const TeachOffer& offer = SkillData().Teaching.offers[record];
  return TeachListRow(offer.name, offer.level);
}

std::string Tmev_WuGonTrainInfo::FormatLearnRow(size_t index) const {
  return TeachListRow(Learnable[index].name, Learnable[index].level);
}

void Tmev_WuGonTrainInfo::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPicture(Pictures[1], Left + 55, Top + 65, true);
  DrawKitPicture(Pictures[1], Left + 403, Top + 65, true);
  DrawKitPicture(Pictures[0], Left + 55, Top + 160, true);
  DrawKitPicture(Pictures[0], Left + 383, Top + 160, true);
  const MasterOfferState offer = Reach<ShellPort>().MasterOffer();
  if (OfferMode) {
    ViewText(Left + 69, Top + 48, offer.masterName + "要收你为徒 请点选愿意或不愿意", 320,
             kViewNameBack);
  } else {
    ViewText(Left + 69, Top + 48, MasterName, 240, kViewNameBack);
    ViewText(Left + 165, Top + 48, SchoolName.empty() ? "尚无门派" : SchoolName, 240,
             kViewNameBack);
  }
  ViewText(Left + 66, Top + 75, "门派特色:", 240, kViewTextBack);
  if (!offer.featuresHeld) {
    ViewText(Left + 140, Top + 75, "尚无门派特色", 240, kViewTextBack);
  } else {
    for (int32_t i = 0; i < 10; ++i) {
      // Two columns of five: index 7 goes to x 233 and y 73 + 16 * 2 = 105.
      const int32_t x = i < 5 ? 140 : 233, y = 73 + 16 * (i % 5);
      ViewText(Left + x, Top + y, kFeatureLabels[i] + std::to_string(offer.features[size_t(i)]),
               240, kViewTextBack);
    }
  }
  ViewText(Left + 418, Top + 75, Introduction, 240, kViewTextBack);
  DrawKitText(0, Left + 64, Top + 170, 1, "师父所传授的武功", 20, 150, kViewHeading, 0, 0);
  DrawKitText(0, Left + 260, Top + 170, 1, "传授等级", 20, 80, kViewHeading, 0, 0);
  DrawKitText(0, Left + 393, Top + 170, 1, "目前能学到的武功", 20, 150, kViewHeading, 0, 0);
  DrawKitText(0, Left + 586, Top + 170, 1, "目前等级", 20, 80, kViewHeading, 0, 0);
  for (int32_t r = 0; r < OfferBar->ShownLines; ++r) {
    // Row r shows the entry Position lines further down: at position 4, row 2 is entry 6, drawn
    // 201 + 42 = 243 below the window's top.
    const size_t index = size_t(r + OfferBar->Position);
    if (index >= TeachingData::kOffers) break;
    DrawKitText(0, Left + 64, Top + kViewRowTop + kViewRowStep * r, 1, FormatOfferRow(index), 20,
                256, kViewRowBack, 0, 0);
  }
  for (int32_t r = 0; r < LearnBar->ShownLines; ++r) {
    const size_t index = size_t(r + LearnBar->Position);
    if (index >= LearnableCount) break;
    DrawKitText(0, Left + 393, Top + kViewRowTop + kViewRowStep * r, 1, FormatLearnRow(index), 20,
                256, kViewRowBack, 0, 0);
  }
}

void Tmev_WuGonTrainInfo::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Children come last so that the buttons and bars lie over the background pictures.
  DrawChildren(handler);
}

void Tmev_WuGonTrainInfo::Answer(uint8_t answer) {
  // Set before CloseForm, which would otherwise send a refusal after this answer.
  Answered = true;
  if (auto* sender = MasterSender())
    sender->SendTeachOfferAnswer(Reach<ShellPort>().MasterOffer().masterId, answer);
  CloseForm();
}

void Tmev_WuGonTrainInfo::Accept() {
  Answer(kAcceptOffer);
}

void Tmev_WuGonTrainInfo::Refuse() {
  Answer(kRefuseOffer);
}

void Tmev_WuGonTrainInfo::CloseForm() {
  if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  if (MenuHandler) MenuHandler->RemoveForm(this);
  if (CommandForm) CommandForm->ViewingTeachOffer = false;
  // The refusal below still reads masterId from the shell's offer, so this call has to leave the
  // id in place.
  Reach<ShellPort>().ClearSchoolFeatures();
  if (!Answered) {
    if (auto* sender = MasterSender())
      sender->SendTeachOfferAnswer(Reach<ShellPort>().MasterOffer().masterId, kRefuseOffer);
  }
  // Handed to FreeLater, not destroyed here, because this runs inside the OnClick handlers of the
  // window's own buttons.
  ApprenticeView.FreeLater();
}

Tmev_WuGonTrainInfo& OpenApprenticeView() {
  // An open window is returned as it is, keeping the offer mode it was built with.
  if (!ApprenticeView) {
    ApprenticeView.Create();
    if (MenuHandler) MenuHandler->AddForm(ApprenticeView.get());
  }
  return *ApprenticeView;
}
