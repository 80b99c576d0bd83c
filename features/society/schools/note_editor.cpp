/*
 * Runs one edit at a time: LoadText stores the continuation and fills the memo, then shows the
 * window, moves the focus to the memo and makes the editor modal. The buttons lead to Save and
 * Cancel, which report through that same continuation, with the text or with false and an empty
 * string.
 */
#include "features/society/schools/note_editor.h"

#include <utility>

#include "features/society/org_rule_editor.h"
#include "ui/kit_draw.h"
#include "ui/vorn_memo.h"
#include "ui/wb_button.h"

namespace {

// A note's lines are cut while 31 bytes or more remain.
constexpr size_t kCutFrom = 31;

}  // namespace

TVorn_EditMemo::TVorn_EditMemo(uint8_t kind) : Kind(kind) {
  SetBounds(220, 200, 370, 200);
  Enabled = true;
  background_ = FindKitPicture("amuse21");
  frame_ = FindKitPicture("amuse22");
  Memo = new TVorn_Memo(this);
  Memo->SetBounds(56, 57, 265, 102);
  Memo->SetMaxLength(int32_t(kTextBytes));
  Memo->LineMax = 30;
  OkButton = NewEditorButton(this, FindKitPicture("yes001"), 118, 170);
  OkButton->OnClick = [this] { Save(); };
  CancelButton = NewEditorButton(this, FindKitPicture("yes002"), 187, 170);
  CancelButton->OnClick = [this] { Cancel(); };
}

void TVorn_EditMemo::LoadText(const std::string& text, Result result) {
  // A new call replaces the previous continuation without running it. Text and continuation are
  // stored even when no menu handler exists to show the window.
  result_ = std::move(result);
  LoadMemoLines(*Memo, text, kCutFrom);
  if (!MenuHandler) return;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetFocus(Memo);
  MenuHandler->SetModal(1, this);
}

void TVorn_EditMemo::Save() {
  if (result_) result_(true, MemoText(*Memo, kTextBytes));
}

void TVorn_EditMemo::Cancel() {
  if (result_) result_(false, std::string());
}

void TVorn_EditMemo::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  DrawKitPicture(frame_, Left + 46, Top + 50, true);
}

void TVorn_EditMemo::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}
