/*
 * Feeds the dialogue window and walks it from opening to close. Setters fill the title, portrait,
 * lines and answers; a show method then sets the line count, asks for a new layout and takes
 * modality. Draw carries out that layout before it paints, the page buttons call Next, and a press
 * on an answer goes to MouseDown; both routes end in Close. AnswersShown, raised by SetAnswer, is
 * what turns the window into a question.
 */
#include "features/events/talk_form.h"

#include <algorithm>
#include <utility>

#include "base/byte_order.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "world/men/managers/npc.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kTalkLeft = 100, kTalkTop = 100, kTalkWidth = 591, kTalkHeight = 339;
constexpr int32_t kAnswerLeft = 205, kAnswerRight = 520, kFirstAnswerTop = 230;
constexpr int32_t kAnswerRowHeight = 15, kAnswerRowBytes = 40, kAnswerGap = 2;
constexpr uint16_t kAnswerColour = 0xFFFF;

std::string CutLine(const std::string& text) {
  return text.substr(0, std::min(text.size(), Twb_TalkForm::kLineBytes));
}

int32_t PortraitPicture(uint16_t pictureNumber) {
  return pictureNumber == 0 ? Twb_TalkForm::kDrawFigure
                            : FindKitPicture("s" + std::to_string(pictureNumber));
}

Twb_Button* MakePageButton(Twb_TalkForm* window, int32_t top) {
  auto* button = new Twb_Button(window);
  button->SetBounds(490, top, 20, 36);
  button->Picture = FindKitPicture("arr202");
  button->OnClick = [window] { window->Next(); };
  return button;
}

}  // namespace

Twb_TalkForm::Twb_TalkForm() {
  Picture = FindKitPicture("tlk002");
  SetBounds(kTalkLeft, kTalkTop, kTalkWidth, kTalkHeight);
  UpperButton = MakePageButton(this, 190);
  LowerButton = MakePageButton(this, 300);
  for (int32_t i = 0; i < kMaxAnswers; ++i) {
    // Default rows 17 apart, until SetAnswer measures real ones. Row 0 also places the own role's
    // lines, so it is needed when there are no answers.
    AnswerRects[size_t(i)] = Rect{205, 228 + 17 * i, 400, 245 + 17 * i};
    AnswerColours[size_t(i)] = kAnswerColour;
  }
}

void Twb_TalkForm::Clear() {
  for (std::string& answer : Answers) answer.clear();
  Title.clear();
  // Only the lines in use are emptied, so LineCount has to be reset after the loop.
  for (int32_t i = 0; i < LineCount; ++i) Lines[size_t(i)].clear();
  LineCount = 0;
  AnswersShown = false;
}

void Twb_TalkForm::SetTitle(const std::string& text) {
  Title = text;
}

int32_t Twb_TalkForm::NameX(size_t bytes) const {
  // 17 / 5 is the 3.4 pixels a byte in whole numbers: 10 bytes shift the start by 34, to Left +
  // 68.
  return Left + 102 - int32_t(bytes * 17 / 5);
}

void Twb_TalkForm::SetNpc(const Twb_NPC* npc, bool objectGiven) {
  ShownNpc = npc ? npc->NpcNo : 0;
  if (npc) {
    Portrait = PortraitPicture(LoadLe16(npc->TableFields.data()));
    FigureLook = npc->Picture;
  } else if (objectGiven) {
    Portrait = FigureLook = kOwnPortrait;
  } else {
    Portrait = FigureLook = kDrawFigure;
  }
}

void Twb_TalkForm::SetNpcById(uint16_t npcId) {
  ShownNpc = npcId;
  const uint16_t index = NpcTable ? NpcTable->FindNpcRecord(npcId) : 0;
  if (!NpcTable || !NpcTable->Holds(index)) {
    Portrait = FigureLook = kDrawFigure;
    return;
  }
  const NpcRecord& record = NpcTable->Record(index);
  Portrait = PortraitPicture(record.Portrait());
  FigureLook = record.Picture();
}

void Twb_TalkForm::SetNpcFromRecord(uint16_t npcId) {
  SetNpcById(npcId);
  const uint16_t index = NpcTable ? NpcTable->FindNpcRecord(npcId) : 0;
  Title = NpcTable && NpcTable->Holds(index) ? NpcTable->Record(index).Name() : std::string();
}

void Twb_TalkForm::SetText(const std::string& text) {
  Lines[0] = CutLine(text);
}

void Twb_TalkForm::SetAnswer(int32_t index, const std::string& text) {
  if (index < 0 || index >= kMaxAnswers) return;
  Answers[size_t(index)] = text;
  // Rounds up to whole rows of 40 bytes: 41 bytes take 2 rows, so answer 0 reaches from 230 to 260
  // and answer 1 starts at 262. Each top hangs on the answer before, so answers must be set in
  // rising order; an empty one has no height and cannot be hit.
  const int32_t rows = (int32_t(text.size()) + kAnswerRowBytes - 1) / kAnswerRowBytes;
  const int32_t top =
      index == 0 ? kFirstAnswerTop : AnswerRects[size_t(index - 1)].bottom + kAnswerGap;
  AnswerRects[size_t(index)] = Rect{kAnswerLeft, top, kAnswerRight, top + rows * kAnswerRowHeight};
  AnswerCount = index + 1;
  AnswersShown = true;
}

void Twb_TalkForm::SetAnswers(const std::vector<std::string>& texts) {
  const int32_t n = std::min(int32_t(texts.size()), kMaxAnswers);
  for (int32_t i = 0; i < n; ++i) SetAnswer(i, texts[size_t(i)]);
}

void Twb_TalkForm::StoreLines(const std::vector<std::string>& texts) {
  LineCount = std::min(int32_t(texts.size()), kMaxLines);
  for (int32_t i = 0; i < LineCount; ++i) Lines[size_t(i)] = CutLine(texts[size_t(i)]);
  Current = 0;
  Relayout = true;
}

void Twb_TalkForm::ShowModal() {
  if (!MenuHandler) return;
  MenuHandler->ShowLater(this);
  MenuHandler->SetModal(1, this);
}

void Twb_TalkForm::ShowSpeech(const std::vector<std::string>& texts) {
  SpeakerMode = false;
  Speakers.clear();
  StoreLines(texts);
  EffectShow = true;
  ShowModal();
}

void Twb_TalkForm::ShowDialogue(const std::vector<uint16_t>& speakers,
                                const std::vector<std::string>& texts) {
  SpeakerMode = true;
  StoreLines(texts);
  Speakers = speakers;
  // StoreLines has just set LineCount, and the speakers must match it one to one: a line without a
  // speaker falls to the own role, surplus speakers go.
  Speakers.resize(size_t(LineCount), 0);
  SetNpcFromRecord(Speakers.empty() ? 0 : Speakers[0]);
  EffectShow = true;
  ShowModal();
}

void Twb_TalkForm::ShowWithCallback(std::function<void(int32_t)> callback, bool effectShow) {
  LineCount = 1;
  Current = 0;
  Relayout = true;
  Callback = std::move(callback);
  EffectShow = effectShow;
  if (!MenuHandler) return;
  MenuHandler->SetModal(1, this);
  MenuHandler->SetFocus(this);
}

bool Twb_TalkForm::NpcLine() const {
  if (SpeakerMode) return Current >= 0 && size_t(Current) < Speakers.size() && Speakers[size_t(Current)] != 0;
  return AnswersShown || Current % 2 == 1;
}

void Twb_TalkForm::PlaceButtons() {
  if (AnswersOpen()) {
    UpperButton->SetVisible(false);
    LowerButton->SetVisible(false);
    return;
  }
  const bool npc = SpeakerMode ? NpcLine() : Current % 2 == 1;
  UpperButton->SetVisible(npc);
  LowerButton->SetVisible(!npc);
}

void Twb_TalkForm::LayOut() {
  Relayout = false;
  Current = 0;
  while (Current < LineCount - 1 && Lines[size_t(Current)].empty()) ++Current;
  PlaceButtons();
}

void Twb_TalkForm::Next() {
  if (OnLastLine()) {
    Close();
    return;
  }
  ++Current;
  while (Current < LineCount && Lines[size_t(Current)].empty()) ++Current;
  if (Current >= LineCount) {
    Close();
    return;
  }
  if (SpeakerMode && NpcLine()) SetNpcFromRecord(Speakers[size_t(Current)]);
  PlaceButtons();
}

void Twb_TalkForm::Close() {
  SpeakerMode = false;
  AnswersShown = false;
  AnswerCount = 0;
  if (MenuHandler) {
    MenuHandler->HideLater(this);
    // Another window may have taken modality meanwhile; only this window's own is given back.
    if (MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  }
  if (Rusk_Event) Rusk_Event->Talking = false;
  // The flag is cleared before the call, so a show started from inside it would keep its own flag
  // and no effect is finished twice.
  if (std::exchange(EffectShow, false)) FinishSceneEffect();
}

Rect Twb_TalkForm::AnswerRect(int32_t index) const {
  const Rect& r = AnswerRects[size_t(index)];
  return Rect{Left + r.left, Top + r.top, Left + r.right, Top + r.bottom};
}

int32_t Twb_TalkForm::AnswerAt(int32_t x, int32_t y) const {
  for (int32_t i = std::min(AnswerCount, kMaxAnswers) - 1; i >= 0; --i) {
    const Rect r = AnswerRect(i);
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return i;
  }
  return -1;
}

void Twb_TalkForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!AnswersShown) return;
  Chosen = AnswerAt(x, y);
  if (Chosen < 0) return;
  // The callback is taken out first, so a choice calls it once; modality is released before it
  // runs, so that a window it opens can be modal.
  std::function<void(int32_t)> callback = std::exchange(Callback, nullptr);
  if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  if (callback) callback(Chosen);
  Close();
}
