#include "windows/chat/lists/tips.h"

#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "platform/files.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"

namespace {

constexpr size_t kTipRecordSize = 559;
constexpr size_t kTipCountAt = 2, kTipsAt = 4;
constexpr size_t kTipTextAt = 47;
// The length byte counts the text that follows, within the record.
constexpr size_t kTipTextWidth = kTipRecordSize - kTipTextAt;

constexpr int32_t kTipLeft = 280, kTipTop = 112, kTipWidth = 316, kTipHeight = 288;
constexpr int32_t kTipCloseLeft = 292, kTipCloseTop = 8, kTipCloseSide = 16;

}  // namespace

int32_t LoadTips(TipList& list, const std::string& fileName) {
  std::string bytes;
  if (!list.texts.empty() || !platform::ReadWholeFile(fileName, bytes)) {
    return int32_t(list.texts.size());
  }
  if (bytes.size() < kTipsAt) {
    WriteErrorLog("LoadTips: " + fileName + " holds no record count");
    return 0;
  }
  const size_t count = LoadLe16(bytes.data() + kTipCountAt);
  const size_t present = (bytes.size() - kTipsAt) / kTipRecordSize;
  if (count > present) {
    char line[128];
    std::snprintf(line, sizeof line, "LoadTips: %d records named, %d present", int(count),
                  int(present));
    WriteErrorLog(line);
  }
  for (size_t i = 0; i < std::min(count, present); ++i) {
    const char* record = bytes.data() + kTipsAt + i * kTipRecordSize;
    list.texts.push_back(LoadFieldText(record + kTipTextAt, kTipTextWidth));
  }
  return int32_t(list.texts.size());
}

TWex_NormalForm::TWex_NormalForm(int32_t left, int32_t top, int32_t width, int32_t height,
                                 const std::string& background) {
  SetBounds(left, top, width, height);
  Picture = FindKitPicture(background);
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(kTipCloseLeft, kTipCloseTop, kTipCloseSide, kTipCloseSide);
  close->Picture = FindKitPicture("cls002");
  close->Visible = true;
}

void TWex_NormalForm::Paint() {
  const Point at = ScreenPos();
  DrawKitPicture(Picture, at.x, at.y, true);
  DrawKitText(0, at.x + TextLeft, at.y + TextTop, 1, Text, 15, Width - 2 * TextLeft, 0, TextColour,
              0);
}

void ShowTip(const TipList& list, int32_t line) {
  if (TipForm) {
    if (MenuHandler) MenuHandler->RemoveForm(TipForm.get());
    TipForm.Free();
  }
  if (line < 1 || size_t(line) > list.texts.size() || list.texts[size_t(line - 1)].empty()) return;
  TWex_NormalForm& form = TipForm.Create(kTipLeft, kTipTop, kTipWidth, kTipHeight, "add014");
  form.Text = list.texts[size_t(line - 1)];
  if (!MenuHandler) return;
  MenuHandler->AddForm(&form);
  MenuHandler->ShowForm(&form, true);
}
