/*
 * Builds the chat windows over three fake links and tears them down after each test. SetUp makes
 * the clock, the menu handler and the links before the windows that are added to it. The helpers
 * then act through the real windows, and the tests read the results from the fakes or from the
 * note form. ChatDrawTest adds a picture archive in a temporary directory, and makes the message
 * window and control bar again so that they find its pictures.
 */
#include "windows/tests/chat_fixture.h"

#include <memory>

#include "base/byte_order.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "base/talk_gates.h"
#include "gfx/cache_pic_db.h"
#include "gfx/display_surfaces.h"
#include "gfx/wb_file.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "windows/chat/control_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/talker_windows.h"
#include "windows/tests/chat_fakes.h"

bool FakeChat::HasDirtyWord(std::string_view text) const {
  return text.find("BAD") != std::string::npos;
}

// Positions are found in upper and replaced in text, so the two must match byte for byte in
// length. "a bad b" with "A BAD B" gives "a --- b". The dashes are as long as the word, which
// keeps later positions valid.
std::string FakeChat::MaskDirtyWords(const std::string& text, const std::string& upper) const {
  std::string reduced = text;
  for (size_t at = upper.find("BAD"); at != std::string::npos; at = upper.find("BAD", at + 1)) {
    reduced.replace(at, 3, "---");
  }
  return reduced;
}

bool FakeKit::FindPlayerById(int32_t id, KitPlayer& player) const {
  for (const KitPlayer& p : players) {
    // The comma expression copies the player and then returns true. The first match wins, and
    // without one the caller's record is left untouched.
    if (p.id == id) return player = p, true;
  }
  return false;
}

bool FakeKit::FindPlayerByName(const std::string& name, KitPlayer& player) const {
  for (const KitPlayer& p : players) {
    if (p.name == name) return player = p, true;
  }
  return false;
}

void ChatTest::SetUp() {
  wb_NowTime = 100000;
  MenuHandler.Create();
  chat = &LayerAnswer<RolePort, ScenePort, MenPort, ShellPort, ChatPort, BattlePort>(
      std::make_unique<FakeChat>());
  kit = &LayerAnswer<BattlePort, ItemsPort, ShellPort, MenPort>(std::make_unique<FakeKit>());
  net = &LayerAnswer<MenPort, ScenePort, ShellPort>(std::make_unique<FakeNet>());
  chat->role.name = "Me";
  Commute.Create();
  MsgSender.Create();
  ChatGates.Create();
  MenuHandler->AddForm(&NoteForm.Create());
  MenuHandler->ShowForm(NoteForm.get(), true);
  MenuHandler->AddForm(&ControlForm.Create());
  MenuHandler->ShowForm(ControlForm.get(), true);
  // These three are added without being shown.
  for (Twb_Form* pop : std::initializer_list<Twb_Form*>{
           &ChannelPop.Create(), &SelectTalkerForm.Create(), &TalkerPop.Create()}) {
    MenuHandler->AddForm(pop);
  }
}

void ChatTest::TearDown() {
  // The windows go first; then the clock and mouse globals are reset, so that MouseOver cannot
  // carry a pointer to a freed window into the next test.
  FreeAllGlobals();
  wb_NowTime = 0;
  MouseX = MouseY = 0;
  MouseOver = nullptr;
}

void ChatTest::MoveMouse(int32_t x, int32_t y) {
  MenuHandler->SetMousePos(x, y);
}

void ChatTest::SendAfter(uint32_t ms, const std::string& line) {
  // The clock is set from the last attempt rather than advanced from now, so the gap is exactly ms
  // whatever ran before: an attempt at 100000 and ms 500 give 100500.
  wb_NowTime = ControlForm->LastSendTime + ms;
  ControlForm->Input->SetText(line);
  ControlForm->SendChatLine();
}

std::vector<std::string> ChatTest::Notices() const {
  std::vector<std::string> texts;
  for (const Twb_NoteForm::NoticeEntry& entry : NoteForm->NoticeQueue) texts.push_back(entry.text);
  return texts;
}

std::vector<std::string> ChatTest::LogTexts() const {
  std::vector<std::string> texts;
  for (const Twb_NoteForm::LogLine& line : NoteForm->Lines) texts.push_back(line.text);
  return texts;
}

void ChatTest::AddItem(uint16_t id, const std::string& name) {
  if (!ItemTable) ItemTable.Create();
  ItemDef record;
  // The name is stored with its length in byte 0 and its text from byte 1. The id is written at
  // byte 130, so a name over 129 bytes would be overwritten there.
  record.bytes[0] = uint8_t(name.size());
  name.copy(reinterpret_cast<char*>(record.bytes) + 1, name.size());
  StoreLe16(record.bytes + 130, id);
  ItemTable->Add(record);
}

// Six bytes: a zero, the item and the value with the low byte first, then the count. Item 0x1234,
// value 5 and count 2 give 00 34 12 05 00 02.
std::string ChatTest::Link(uint16_t item, uint16_t value, uint8_t count) {
  std::string link(6, '\0');
  StoreLe16(&link[1], item);
  StoreLe16(&link[3], value);
  link[5] = char(count);
  return link;
}

void ChatDrawTest::OpenPictures(const std::vector<Picture>& pictures) {
  savedDataRoot_ = DataRoot;
  DataRoot = dir_.Path();
  MrgWriter archive;
  for (const Picture& p : pictures) {
    // An entry is a 12-byte header (width, height, size of the pixels in bytes) followed by 16-bit
    // pixels of one colour. A 2 by 3 picture takes 12 + 12 = 24 bytes.
    std::string entry(12 + size_t(p.width) * p.height * 2, '\0');
    StoreLe32(&entry[0], uint32_t(p.width));
    StoreLe32(&entry[4], uint32_t(p.height));
    StoreLe32(&entry[8], uint32_t(p.width * p.height * 2));
    for (size_t i = 0; i < size_t(p.width) * p.height; ++i) StoreLe16(&entry[12 + 2 * i], p.colour);
    archive.Add(p.name, entry);
  }
  dir_.Write("pic/menu.mrg", archive.Build());
  CreateCachePicDB(2, 2);
  BackSurface.Create(800, 600);
  // The windows look their pictures up when they are made.
  for (Twb_Form* window : std::initializer_list<Twb_Form*>{NoteForm.get(), ControlForm.get()}) {
    // Both leave the handler before Create makes their successors, so it does not keep the old
    // windows. The pop-up windows stay as SetUp made them.
    MenuHandler->RemoveForm(window);
  }
  MenuHandler->AddForm(&NoteForm.Create());
  MenuHandler->ShowForm(NoteForm.get(), true);
  MenuHandler->AddForm(&ControlForm.Create());
  MenuHandler->ShowForm(ControlForm.get(), true);
}

uint16_t ChatDrawTest::Pixel(int32_t x, int32_t y) const {
  const platform::LockedPixels p = BackSurface->Lock();
  // The pitch counts bytes, so the address is worked out on a byte pointer: with a pitch of 1600,
  // point (10, 2) lies at byte 3220. The value is read before the unlock, and the point must lie
  // within the surface.
  const uint16_t v = *reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(p.pixels) +
                                                        y * p.pitch + x * 2);
  BackSurface->Unlock();
  return v;
}

void ChatDrawTest::TearDown() {
  ChatTest::TearDown();
  DataRoot = savedDataRoot_;
}
