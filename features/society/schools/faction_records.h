// The school's notes window, TVorn_MyFactionRecord: fifteen notes, each a title of up to 16
// bytes and a text of up to 100. Every member reads them; the master names an empty slot,
// writes a note in the note editor or clears it, and his changes go to the server when the
// window closes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_CloseButton;
class TVorn_EditMemo;
class TVorn_ScrollBar;

class TVorn_MyFactionRecord : public Twb_Form {
 public:
  static constexpr int32_t kNotes = 15;
  static constexpr size_t kNoteBytes = 117;  // a length byte and 116 bytes
  static constexpr size_t kTitleBytes = 16;
  static constexpr size_t kShownLines = 4;

  TVorn_MyFactionRecord();
  ~TVorn_MyFactionRecord() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Message 191/27: made and registered when none is open, then filled (again when open).
  static void Open(std::string_view payload);
  // The fifteen notes (missing bytes count as zero), the master flag; focused and modal.
  void Fill(std::string_view payload);
  // The text's display lines: cut from the front in lines of 31 or 32 bytes.
  void SplitText(const std::string& text);
  void SelectNote(int32_t index);
  void TitleEntered(bool ok, const std::string& title);
  void OpenEditor();
  void TextEdited(bool ok, const std::string& text);
  void DeleteConfirmed(bool ok);
  // The master's two buttons.
  void EditClicked();
  void DeleteClicked();
  void CloseWindow();
  // [161][25]'s records: every named note whose title and text differ from what was loaded.
  std::string ChangedNotes() const;
  // The note n (0-based) as the request carries it: the title padded to 16 bytes, the text.
  std::string NoteBody(size_t n) const;

  bool Master = false;
  std::array<std::string, kNotes> Titles, Texts;
  // Each note as loaded, in the request's form: a note equal to it is unchanged (a title the
  // server padded with zeros rather than blanks included).
  std::array<std::string, kNotes> Loaded;
  int32_t Selected = 0;
  std::string ShownTitle;
  std::vector<std::string> ShownLines;
  std::unique_ptr<TVorn_EditMemo> Editor;
  TVorn_ScrollBar* ScrollBar = nullptr;
  Twb_CloseButton* CloseButton = nullptr;

 private:
  // The note of visible title row r, or -1.
  int32_t NoteAtRow(int32_t row) const;
  bool OnTitleRow(int32_t row, int32_t wx, int32_t wy) const;
  void ModalAgain();

  int32_t background_ = -1, panels_ = -1, buttons_ = -1;
};

inline FormGlobal<TVorn_MyFactionRecord> FactionRecord;
