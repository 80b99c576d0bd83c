// The letters the player sent, kept per role on the player's disk (the last ten), and the list
// window from which one of them is copied into the write window.
//
// File "prlfile\zqi%.10d_mail.lst": [count:2], then per letter a 256-byte title block and a
// 256-byte text block, each a short string; titles plain, texts scrambled and cut to 255 bytes.
#pragma once

#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/scroll_form.h"

class TRusk_EditMailForm;

struct ArchivedLetter {
  std::string title;
  std::string text;  // unscrambled
};

inline constexpr size_t kArchivedLetters = 10;

std::string MailArchiveName(int32_t roleId);
// Each byte combined with a key byte of its position; applying it again restores the text.
std::string ScrambleArchiveText(const std::string& text);
// A missing file is empty; a count above ten reads ten, a short file its whole pairs.
std::vector<ArchivedLetter> ReadMailArchive(int32_t roleId);
// The letter (title padded to 30 bytes, body) goes last, the oldest dropping out of a full
// archive; the older eleven-digit file is deleted. Without "prlfile" nothing is written.
void AppendToMailArchive(const std::string& title, const std::string& body);

class Tmev_MailListForm : public TVorn_ScrollForm {
 public:
  Tmev_MailListForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void CloseClicked() override { CloseWindow(); }

  // Shows the archive of that write-window kind; modal and focused.
  void SetKind(uint8_t kind);
  void CloseWindow();
  int32_t LineAtMouse() const;

  uint8_t Kind = 0;
  int32_t Track = -1;
};

inline FormGlobal<Tmev_MailListForm> ArchivedMailList;

// The write window's archive button.
void ShowMailArchive(TRusk_EditMailForm& form);
