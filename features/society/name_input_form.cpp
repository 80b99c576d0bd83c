/*
 * Asks one question at a time in a shared modal window: AskText stores the prompt, the list mode
 * and the continuation, then OK or Cancel ends the modal state and calls the continuation with the
 * answer. The drop-down list is made on its first opening and filled afresh on each opening. A
 * chosen line returns through TakeListLine, which keeps the unconverted form in ListText for Ok to
 * hand over. The two free functions at the end use the window to ask for an organisation merge.
 */
#include "features/society/name_input_form.h"

#include <utility>
#include <vector>

#include "base/gb_big5.h"
#include "features/society/air_light_list.h"
#include "features/society/forget_window.h"
#include "gfx/simplified_chinese.h"
#include "net/requests_org.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "windows/chat/contact_files.h"
#include "world/men/managers/org_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kListLines = 16;
constexpr char kInView[] = "[上线中]";

Twb_ModalButton* MakeAnswerButton(Twb_GrBasic* parent, int32_t left, const char* picture,
                                  TNotifyEvent click) {
  auto* button = new Twb_ModalButton(parent);
  button->SetBounds(left, 149, 48, 20);
  button->FontColor = 0xFFE0;
  button->Picture = FindKitPicture(picture);
  button->OnClick = std::move(click);
  return button;
}

}  // namespace

Tvwo_TextInputForm::Tvwo_TextInputForm() {
  Twb_GrBasic::SetBounds(300, 200, 194, 195);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = FindKitPicture("add001");

  Editor = new Twb_Editor(this);
  Editor->TextColor = Editor->FontColor = 0xFFE0;
  Editor->CaretPicture = FindKitPicture("crt007");
  Editor->Picture = FindKitPicture("yes003");
  Editor->SetBounds(20, 107, 140, 32);
  Editor->SetMaxLength(16);
  // Enter goes through the OK button, the same path as a press. The button is looked up when the
  // key comes, so it may be made after this line.
  Editor->OnEnter = [this] { OkButton->MouseDown(0, 0, 0); };

  OkButton = MakeAnswerButton(this, 30, "yes001", [this] { Ok(); });
  CancelButton = MakeAnswerButton(this, 112, "yes002", [this] { Cancel(); });

  DropDownButton = new Twb_Button(this);
  DropDownButton->SetBounds(161, 114, 16, 20);
  DropDownButton->Picture = FindKitPicture("lvr006");
  DropDownButton->OnClick = [this] { DropDown(); };
}

Tvwo_TextInputForm::~Tvwo_TextInputForm() {
  ForgetWindow(this);
}

void Tvwo_TextInputForm::AskText(const std::string& prompt, NameListMode mode,
                                 TFlagTextEvent continuation) {
  ListOpen = false;
  // The list exists only after the first DropDown; one left by an earlier question is wound back
  // to its first line.
  if (List) {
    List->ChosenLine = 0;
    List->TopLine = 0;
    List->PlaceThumb();
  }
  Editor->SetLineMode(0);
  Editor->SetNumbersOnly(0);
  Editor->Clear();
  if (MenuHandler) {
    MenuHandler->CancelHide(this);
    MenuHandler->SetFocus(Editor);
    MenuHandler->SetModal(1, this);
  }
  SetVisible(true);
  Continuation = std::move(continuation);
  Prompt = prompt;
  const int32_t bytes = int32_t(prompt.size());
  // Centres a short prompt at eight pixels a byte, so four for each byte missing: 12 bytes start
  // at 18 + 4 * 8 = 50, while 20 or more start at 18.
  PromptLeft = bytes < PromptLineBytes ? 18 + 4 * (PromptLineBytes - bytes) : 18;
  OkButton->State = 0;
  const bool withList = mode != NameListMode::kNone;
  // At 12 the 140-pixel editor ends at 152 and leaves a gap before the drop-down button at 161.
  Editor->SetLeft(withList ? 12 : 20);
  DropDownButton->Visible = withList;
  ListMode = mode;
}

void Tvwo_TextInputForm::Ok() {
  // Modal ends before the continuation runs; done afterwards, it would undo the modal state of a
  // new question the continuation asks.
  if (MenuHandler) MenuHandler->SetModal(0, this);
  std::string result = Editor->RawText;
  // A line kept by TakeListLine replaces the editor's converted text, and the exchange empties it
  // so that the next OK does not send it again.
  if (IsSimplifiedChinese(0) && !ListText.empty()) result = std::exchange(ListText, {});
  // A copy is called because the continuation may itself call AskText, which overwrites
  // Continuation while the call is still running.
  const TFlagTextEvent continuation = Continuation;
  if (continuation) continuation(1, result);
  HideListLater();
}

// Keeps the order of Ok for the same reasons. Continuations must test the flag and not the text,
// since OK on an empty editor can also give an empty string.
void Tvwo_TextInputForm::Cancel() {
  if (MenuHandler) MenuHandler->SetModal(0, this);
  const TFlagTextEvent continuation = Continuation;
  if (continuation) continuation(0, std::string());
  HideListLater();
}

// Leaves ListOpen alone: DropDown and TakeListLine clear it themselves, and after OK or Cancel the
// next AskText does.
void Tvwo_TextInputForm::HideListLater() {
  if (List) List->HideList();
}

void Tvwo_TextInputForm::DropDown() {
  ListOpen = !ListOpen;
  if (!ListOpen) return HideListLater();
  if (!List) {
    List = std::make_unique<Tvwo_AirLightList>("add007");
    if (MenuHandler) MenuHandler->AddForm(List.get());
  }
  // Placed from the window's present position on each opening: with the window at 300, 200 the
  // list stands at 500, 100.
  List->SetLeft(Left + 200);
  List->SetTop(Top - 100);
  List->VisibleLines = kListLines;
  List->Lines.clear();
  List->SecondColumn.clear();
  if (ListMode == NameListMode::kOrganisations) {
    FillOrganisations();
  } else {
    FillFriends();
  }
  List->ShowList(ListPurpose::kName);
}

void Tvwo_TextInputForm::FillOrganisations() {
  List->Lines = Reach<MenPort>().OrganisationNames();
  // One empty string per name keeps the two columns equally long even while the second is switched
  // off.
  List->SecondColumn.assign(List->Lines.size(), std::string());
  List->SecondColumnOn = false;
}

// The friend file's reader leaves out the staff and the names that do not fit; a friend the
// client knows is in view. The file is read as it stands (the reader takes the older text form
// itself): a hidden contact window loaded here would take the keyboard from the editor and,
// while it exists, make the server's refused-mail list be ignored.
void Tvwo_TextInputForm::FillFriends() {
  const FriendFile file = ReadFriends(Reach<MenPort>().OwnMan().id, ContactReader::Window);
  for (const FriendContact& entry : file.entries) {
    KitPlayer player;
    const bool inView = Reach<MenPort>().FindPlayerByName(entry.name, player);
    List->Lines.push_back(entry.name);
    List->SecondColumn.push_back(inView ? std::string(kInView) : std::string());
  }
  // A partly read file still offers the friends that were read; the notice only tells the player
  // that some may be absent.
  if (!file.complete) Reach<ChatPort>().AddNotice("读档不完整", 0);
  List->SecondColumnOn = true;
}

void Tvwo_TextInputForm::TakeListLine(const std::string& line) {
  // Dropped first, so that a line from an earlier choice cannot outlive this one when no
  // conversion is on.
  ListText.clear();
  if (IsSimplifiedChinese(0)) {
    Editor->SetText(Big5ToGBText(line));
    ListText = line;
  } else {
    Editor->SetText(line);
  }
  ListOpen = false;
  HideListLater();
}

void Tvwo_TextInputForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  // Only the glyphs: the near-black prompt stands on the light picture, not on cells of the
  // black back colour.
  DrawKitText(0, Left + PromptLeft, Top + 24, 1, Prompt, 18, 8 * PromptLineBytes, PromptBackColor,
              PromptColor, 0);
}

// The continuation of AskOrgMerge: a cancel ends silently, the own name gets a notice, and without
// a sender nothing goes out.
void ConfirmMergeOrg(uint8_t flag, const std::string& name) {
  if (flag == 0) return;
  if (name == OwnOrganisationName())
    return Reach<ChatPort>().AddNotice("你耍我呀,自己的组织怎么合并?!", 0);
  if (OrgRequests* sender = OrgSender()) sender->SendOrgMerge(4, 0, name);
}

void AskOrgMerge() {
  if (FriendInputForm) {
    FriendInputForm->AskText("请输入欲合并组织的名称(可点选下拉按钮看组织清单)",
                             NameListMode::kOrganisations, ConfirmMergeOrg);
  }
}
