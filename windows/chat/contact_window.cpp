/*
 * Shows one of three name lists in a scrolling window and lets the player add, pick, mark and
 * remove entries. Mode selects which vectors are in use, and entries are held in parallel vectors
 * that share one index. In modes 1 and 2 edits change the window's own copy, which Close hands to
 * the role's live lists and to disk. In mode 3 an add or removal is sent as a request and kept
 * pending until RefusedMailResult applies it. Questions and target picks answer through callbacks
 * that look the window up again.
 */
#include "windows/chat/contact_window.h"

#include <algorithm>

#include "base/text_utils.h"
#include "net/gm_order.h"
#include "net/requests_recreation.h"
#include "ui/kit_draw.h"
#include "ui/kit_records.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/chat/colours.h"
#include "windows/chat/contact_files.h"
#include "windows/chat/mail/mail_widgets.h"
#include "windows/chat/note_form.h"

namespace {

// Row 2 starts at 80 + 2 * 21 = 122 and is 16 high, which leaves a gap of 5 pixels before row 3; a
// click in the gap hits no entry.
constexpr int32_t kListRowTop = 80, kListRowStep = 21, kListRowHeight = 16;
constexpr int32_t kListThumbMin = 78;
constexpr int32_t kPickCursor = 6;
constexpr int32_t kMarkZone = 30;  // a friend row's first 30 pixels toggle its talk mark
constexpr uint16_t kHintText = 0x0841;
constexpr size_t kLongestTypedName = 16;

struct ModeTexts {
  const char* title;
  const char* addLabel;
  const char* pickLabel;
  const char* prompt;
};
constexpr ModeTexts kModeTexts[] = {
    {"拒听名单", "设定拒听者", "点选拒听者", "请输入拒听者名字"},
    {"好友名单", "设定好友", "点选好友", "请输入好友名字"},
    {"拒收名单", "设定拒收者", "点选拒收者", "请输入拒收者名字"},
};

// The clamp keeps the index inside the table for any byte: mode 0 takes the texts of mode 1, and
// mode 7 those of mode 3.
const ModeTexts& TextsOf(uint8_t mode) {
  return kModeTexts[std::clamp<int32_t>(mode, 1, 3) - 1];
}

// A name cut to 16 bytes without splitting a character.
std::string CutName(const std::string& name) {
  return name.size() > kLongestTypedName ? CutToColumns(name, int32_t(kLongestTypedName)) : name;
}

}  // namespace

TVorn_StopListen::TVorn_StopListen() {
  LayOutListPanel(60, kListThumbMin, 300);
  Track = FindKitPicture("scr004");
  PageLines = kRows;
}

// Scrolling, hit tests and index checks all measure the list by this count, so it must follow the
// same vector that Draw reads for the mode.
int32_t TVorn_StopListen::EntryCount() const {
  return int32_t(Mode == 2 ? FriendNames.size() : Names.size());
}

// Mode is set first because Append and EntryCount choose their vectors by it. All five vectors are
// cleared since an open window can be loaded again in another mode.
void TVorn_StopListen::LoadLists(uint8_t mode, const std::string& data) {
  Mode = mode;
  Names.clear();
  Ids.clear();
  FriendNames.clear();
  FriendMarks.clear();
  FriendIds.clear();
  const int32_t roleId = Reach<MenPort>().OwnMan().id;
  if (mode == 1) {
    const RefusedTalkerFile file = ReadRefusedTalkers(roleId, ContactReader::Window);
    if (!file.complete) ShowNotice("读档不完整");
    for (const RefusedTalker& entry : file.entries) Append(entry.name, entry.id);
  } else if (mode == 2) {
    const FriendFile file = ReadFriends(roleId, ContactReader::Window);
    if (!file.complete) ShowNotice("读档不完整");
    // Friends are added directly and not through Append, which would replace each stored mark with
    // the plain one.
    for (const FriendContact& entry : file.entries) {
      FriendNames.push_back(entry.name);
      FriendMarks.push_back(entry.mark);
      FriendIds.push_back(entry.id);
    }
  } else {
    // Walks length-prefixed names: the bytes 3 "Ann" 2 "Bo" are read at offsets 0 and 4 and end at
    // 7. A name that runs past the data ends the loop, and the names before it are kept. Ids stays
    // empty in this mode.
    for (size_t at = 0; at < data.size();) {
      const size_t length = uint8_t(data[at]);
      if (at + 1 + length > data.size()) break;
      Names.push_back(data.substr(at + 1, length));
      at += 1 + length;
    }
  }
  ResetView();
  SetVisible(true);
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(1, this);
  }
}

// Each call extends every vector of the mode's list by one, which keeps them parallel. A new
// friend starts with the plain mark.
void TVorn_StopListen::Append(const std::string& name, const std::string& id) {
  if (Mode == 2) {
    FriendNames.push_back(name);
    FriendMarks.push_back(kPlainFriendMark);
    FriendIds.push_back(id);
  } else {
    Names.push_back(name);
    Ids.push_back(id);
  }
}

// One index is applied to all five vectors, each with its own bounds check, because those the mode
// does not use are empty, as is Ids in mode 3.
void TVorn_StopListen::RemoveAt(size_t index) {
  const auto erase = [index](std::vector<std::string>& list) {
    if (index < list.size()) list.erase(list.begin() + long(index));
  };
  for (std::vector<std::string>* list : {&Names, &Ids, &FriendNames, &FriendMarks, &FriendIds})
    erase(*list);
}

bool TVorn_StopListen::Listed(const std::string& name) const {
  const std::vector<std::string>& names = Mode == 2 ? FriendNames : Names;
  // Names are compared byte for byte, so "Ann" and "ANN" count as two entries here.
  return std::find(names.begin(), names.end(), name) != names.end();
}

// ---- Drawing ----

void TVorn_StopListen::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  // The track is put together from two slices of one picture, 40 and 196 pixels high; the second
  // starts at 85 + 40 = 125, right below the first.
  DrawKitPictureRect(Track, Left + 239, Top + 85, Rect{0, 0, 12, 40}, true);
  DrawKitPictureRect(Track, Left + 239, Top + 125, Rect{0, 100, 12, 296}, true);
  const ModeTexts& texts = TextsOf(Mode);
  DrawKitText(2, Left + 76, Top + 15, 1, texts.title, 20, 200, 0, colour::kCyan, 0);
  DrawKitText(0, Left + 44, Top + 50, 1, texts.addLabel, 16, 100, 0, colour::kYellow, 0);
  DrawKitText(0, Left + 140, Top + 50, 1, texts.pickLabel, 16, 100, 0, colour::kYellow, 0);
}

// Maps a point to a list index, not to a row: with TopLine 5, a hit on row 2 returns 7. Rows past
// the end of the list do not count, so a result other than -1 is a valid index.
int32_t TVorn_StopListen::EntryAt(int32_t fromX, int32_t toX, int32_t x, int32_t y) const {
  for (int32_t row = 0; row < kRows && TopLine + row < EntryCount(); ++row) {
    const int32_t top = Top + kListRowTop + kListRowStep * row;
    if (Rect{fromX, top, toX, top + kListRowHeight}.Contains(x, y)) return TopLine + row;
  }
  return -1;
}

int32_t TVorn_StopListen::EntryAtMouse() const {
  if (!MenuHandler) return -1;
  // The span includes most of the mark zone, so the whole row lights up when the mouse is over a
  // friend's mark.
  return EntryAt(Left + 10, Left + 224, MenuHandler->MouseX, MenuHandler->MouseY);
}

int32_t TVorn_StopListen::MarkAt(int32_t x, int32_t y) const {
  return Mode == 2 ? EntryAt(Left, Left + kMarkZone, x, y) : -1;
}

// Hovered labels and the rows are drawn after the base form, so that they lie on top of it.
void TVorn_StopListen::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_Form::Draw(handler);
  const int32_t x = handler.MouseX, y = handler.MouseY;
  // The label areas follow their text at 16 pixels a character: four characters end at 44 + 64 =
  // 108, five at 44 + 80 = 124. MouseDown repeats these bounds, and both places must change
  // together.
  const int32_t addRight = Left + (Mode == 2 ? 108 : 124),
                pickRight = Left + (Mode == 2 ? 204 : 220);
  const ModeTexts& texts = TextsOf(Mode);
  if (Rect{Left + 44, Top + 50, addRight, Top + 70}.Contains(x, y))
    DrawKitText(0, Left + 44, Top + 50, 0, texts.addLabel, 16, 100, colour::kRed, colour::kGreen,
                0);
  if (Rect{Left + 140, Top + 50, pickRight, Top + 70}.Contains(x, y))
    DrawKitText(0, Left + 140, Top + 50, 0, texts.pickLabel, 16, 100, colour::kRed, colour::kGreen,
                0);
  const int32_t hot = EntryAtMouse();
  for (int32_t row = 0; row < kRows && TopLine + row < EntryCount(); ++row) {
    const int32_t entry = TopLine + row;
    const int32_t top = Top + kListRowTop + kListRowStep * row;
    const bool isHot = entry == hot, selected = entry == Selected;
    const uint16_t colour = isHot || selected ? colour::kYellow : colour::kWhite;
    const uint16_t box = isHot ? colour::kRed : 0;
    if (Mode == 2) {
      // A selected mark is drawn without its box, like the selected name.
      const bool boxed = isHot || !selected;
      DrawKitText(0, Left + 13, top, boxed ? 0 : 1, FriendMarks[size_t(entry)], 16, 30,
                  isHot ? colour::kRed : (boxed ? colour::kBlue : 0), colour, 0);
      DrawKitText(0, Left + 40, top, isHot ? 0 : 1, FriendNames[size_t(entry)], 16, 180, box,
                  colour, 0);
    } else {
      DrawKitText(0, Left + 26, top, isHot ? 0 : 1, Names[size_t(entry)], 16, 190, box, colour, 0);
    }
  }
  if (MarkAt(x, y) >= 0)
    DrawKitText(0, x + 15, y, 0, "设定交谈对象", 16, 120, colour::kYellow, kHintText, 0);
}

// ---- Input ----

void TVorn_StopListen::AskName() {
  // The callbacks hold no pointer to this window. They go through StopListen and test it, since
  // the window may have been closed before the answer arrives.
  if (!TextInputForm) return;
  if (Mode == 3) {
    TextInputForm->AskText(TextsOf(Mode).prompt, [](bool confirmed, const std::string& text) {
      if (confirmed && StopListen) StopListen->AddRefusedMail(text);
    });
    return;
  }
  TextInputForm->AskText(TextsOf(Mode).prompt, [](bool confirmed, const std::string& text) {
    if (confirmed && StopListen) StopListen->AddTyped(text);
  });
}

// The pick ends in PickedTarget, again by way of StopListen; Close sets the cursor back to kind 0
// in case a pick is still open.
void TVorn_StopListen::BeginPick() {
  if (!Cursor) return;
  Cursor->SetCursorKind(kPickCursor);
  Cursor->BeginTargetPick([](int32_t button, TShiftState shift) {
    if (StopListen) StopListen->PickedTarget(button, shift);
  });
}

void TVorn_StopListen::MouseDown(TShiftState, int32_t x, int32_t y) {
  // The limit applies to the refused-mail list alone and is tested before asking. PickedTarget
  // tests it again, as the list can grow while a pick is open.
  const bool full = Mode == 3 && Names.size() >= kMaxRefusedMail;
  if (Rect{Left + 44, Top + 50, Left + (Mode == 2 ? 108 : 124), Top + 70}.Contains(x, y)) {
    if (full) return ShowNotice("设定人数已满");
    return AskName();
  }
  if (Rect{Left + 140, Top + 50, Left + (Mode == 2 ? 204 : 220), Top + 70}.Contains(x, y)) {
    if (full) return ShowNotice("设定人数已满");
    return BeginPick();
  }
  // The mark zone is handled before the name part, which starts where the zone ends at 30 pixels;
  // a click on a mark thus toggles it and never asks for removal.
  if (const int32_t marked = MarkAt(x, y); marked >= 0) {
    std::string& mark = FriendMarks[size_t(marked)];
    // Whatever mark is not the tick becomes the tick, so an unfamiliar mark read from the file
    // turns into one of the two known ones.
    mark = mark == kFriendTick ? kPlainFriendMark : kFriendTick;
    return;
  }
  const int32_t entry = EntryAt(Left + kMarkZone, Left + 224, x, y);
  if (entry < 0) return;
  Selected = entry;
  const std::string& name = Mode == 2 ? FriendNames[size_t(entry)] : Names[size_t(entry)];
  if (!OKCancelForm) return;
  // The mode is copied when the question is asked, while the entry is taken from Selected when the
  // answer comes; both removal methods therefore check Selected once more.
  OKCancelForm->Ask(0, "确定要移除「" + name + "」", [mode = Mode](bool confirmed, int32_t) {
    if (!confirmed || !StopListen) return;
    if (mode == 3) {
      StopListen->RemoveRefusedMail();
    } else {
      StopListen->RemoveConfirmed();
    }
  });
}

// Serves modes 1 and 2. A refused talker must be found among the players, because his id is what
// gets stored; a friend may be unknown and then gets id "0". A known player with an id up to
// kStaffIds is not added as a friend, and no notice appears.
void TVorn_StopListen::AddTyped(const std::string& typed) {
  const std::string trimmed = TrimBlanks(typed);
  if (trimmed.empty()) {
    ShowNotice("姓名不能空白");
  } else {
    const std::string name = CutName(trimmed);
    KitPlayer player;
    const bool inView = Reach<MenPort>().FindPlayerByName(name, player);
    // The test uses the cut name, the form in which it would be stored; testing the longer typed
    // text could let a duplicate in.
    if (Listed(name)) {
      ShowNotice("已经设定过");
    } else if (Mode == 1 && !inView) {
      ShowNotice("此人目前不在线上");
    } else if (Mode == 1) {
      Append(name, std::to_string(player.id));
      // Chat from him stops at once, before the window writes its file.
      if (std::vector<std::string>* refused = Reach<ShellPort>().Contacts().refusedIds)
        refused->push_back(std::to_string(player.id));
    } else if (!inView) {
      Append(name, "0");
    } else if (player.id > kStaffIds) {
      Append(name, std::to_string(player.id));
    }
  }
  // Reached on every path, notices included: the view goes back to the top and the window is made
  // modal again.
  ResetView();
  if (MenuHandler) MenuHandler->SetModal(1, this);
}

// Acts when the mouse is over a man in the scene with no widget in front, and he is a known player
// other than the own role. Any other pick is dropped without a notice.
void TVorn_StopListen::PickedTarget(int32_t, TShiftState) {
  void* object = MenuHandler ? MenuHandler->MouseOverObject() : nullptr;
  if (!object || MenuHandler->MouseOverWidget()) return;
  if (Reach<ScenePort>().SceneObjectKindOf(object) != SceneObjectKind::kMan) return;
  KitPlayer player;
  const int32_t id = Reach<MenPort>().ManPlayerId(object);
  if (!Reach<MenPort>().FindPlayerById(id, player) || id == Reach<MenPort>().OwnMan().id) return;
  if (Mode == 3) {
    if (Names.size() >= kMaxRefusedMail) return ShowNotice("设定人数已满");
    if (auto* sender = RecreationSender()) sender->SendGunCommand(4, player.name);
    // The name is not listed yet; RefusedMailResult adds it once the server agrees.
    PendingName = player.name;
    return;
  }
  if (Listed(player.name)) return ShowNotice("已经设定过");
  if (Mode == 1 || player.id > kStaffIds) Append(player.name, std::to_string(player.id));
  // Updates the line count alone, so a pick leaves the scroll position where it was, unlike
  // AddTyped, which returns to the top.
  LineCount = EntryCount();
}

void TVorn_StopListen::RemoveConfirmed() {
  if (Selected < 0 || Selected >= EntryCount()) return;
  RemoveAt(size_t(Selected));
  // After the removal the old index would point at the following entry, so the selection is
  // dropped.
  Selected = -1;
  ResetView();
}

// The row stays in the list until the answer arrives; PendingIndex tells RefusedMailResult which
// one to take out.
void TVorn_StopListen::RemoveRefusedMail() {
  if (Selected < 0 || Selected >= EntryCount()) return;
  if (auto* sender = RecreationSender()) sender->SendGunCommand(5, Names[size_t(Selected)]);
  PendingIndex = Selected;
}

void TVorn_StopListen::AddRefusedMail(const std::string& typed) {
  if (typed.empty()) return;
  PendingName = CutName(typed);
  if (auto* sender = RecreationSender()) sender->SendGunCommand(4, PendingName);
}

// Bytes absent from a short payload count as 0 and lead to the notice. A success is applied when
// its matching pending value is set: [1][1] adds PendingName, [2][1] removes PendingIndex. Both
// are cleared whatever the outcome, so one answer cannot be applied twice.
void TVorn_StopListen::RefusedMailResult(const std::string& payload) {
  const uint8_t kind = payload.size() > 0 ? uint8_t(payload[0]) : 0;
  const uint8_t result = payload.size() > 1 ? uint8_t(payload[1]) : 0;
  if (kind == 1 && result == 1 && !PendingName.empty()) {
    Names.push_back(PendingName);
    ScrollToEnd();
  } else if (kind == 2 && result == 1 && PendingIndex >= 0 && PendingIndex < EntryCount()) {
    RemoveAt(size_t(PendingIndex));
    ResetView();
  } else {
    ShowNotice("新增失败");
  }
  PendingName.clear();
  PendingIndex = -1;
}

// ---- Scrolling and closing ----

void TVorn_StopListen::ResetView() {
  LineCount = EntryCount();
  TopLine = 0;
  PlaceThumb();
}

// Moves down until the last entry fills the bottom row: 30 entries with 12 rows give TopLine 18. A
// list of 12 or fewer does not scroll.
void TVorn_StopListen::ScrollToEnd() {
  LineCount = EntryCount();
  while (TopLine < LineCount - kRows) ++TopLine;
  PlaceThumb();
}

void TVorn_StopListen::Close() {
  const int32_t roleId = Reach<MenPort>().OwnMan().id;
  // The role's lists come as pointers that may be null, so the live copy is updated where it
  // exists, while the file is written in either case. Mode 3 saves nothing here, as its changes
  // went out as requests.
  const RoleContacts lists = Reach<ShellPort>().Contacts();
  if (Mode == 1) {
    std::vector<RefusedTalker> entries;
    for (size_t i = 0; i < Names.size(); ++i)
      entries.push_back({i < Ids.size() ? Ids[i] : "0", Names[i]});
    if (lists.refusedIds) {
      lists.refusedIds->clear();
      for (const RefusedTalker& entry : entries) lists.refusedIds->push_back(entry.id);
    }
    WriteRefusedTalkers(roleId, entries);
  } else if (Mode == 2) {
    std::vector<FriendContact> entries;
    for (size_t i = 0; i < FriendNames.size(); ++i)
      entries.push_back({FriendMarks[i], FriendNames[i], FriendIds[i]});
    // The three friend lists are replaced together or not at all, which keeps their indexes in
    // step.
    if (lists.friendNames && lists.friendMarks && lists.friendIds) {
      *lists.friendNames = FriendNames;
      *lists.friendMarks = FriendMarks;
      *lists.friendIds = FriendIds;
    }
    WriteFriends(roleId, entries);
  }
  PendingName.clear();
  PendingIndex = -1;
  if (Cursor) Cursor->SetCursorKind(0);
  // The form is unregistered before it is released. The release is deferred because Close also
  // runs from CloseClicked, a method of the very object being freed.
  UnregisterForm(*this);
  StopListen.FreeLater();
}

void OpenContactWindow(uint8_t mode, const std::string& data) {
  // An open window is reused and not registered a second time; LoadLists then replaces its
  // contents.
  if (!StopListen) {
    StopListen.Create();
    if (MenuHandler) MenuHandler->AddForm(StopListen.get());
  }
  StopListen->LoadLists(mode, data);
}
