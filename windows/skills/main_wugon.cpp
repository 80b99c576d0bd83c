/*
 * Leads the player through creating an art, one window per mode, with CreationWindow holding the
 * current one. The choice of kind opens the choice of category, whose OK asks for a fight against
 * oneself. SelfChallengeWon then goes on to the general window or to inviting a partner. Both the
 * general and the combined window end in StartBuilder, which hands the choices to the light
 * builder. Creation() carries the weapon level and the invited category from one window to the
 * next. Questions and target picks answer later, so they hold a window's serial instead of its
 * pointer.
 */
#include "windows/skills/main_wugon.h"

#include <algorithm>

#include "base/byte_order.h"
#include "base/weapon_class.h"
#include "gfx/simplified_chinese.h"
#include "net/msg_fields.h"
#include "net/requests_role.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/commands/self_challenge.h"
#include "windows/items/picture_button.h"
#include "windows/skills/martial_categories.h"
#include "windows/skills/wugon_pop.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/created_arts.h"
#include "world/role/rules/text_checks.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr uint8_t kWizardInviteRequest = 5, kWizardReferenceChoice = 7, kWizardCancelRequest = 10;
constexpr int32_t kWizardPartnerCursor = 50;
constexpr uint16_t kWizardBlue = 0x001F, kWizardYellow = 0xFFE0, kWizardGrey = 0x8410,
                   kWizardInk = 0x0841;
constexpr int32_t kWizardLineHeight = 20, kWizardNameBytes = 14;

// Raised for each new window, so an answer meant for an earlier window does not match the current
// one.
uint32_t WizardLastSerial = 0;

void WizardNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Without a sender the request is dropped silently.
void WizardSendCreation(uint8_t sub, std::string_view data = {}) {
  if (RoleRequests* sender = RoleSender()) sender->SendMartialCreateCommand(sub, data);
}

void WizardText(int32_t font, int32_t x, int32_t y, const std::string& text, uint16_t colour,
                int32_t width = 300) {
  DrawKitText(font, x, y, 1, text, kWizardLineHeight, width, 0, colour, 0);
}

// The title of each mode and the entries of modes 1 and 2.
struct WizardModeTexts {
  const char* title;
  std::vector<std::string> entries;
};
WizardModeTexts WizardTextsOf(uint8_t mode) {
  switch (mode) {
    case TVorn_MainWugon::kChooseKind:
      return {"选择自创武功分类", {"一般武学", "合体技武学"}};
    case TVorn_MainWugon::kChooseCategory: {
      std::vector<std::string> labels;
      // The labels keep the order of kCreationCategories, because ChooseEntry uses the list index
      // directly in that table.
      for (const CreationCategory& c : kCreationCategories) labels.emplace_back(c.label);
      return {"自创武功种类设定", labels};
    }
    case TVorn_MainWugon::kGeneral:
      return {"自创武功设定", {}};
    default:
      return {"自创合体技武功设定", {}};
  }
}
constexpr const char* kWizardReferenceHeader = "自创参考武功";
constexpr const char* kWizardNameHeader = "自创武功命名";

// The name of a character on the map; empty when he is not there.
std::string WizardManName(int32_t id) {
  const Twb_Man* man = ManManager ? ManManager->GetManById(id) : nullptr;
  return man && man->player ? GetPlayerName(*man->player) : std::string();
}

}  // namespace

// The argument's meaning depends on the mode: the kind for the category choice, the category code
// for the general window, the partner role for the combined one. partnerRole must be set before
// CreateControls, which lays out the combined window by it, and the drop-down must exist before
// its entries are filled.
TVorn_MainWugon::TVorn_MainWugon(uint8_t mode, int32_t argument) : mode(mode) {
  serial = ++WizardLastSerial;
  // Clamped before narrowing; a plain cast would turn 300 into 44.
  partnerRole = uint8_t(std::clamp(argument, 0, 255));
  CreateControls();
  dropDown = std::make_unique<TVorn_WugonPop>(TVorn_WugonPop::kWizard);
  dropDown->SetVisible(false);
  dropDown->OnChoose = [this](int32_t index) { ChooseEntry(index); };
  if (MenuHandler) MenuHandler->AddForm(dropDown.get());
  if (mode == kChooseKind || mode == kChooseCategory)
    dropDown->SetEntries(WizardTextsOf(mode).entries);
  if (mode == kChooseCategory && argument > 0) kindTag = uint8_t(argument);
  if (mode == kGeneral) {
    category = uint8_t(std::clamp(argument, 0, 255));
    FillReferences(category);
  }
  if (mode == kCombined) FillReferences(Creation().invitation);
}

TVorn_MainWugon::~TVorn_MainWugon() {
  ReleaseDropDown();
}

// The manager holds a bare pointer to the drop-down, so it must let go before the window frees it.
// After CloseForm the destructor runs this a second time, so it has to bear repeating.
void TVorn_MainWugon::ReleaseDropDown() {
  if (!MenuHandler || !dropDown) return;
  if (MenuHandler->DropDown == dropDown.get()) MenuHandler->SetDropDown(nullptr);
  MenuHandler->RemoveForm(dropDown.get());
}

void TVorn_MainWugon::CreateControls() {
  const auto dropButton = [this](int32_t x, int32_t y) {
    MakePictureButton(this, FindKitPicture("ivt005"), x, y, 17, 20, [this] { OpenDropDown(); });
  };
  const auto editor = [this](int32_t x, int32_t y) {
    nameEditor = new Twb_Editor(this);
    nameEditor->SetBounds(x, y, 150, 32);
    nameEditor->SetFontColor(kWizardYellow);
    nameEditor->SetMaxLength(kWizardNameBytes);
  };
  const auto closeButton = [this](int32_t x, int32_t y) {
    auto* close = new Twb_CloseButton(this);
    close->SetBounds(x, y, 16, 16);
    close->OnClick = [this] { CloseForm(); };
  };
  const char* createPicture = IsSimplifiedChinese(0) ? "cwugon12" : "cwugon11";
  switch (mode) {
    case kChooseKind:
    case kChooseCategory:
      SetBounds(280, 130, 274, 184);
      Picture = FindKitPicture("cwugon1");
      dropButton(213, 86);
      MakePictureButton(this, FindKitPicture("yes001"), 67, 135, 48, 20, [this] { OKClicked(); });
      MakePictureButton(this, FindKitPicture("yes002"), 157, 135, 48, 20, [this] { CloseForm(); });
      return;
    case kGeneral: {
      SetBounds(280, 110, 295, 326);
      Picture = FindKitPicture("cwugon2");
      editor(55, 201);
      dropButton(223, 127);
      MakePictureButton(this, FindKitPicture(createPicture), 102, 259, 90, 25,
                        [this] { CreateClicked(); });
      closeButton(264, 15);
      return;
    }
    default:
      SetBounds(190, 90, 520, 361);
      Picture = FindKitPicture("cwugon3");
      // The invited partner gets just OK and the list button. Without an editor, nameEditor has to
      // be tested before use elsewhere.
      if (partnerRole != kInviting) {
        MakePictureButton(this, FindKitPicture("yes001"), 357, 275, 48, 20,
                          [this] { OKClicked(); });
        dropButton(457, 164);
        return;
      }
      editor(48, 232);
      dropButton(213, 164);
      MakePictureButton(this, FindKitPicture("yes001"), 113, 275, 48, 20, [this] { OKClicked(); });
      MakePictureButton(this, FindKitPicture(createPicture), 92, 305, 90, 25,
                        [this] { CreateClicked(); });
      closeButton(488, 17);
      return;
  }
}

// Names and levels are listed in the order of references, so a list index also finds the art in
// ChooseEntry.
void TVorn_MainWugon::FillReferences(uint8_t code) {
  references = ReferenceArtsOf(code);
  std::vector<std::string> names;
  std::vector<uint16_t> levels;
  for (const ReferenceArt& art : references) {
    names.push_back(art.name);
    levels.push_back(art.level);
  }
  dropDown->SetEntries(std::move(names), std::move(levels));
}

void TVorn_MainWugon::ShowModal(std::string_view payload) {
  // The payload holds two little-endian numbers of 4 bytes, the inviting id and then the invited
  // one. A shorter payload leaves ids and names as they were.
  if (mode == kCombined && payload.size() >= 8) {
    invitingId = LoadLeI32(payload.data());
    invitedId = LoadLeI32(payload.data() + 4);
    invitingName = WizardManName(invitingId);
    invitedName = WizardManName(invitedId);
  }
  ShowModalForm(this);
}

// The window is hidden but kept, since chosenValue, kindTag and serial are still needed when the
// answer comes. The modal place is given up only if this window holds it.
void TVorn_MainWugon::Hide() {
  ShowWindow(this, false);
  if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
}

void TVorn_MainWugon::OpenDropDown() {
  // A confirmed reference has already been sent to the server, so it can no longer be changed.
  if (mode == kCombined && confirmed) return;
  struct Place {
    int32_t x, y;
  };
  // The first test relies on the two choosing modes having the lowest numbers.
  const Place place = mode <= kChooseCategory ? Place{44, 105}
                      : mode == kGeneral      ? Place{55, 145}
                      : Inviting()            ? Place{45, 184}
                                              : Place{289, 184};
  dropDown->PopupAt(Left + place.x, Top + place.y);
}

void TVorn_MainWugon::ChooseEntry(int32_t index) {
  if (index < 0) return;
  if (mode == kChooseKind) {
    if (index > 1) return;
    chosenValue = uint8_t(index);
    chosenText = WizardTextsOf(mode).entries[size_t(index)];
    return;
  }
  if (mode == kChooseCategory) {
    if (size_t(index) >= kCreationCategories.size()) return;
    // Cleared before the check, so a refused category leaves no text and OKClicked does nothing.
    chosenText.clear();
    chosenValue = kCreationCategories[size_t(index)].code;
    const std::string refusal = CategoryRefusal(size_t(index), Creation().setNumber);
    if (!refusal.empty()) return WizardNotice(refusal);
    Creation().weaponLevel = wb_Role1->basicSkills[chosenValue].level;
    chosenText = kCreationCategories[size_t(index)].label;
    return;
  }
  if (size_t(index) >= references.size()) return;
  const ReferenceArt& art = references[size_t(index)];
  // The general window turns away a low reference and keeps the earlier choice; the combined one
  // takes a reference of lower level too.
  if (mode == kGeneral && art.level < kReferenceLevel)
    return WizardNotice("参考武学等级必须60级以上");
  chosenText = art.name;
  referenceId = art.id;
  referenceLevel = art.level;
  FocusEditor();
}

// An empty chosenText means nothing valid is chosen, in whichever mode.
void TVorn_MainWugon::OKClicked() {
  if (chosenText.empty()) return;
  switch (mode) {
    case kChooseKind: {
      // Entry 0 becomes kind 1 and entry 1 kind 2, which the next window keeps as kindTag. It is
      // worked out before CloseForm, as the members must not be read once the window is dropped.
      const int32_t kind = chosenValue + 1;
      CloseForm();
      return OpenCreationWindow(kChooseCategory, kind);
    }
    case kChooseCategory: {
      // Checked before the fight is offered, so nobody fights for a category without a usable
      // reference.
      if (ReferenceArtsOf(chosenValue, kReferenceLevel).empty()) {
        WizardNotice("身上没有符合此种类的武功或等级不足60级");
        return CloseForm();
      }
      Hide();
      if (!OKCancelForm) return;
      // The category code travels with the question and comes back as the second argument of the
      // answer.
      OKCancelForm->Ask(chosenValue, "自创武功前，必须自我挑战成功，你现在是否愿意接受跟自己战斗？",
                        [id = serial](bool yes, int32_t kind) {
                          if (CreationWindowIs(id)) SelfChallengeAnswered(yes, kind);
                        });
      return;
    }
    case kCombined: {
      // The inviting side names the art, so only there must the name be filled in, valid and not
      // yet taken.
      if (Inviting()) {
        const std::string name = NormalisedName();
        if (name.empty()) return;
        if (IsBadArtName(name)) {
          WizardNotice("请正确输入武功名称");
          return FocusEditor();
        }
        if (SkillData().NameExists(name)) return;
      }
      // Once confirmed, a further OK must not send the choice a second time.
      if (confirmed || !OKCancelForm) return;
      OKCancelForm->Ask(0, "确定选择参考「" + chosenText + "」武功？",
                        [id = serial](bool yes, int32_t) {
                          if (CreationWindowIs(id)) CreationWindow->ReferenceConfirmed(yes);
                        });
      return;
    }
    default:
      return;
  }
}

// Each side sends the other's id with its own reference; the inviting side adds the name last,
// where its length may vary. After a no, confirmed stays false and the reference can be chosen
// again. The window comes back in both cases.
void TVorn_MainWugon::ReferenceConfirmed(bool yes) {
  if (yes) {
    if (Inviting()) {
      const std::string name = nameEditor ? nameEditor->RawText : std::string();
      WizardSendCreation(kWizardReferenceChoice,
                         MsgPackInt(invitedId) + MsgPackWord(referenceId) + name);
      combinedName = name;
    } else {
      WizardSendCreation(kWizardReferenceChoice, MsgPackInt(invitingId) + MsgPackWord(referenceId));
    }
    confirmed = true;
  }
  ShowModalForm(this);
}

// An empty name keeps the one already shown.
void TVorn_MainWugon::SetPartnerChoice(uint16_t reference, const std::string& name) {
  partnerReferenceId = reference;
  partnerReferenceName = SkillData().GetKFName(reference);
  if (!name.empty()) combinedName = name;
}

void TVorn_MainWugon::CreateClicked() {
  if (mode == kCombined) {
    // The inviting side alone starts the builder, after its own confirmation and the partner's; an
    // empty partnerReferenceName means the partner's choice has not arrived.
    if (!Inviting() || !confirmed) return;
    if (partnerReferenceName.empty()) return WizardNotice("对方尚未确认");
    return StartBuilder(kCombinedArt, Creation().invitation, partnerReferenceId);
  }
  if (mode != kGeneral || !nameEditor) return;
  // This test sees the text as typed; the tests below work on the normalised name, which replaces
  // it in the editor.
  if (Reach<ShellPort>().HasDirtyWord(nameEditor->RawText)) {
    if (MessageForm) MessageForm->ShowMessage("请输入正确名称");
    return;
  }
  const std::string name = NormalisedName();
  if (referenceId == 0) return;
  if (name.empty() || IsBadArtName(name)) {
    WizardNotice("请正确输入武功名称");
    return FocusEditor();
  }
  if (SkillData().NameExists(name)) {
    WizardNotice("武功名称已经有人命名");
    nameEditor->Clear();
    return FocusEditor();
  }
  StartBuilder(kGeneralArt, category, 0);
}

void TVorn_MainWugon::StartBuilder(uint8_t kind, uint8_t code, uint16_t partnerReference) {
  LightBuildStart start;
  start.referenceId = referenceId;
  start.referenceLevel = referenceLevel;
  start.weaponLevel = Creation().weaponLevel;
  start.name = nameEditor ? nameEditor->RawText : std::string();
  start.category = code;
  start.kind = kind;
  start.partnerReferenceId = partnerReference;
  Reach<SkillsPort>().BeginLightBuilding(start);
  // Set before CloseForm, which would otherwise tell the server that the creation is cancelled.
  finished = true;
  CloseForm();
}

void TVorn_MainWugon::SelfChallengeWon() {
  if (kindTag == kGeneralArt) {
    // Copied first, because CloseForm drops the window that holds it.
    const uint8_t code = chosenValue;
    CloseForm();
    return OpenCreationWindow(kGeneral, code);
  }
  Hide();
  // Kept outside the window: PartnerPicked compares the partner's weapon with it, and the combined
  // window fills its references from it.
  Creation().invitation = chosenValue;
  AskInvitation();
}

void TVorn_MainWugon::AskInvitation() {
  if (!OKCancelForm) return;
  OKCancelForm->Ask(0, "请邀请合体技对象", [id = serial](bool yes, int32_t) {
    if (CreationWindowIs(id)) CreationWindow->InviteAnswered(yes);
  });
}

void TVorn_MainWugon::InviteAnswered(bool yes) {
  if (!yes) {
    Creation().invitation = 0;
    // Sent here because CloseForm sends the cancel just for the general window and the inviting
    // side.
    WizardSendCreation(kWizardCancelRequest);
    return CloseForm();
  }
  if (!Cursor) return;
  Cursor->LoadScreenSlot(kWizardPartnerCursor, "cursor\\cur24_02.ani");
  Cursor->SetCursorKind(kWizardPartnerCursor);
  // The pick may end after the window has gone; then the cursor is still released, so that it does
  // not stay in picking mode.
  Cursor->BeginTargetPick([id = serial](int32_t, TShiftState) {
    if (CreationWindowIs(id)) {
      CreationWindow->PartnerPicked();
    } else if (Cursor) {
      Cursor->CancelCarry();
    }
  });
}

// Ends the pick first, then looks at what lies under the mouse. Nobody known there, a grouped man
// or one with the wrong weapon leads back to the question, so the player can try again.
void TVorn_MainWugon::PartnerPicked() {
  if (Cursor) Cursor->CancelCarry();
  const PickedObject picked = PickedUnderMouse();
  const Twb_Man* man = picked.man();
  if (!man || !ManManager || ManManager->GetIndexById(man->Id()) < 0) return AskInvitation();
  if (man->IsOwnMan()) return;
  if (man->groupId != 0) {
    WizardNotice("组队状态不能邀请");
    return AskInvitation();
  }
  const uint8_t code = Creation().invitation;
  // The partner has to wield a weapon of the very category chosen for the joint art.
  if (CategoryOfWeaponClass(WeaponClassOf(man->WornItemAt(Twb_Role::kWeaponSlot))) != code) {
    WizardNotice("对方装备武器不符");
    return AskInvitation();
  }
  // The request is the partner's id followed by the category code as one byte.
  WizardSendCreation(kWizardInviteRequest, MsgPackInt(man->Id()) + char(code));
  WizardNotice("讯息已送出，等待对方回应");
  Creation().invitePartner = 1;
  if (wb_Role1) wb_Role1->creationPending = 1;
}

// The result is written back into the editor, since ReferenceConfirmed and StartBuilder later read
// RawText and so send the name that was checked.
std::string TVorn_MainWugon::NormalisedName() {
  if (!nameEditor) return {};
  nameEditor->SetText(NormaliseGbText(nameEditor->RawText));
  return nameEditor->RawText;
}

void TVorn_MainWugon::FocusEditor() {
  if (nameEditor && MenuHandler) MenuHandler->SetFocus(nameEditor);
}

void TVorn_MainWugon::CloseForm() {
  // The server hears of a cancel unless the work was handed to the builder or the window is being
  // replaced.
  if (!finished && (mode == kGeneral || Inviting())) WizardSendCreation(kWizardCancelRequest);
  // The drop-down leaves the manager now: no press may reach a closed window.
  ReleaseDropDown();
  // Last step, and done only if the global still holds this window, so a newer one is not dropped
  // in its place.
  if (CreationWindow.get() == this) DropForm(CreationWindow);
}

void TVorn_MainWugon::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  const WizardModeTexts texts = WizardTextsOf(mode);
  const int32_t x = Left, y = Top;
  if (mode <= kChooseCategory) {
    DrawKitPicture(FindKitPicture("cwugon26"), x + 37, y + 80, true);
    WizardText(0, x + 72, y + 40, texts.title, kWizardBlue);
    WizardText(0, x + 47, y + 89, chosenText, kWizardYellow);
    return;
  }
  if (mode == kGeneral) {
    DrawKitPicture(FindKitPicture("cwugon26"), x + 48, y + 121, true);
    DrawKitPicture(FindKitPicture("cwugon26"), x + 48, y + 200, true);
    WizardText(2, x + 72, y + 50, texts.title, kWizardBlue);
    WizardText(0, x + 96, y + 100, kWizardReferenceHeader, kWizardBlue);
    WizardText(0, x + 96, y + 180, kWizardNameHeader, kWizardBlue);
    WizardText(0, x + 58, y + 130, chosenText, kWizardYellow);
    return;
  }
  WizardText(2, x + 150, y + 35, texts.title, kWizardBlue);
  const auto centred = [&](const std::string& name, int32_t from) {
    // Counts 8 pixels a byte: a name of 8 bytes is 64 wide and starts 32 pixels into its field of
    // 128.
    const int32_t width = int32_t(name.size()) * 8;
    WizardText(0, x + from + (128 - width) / 2, y + 102, name, kWizardInk);
  };
  centred(invitingName, 72);
  centred(invitedName, 316);
  // The inviting side has the left half and the invited one the right. One's own half has blue
  // headings, the other's grey ones.
  const bool own = Inviting();
  WizardText(0, x + 88, y + 138, kWizardReferenceHeader, own ? kWizardBlue : kWizardGrey);
  WizardText(0, x + 88, y + 212, kWizardNameHeader, own ? kWizardBlue : kWizardGrey);
  WizardText(0, x + 333, y + 138, kWizardReferenceHeader, own ? kWizardGrey : kWizardBlue);
  WizardText(0, x + 333, y + 212, kWizardNameHeader, own ? kWizardGrey : kWizardBlue);
  WizardText(0, x + (own ? 48 : 293), y + 167, chosenText, kWizardYellow);
  WizardText(0, x + (own ? 293 : 48), y + 167, partnerReferenceName, kWizardYellow);
  const int32_t box = FindKitPicture("cwugon26"), ok = FindKitPicture("cwugon25"),
                create = FindKitPicture("cwugon16");
  if (own) {
    DrawKitPicture(box, x + 38, y + 158, true);
    DrawKitPicture(box, x + 38, y + 232, true);
    // The partner's buttons are plain pictures here; no control lies under them.
    DrawKitPicture(ok, x + 357, y + 275, true);
    DrawKitPicture(create, x + 336, y + 305, true);
    WizardText(0, x + 295, y + 241, combinedName, kWizardYellow);
    return;
  }
  DrawKitPicture(box, x + 282, y + 158, true);
  DrawKitPicture(ok, x + 113, y + 275, true);
  DrawKitPicture(create, x + 92, y + 305, true);
  DrawKitPicture(create, x + 336, y + 305, true);
  WizardText(0, x + 48, y + 241, combinedName, kWizardYellow);
  // The invited side has no editor, so the name is painted in both halves; above, the editor shows
  // it on the left.
  WizardText(0, x + 295, y + 241, combinedName, kWizardYellow);
}

void TVorn_MainWugon::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  DrawChildren(handler);
}

void OpenCreationWindow(uint8_t mode, int32_t argument) {
  if (CreationWindow) {
    // The old window is marked finished and dropped without CloseForm, so no cancel goes out for a
    // creation that continues in the new one. Its destructor takes the drop-down out of the
    // manager.
    CreationWindow->finished = true;
    DropForm(CreationWindow);
  }
  TVorn_MainWugon& window = CreationWindow.Create(mode, argument);
  if (MenuHandler) MenuHandler->AddForm(&window);
  window.ShowModal();
}

// False as well when no window is open, so callers may use CreationWindow right after a true
// answer.
bool CreationWindowIs(uint32_t serial) {
  return CreationWindow && CreationWindow->serial == serial;
}
