/*
 * Shows a window with the total and the remaining devices for each facility kind. The constructor
 * counts the placed facilities into Placed and puts bare names in Lines; ReadStock later fills
 * Stock and has BuildLines add both into Total and format the rows. Paint draws only what Lines
 * holds, so a change to Placed or Stock shows after the next BuildLines.
 */
#include "features/sea/base/inquire_depot_form.h"

#include <algorithm>
#include <cstdio>

#include "base/errors.h"
#include "base/file_log.h"
#include "features/sea/base/sea_zone_data.h"
#include "features/sea/base/sea_zone_kinds.h"
#include "net/msg_fields.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_label.h"

namespace {

constexpr uint16_t kDepotTitleColour = 0xFFE0, kDepotLineColour = 0xFFFF;
constexpr uint16_t kDepotMaxTotal = 0xFFFF;

void DepotButton(Twb_Button* button, const char* picture, int32_t left, int32_t top,
                 int32_t width, int32_t height, TNotifyEvent onClick) {
  button->Picture = FindKitPicture(picture);
  button->SetBounds(left, top, width, height);
  button->OnClick = std::move(onClick);
  button->Visible = button->Enabled = true;
}

// The depot line of a facility's wire code; -1 for a code the depot does not list.
int32_t DepotLineOfCode(uint8_t code) {
  const SeaZoneKind* kind = SeaZoneKindOfCode(code);
  return kind ? kind->line : -1;
}

}  // namespace

TZUL_InquireDepotForm::TZUL_InquireDepotForm(std::string_view zoneData) {
  SetBounds(101, 45, 600, 340);
  background_ = FindKitPicture("alf001");
  DepotButton(new Twb_CloseButton(this), "cls002", 559, 25, 17, 17, [this] { CloseForm(); });
  DepotButton(new Twb_Button(this), "Scr001", 516, 85, 17, 20, [this] { PrevPage(); });
  DepotButton(new Twb_Button(this), "Scr002", 516, 307, 17, 20, [this] { NextPage(); });
  auto* title = new Twb_Label(this);
  title->SetPosition(130, 88);
  title->SetFontColor(kDepotTitleColour);
  title->SetBackColor(0);
  title->SetCaption("物品名称        全部数量       剩余数量");
  title->Visible = true;
  for (int32_t i = 0; i < kLines; ++i) Lines[size_t(i)] = SeaZoneKinds()[size_t(i)].name;
  CountPlaced(zoneData);
  Visible = true;
}

// Adds to Placed without clearing it, so a second call would count the same facilities twice.
void TZUL_InquireDepotForm::CountPlaced(std::string_view zoneData) {
  for (const SeaZoneRecord& record : ReadSeaZoneData(zoneData)) {
    const int32_t line = DepotLineOfCode(record.code);
    // Testing before the increment stops the 16-bit count at 65535; one more would wrap it to 0.
    if (line >= 0 && Placed[size_t(line)] < kDepotMaxTotal) ++Placed[size_t(line)];
  }
}

void TZUL_InquireDepotForm::ReadStock(std::string_view payload) {
  MsgFieldReader reader(payload);
  try {
    while (!reader.AtEnd()) {
      const uint16_t item = reader.Word();
      reader.Skip(3);
      const uint16_t count = reader.Word();
      const SeaZoneKind& first = SeaZoneKinds()[0];
      const int32_t line = int32_t(item) - first.stockItem;
      if (line >= 0 && line < kLines) Stock[size_t(line)] = count;
    }
  } catch (const RangeError&) {
    WriteClientLog("sea depot: a stock record is cut short; the rest dropped");
  }
  // Runs after a cut record too, so the records read before the cut still show.
  BuildLines();
}

void TZUL_InquireDepotForm::BuildLines() {
  for (int32_t i = 0; i < kLines; ++i) {
    const size_t at = size_t(i);
    // Totals past 16 bits show the largest value rather than wrapping.
    Total[at] = uint16_t(std::min<int32_t>(int32_t(Placed[at]) + Stock[at], kDepotMaxTotal));
    const char* name = SeaZoneKinds()[at].name;
    if (Total[at] == 0) {
      Lines[at] = name;
      continue;
    }
    char line[64];
    // Widths count bytes: 20 + 14 + 14 takes 48 of the 64, and snprintf cuts an overlong row short
    // instead of overrunning the buffer.
    std::snprintf(line, sizeof line, "%-20s%-14u%-14u", name, unsigned(Total[at]),
                  unsigned(Stock[at]));
    Lines[at] = line;
  }
}

void TZUL_InquireDepotForm::ShowForm() { ShowModalForm(this); }

void TZUL_InquireDepotForm::CloseForm() {
  if (InquireDepotForm.get() == this) DropForm(InquireDepotForm);
}

void TZUL_InquireDepotForm::NextPage() {
  // Page must stay 0 or 1 because Lines holds 20 entries; page 1 reads entries 10 to 19.
  if (Page == 0) Page = 1;
}

void TZUL_InquireDepotForm::PrevPage() {
  if (Page == 1) Page = 0;
}

void TZUL_InquireDepotForm::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  for (int32_t i = 0; i < kPageLines; ++i) {
    const std::string& line = Lines[size_t(kPageLines * Page + i)];
    if (line.empty()) continue;
    DrawKitText(0, Left + 130, Top + 110 + 22 * i, 1, line, 12, 400, 0, kDepotLineColour, 0);
  }
  Twb_Form::Paint();
}

void TZUL_InquireDepotForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

void OpenInquireDepot(std::string_view zoneData) {
  // An open window keeps the counts it was made with; the new zone data is not read.
  if (InquireDepotForm) return;
  InquireDepotForm.Create(zoneData);
  if (MenuHandler) MenuHandler->AddForm(InquireDepotForm.get());
}
