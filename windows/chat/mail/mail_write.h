// The write-mail window and its friend picker. One window class serves four kinds of letter,
// each kept in its own slot: personal letters and replies, letters to the whole organisation,
// to the whole sect, and confession letters. Sending archives the letter, builds its text and
// sends it by kind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/scroll_form.h"
#include "ui/wb_menu.h"

class TRusk_Editor;
class TRusk_Memo;
class Twb_Button;
class Twb_ScrollButton;

enum MailKind : uint8_t { kPersonalMail = 1, kOrgMail = 2, kSectMail = 3, kConfessionMail = 4 };

class TRusk_EditMailForm : public Twb_Form {
 public:
  explicit TRusk_EditMailForm(uint8_t kind);

  void Paint() override;
  void ContentChanged() override;

  void SendMail();
  void CloseWindow();
  void OpenFriendPicker();
  // Empties the recipient, title and text and makes them editable again; the letter is no
  // longer one to the customer service.
  void Reset();
  // The letter body as the text area holds it: each display line without its end marker.
  std::string Body() const;
  // Who the letter goes to: the recipient line, or after the picker was used the pieces of it
  // that end with a comma.
  std::vector<std::string> Recipients() const;

  uint8_t Kind;
  TRusk_Editor* Recipient = nullptr;
  TRusk_Editor* Title = nullptr;
  TRusk_Memo* Text = nullptr;
  Twb_ScrollButton* Thumb = nullptr;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_Button* SendButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_Button* ArchiveButton = nullptr;
  Twb_Button* FriendButton = nullptr;
  bool PickerToggle = false;
  bool PickerUsed = false;
  bool ArchiveView = false;
  std::vector<std::string> ArchivedTitles, ArchivedTexts;
  std::string PickedRecipients;

 private:
  // Sends the letter text by the kind's rule; false when the letter is refused.
  void Dispatch(const std::vector<std::string>& recipients, const std::string& text);
  int32_t decoration_ = -1;
};

class Tmev_FriListForm : public TVorn_ScrollForm {
 public:
  static constexpr int32_t kRows = 12;

  Tmev_FriListForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void CloseClicked() override { CloseWindow(); }

  // The per-role friend names, each marked when a player of that name is in view; no name
  // picked.
  void Fill();
  void CloseWindow();
  // Removes the first "name," from the picked recipients.
  static void RemoveName(std::string& picked, const std::string& name);
  int32_t LineAtMouse() const;

  std::vector<std::string> Names;
  std::vector<bool> Online;
  std::vector<bool> Picked;
  int32_t Track = -1;
};

inline FormGlobal<TRusk_EditMailForm> PersonalMailForm;
inline FormGlobal<TRusk_EditMailForm> OrgMailForm;
inline FormGlobal<TRusk_EditMailForm> SectMailForm;
inline FormGlobal<TRusk_EditMailForm> ConfessionMailForm;
inline FormGlobal<Tmev_FriListForm> FriendPicker;

// The window of a kind, created into its slot and registered when missing.
TRusk_EditMailForm& MailFormOfKind(uint8_t kind);
// The window of a kind, none when its slot is empty.
TRusk_EditMailForm* MailFormOf(uint8_t kind);

// The openers: a new personal letter, the customer-service letter (command 8019), the letters
// to the organisation (message 152) and the sect, and a new confession letter.
void OpenNewMail();
void OpenServiceMail();
void OpenOrgMailForm();
// The sect window's letter to all its members, opened when its question is answered OK.
void OpenSectMailForm(bool confirmed);
void OpenConfessionMail();
// Replies: the personal window, or, from the read window, the confession window for a
// confession letter; `fromRead` gives the text the focus, else the recipient line.
void OpenReply(const std::string& sender, const std::string& title, bool fromRead);
