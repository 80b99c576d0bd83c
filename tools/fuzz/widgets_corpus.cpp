#include "tools/fuzz/widgets_corpus.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "tools/fuzz/file_corpus.h"
#include "ui/wb_edit.h"
#include "ui/wb_label.h"
#include "ui/wb_menu.h"

namespace {

constexpr size_t kBaseFields = 9 * 4 + 3 * 2;  // the integers and colours before the caption

// A window with a caption and a hint, holding a label and an editor that have their own.
std::string ValidStream() {
  Twb_Form window;
  window.SetBounds(100, 80, 300, 200);
  window.Caption = "窗口";
  window.CaptionX = 12;
  window.CaptionY = 4;
  window.ShowHintFlag = true;
  window.Hint = "hint";
  auto* label = new Twb_Label(&window);
  label->SetBounds(10, 30, 120, 16);
  label->Caption = "名字";
  label->CaptionX = 2;
  auto* editor = new Twb_Editor(&window);
  editor->SetBounds(10, 60, 160, 18);
  editor->Caption = "abc";
  editor->CaptionY = 1;
  std::string stream;
  window.SaveToStream(stream);
  return stream;
}

// A stream of the base fields with the place (left, top), the caption place (x, y) and the
// caption given, no hint.
std::string BaseFields(int32_t left, int32_t top, int32_t captionX, int32_t captionY,
                       std::string_view caption = "") {
  std::string b = FileLe32(7) + FileLe32(left) + FileLe32(top) + FileLe32(100) + FileLe32(40) +
                  FileLe32(captionX) + FileLe32(captionY) + FileLe32(0) + FileLe32(0);
  b += FileLe16(1) + FileLe16(2) + FileLe16(3) + FileLe32(int32_t(caption.size())) +
       std::string(caption) + std::string(1, '\0');
  return b;
}

// A window at (left, top) whose single child (class code 1 a label, 2 an editor) at (5, 5) has a
// caption at (x, y): the child draws it at the sum of the three.
std::string WindowWithChild(int32_t left, int32_t top, int32_t classCode, int32_t captionX,
                            int32_t captionY) {
  return BaseFields(left, top, 0, 0) + FileLe32(1) + FileLe32(classCode) +
         BaseFields(5, 5, captionX, captionY, "名字");
}

}  // namespace

int WriteWidgetCorpus(const std::string& folder) {
  // One loader; the corpus writer's copies do the boundary values. The stream has no picking
  // byte, so the files are written here.
  std::filesystem::create_directories(folder);
  int written = 0;
  const auto put = [&](const std::string& name, const std::string& bytes) {
    if (!platform::WriteWholeFile((std::filesystem::path(folder) / name).string(), bytes)) {
      std::fprintf(stderr, "cannot write %s\n", name.c_str());
      std::exit(1);
    }
    ++written;
  };
  const std::string valid = ValidStream();
  put("valid", valid);
  // Every 4-byte field of the window's and the first child's base fields, and the colours.
  std::vector<size_t> fields = FieldsEvery(0, 4, 9 * 4);
  for (size_t at = 9 * 4; at < kBaseFields; at += 2) fields.push_back(at);
  // The first child's class code: behind the window's fields, caption, hint and child count.
  const size_t child = kBaseFields + 4 + std::string("窗口").size() + 1 + 4 + 4 + 4;
  for (size_t at = child; at < child + 4 + 9 * 4; at += 4) fields.push_back(at);
  const uint32_t values[] = {0x80000000, 0x7FFFFFFF, 0xFFFFFFFF, 0x0000FFFF, 0x00008000};
  char name[64];
  for (size_t k = 0; k < fields.size(); ++k) {
    const uint32_t value = values[k % std::size(values)];
    std::string copy = valid;
    for (int i = 0; i < 4 && fields[k] + size_t(i) < copy.size(); ++i)
      copy[fields[k] + size_t(i)] = char(value >> (8 * i));
    std::snprintf(name, sizeof name, "at-%04zu-%08x", fields[k], value);
    put(name, copy);
  }
  put("cut-in-the-label", valid.substr(0, child + 20));
  // Caption places at the ends of the integer range once overflowed the children's drawing.
  put("regression-label-caption-x-int-max", WindowWithChild(100, 80, 1, 0x7FFFFFFF, 0));
  put("regression-editor-caption-x-int-max", WindowWithChild(100, 80, 2, 0x7FFFFFFF, 0));
  put("regression-editor-caption-y-int-min", WindowWithChild(-100, -80, 2, 0, -0x80000000LL));
  put("label-caption-at-the-limit", WindowWithChild(100, -80, 1, 1 << 20, -(1 << 20)));
  put("editor-caption-at-the-limit", WindowWithChild(-100, 80, 2, -(1 << 20), 1 << 20));
  return written;
}
