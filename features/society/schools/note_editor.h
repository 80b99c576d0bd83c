// The school note editor, TVorn_EditMemo: a small movable window with a memo of at most 100
// bytes, 30 to a line; OK hands the edited text to its continuation, and both buttons hide it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "features/society/drag_back_form.h"

class Twb_ModalButton;
class TVorn_Memo;

class TVorn_EditMemo : public DragBackForm {
 public:
  static constexpr size_t kTextBytes = 100;
  using Result = std::function<void(bool ok, const std::string& text)>;

  explicit TVorn_EditMemo(uint8_t kind);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Shows the text in the memo, focused, and the editor modal.
  void LoadText(const std::string& text, Result result);
  // The memo's trimmed lines joined, cut to 100 bytes of whole characters.
  void Save();
  void Cancel();

  uint8_t Kind = 0;
  TVorn_Memo* Memo = nullptr;
  Twb_ModalButton* OkButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;

 private:
  Result result_;
  int32_t background_ = -1, frame_ = -1;
};
