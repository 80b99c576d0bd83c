#include "tools/make_content/sheet_pictures.h"

#include <cstdio>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// The body holds the arrows at y 95, the close button at (432, 70), the page texts from x 217
// and the chart at (86, 239); outside the rounded border it is transparent.
constexpr int kSheetW = 523, kSheetH = 458;

Canvas SheetBody(FontFace& face) {
  Canvas c(kSheetW, kSheetH);
  PaintPanel(c, 60, 55, 400, 345, kInkLight, kInk);
  c.FrameRect(205, 125, 240, 220, 1, kGoldDark);  // the pages' field
  c.FrameRect(96, 125, 100, 112, 1, kGoldDark);   // the portrait's
  PaintLabel(c, face, 16, 320, 88, "人物资料", Align::kCentre);
  return c;
}

// The figure of the body chart: head, trunk, arms and legs around the marker's 16 points
// (x 16..71, y 15..87), in the chart's colour.
Canvas BodyChart(Rgb tone) {
  Canvas c(90, 100);
  c.Ellipse(43, 14, 9, 10, tone);                   // head
  c.FillRect(30, 26, 27, 36, tone);                 // trunk
  c.Line(30, 30, 15, 58, 6, tone);                  // arms
  c.Line(57, 30, 70, 58, 6, tone);
  c.Line(36, 60, 18, 88, 7, tone);                  // legs
  c.Line(50, 60, 68, 88, 7, tone);
  c.Ring(43, 45, 40, 48, 1, Mix(tone, kInk, 120));  // its outline
  return c;
}

// A 64 x 64 head and shoulders, told apart by a hue per figure.
Canvas SmallPortrait(bool female, int number) {
  Canvas c(64, 64);
  const Rgb back = Mix(Rgb{60, 80, 110}, Rgb{110, 60, 70}, (female ? 150 : 20) + number * 20);
  c.VerticalGradient(0, 0, 64, 64, back, Mix(back, kInk, 160));
  c.Ellipse(32, 70, 26, 16, female ? Rgb{150, 60, 80} : Rgb{60, 70, 110});
  c.Ellipse(32, 34, 14, 17, Rgb{230, 190, 150});
  c.Ellipse(32, 20, 15, 8, Mix(Rgb{24, 20, 20}, Rgb{90, 60, 30}, number * 40));
  c.FrameRect(0, 0, 64, 64, 1, kGold);
  return c;
}

struct ChartSpec {
  const char* chart;
  Rgb tone;
};
constexpr ChartSpec kCharts[] = {
    {"inf001", Rgb{90, 150, 60}},    // poisoned
    {"inf002", Rgb{170, 70, 60}},    // injured
    {"inf003", Rgb{200, 180, 140}},  // well
    {"inf008", Rgb{140, 120, 170}},  // castrated
};

}  // namespace

void AddSheetPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("inf007", CountedEntry(SheetBody(face)));
  for (const ChartSpec& c : kCharts) menu.Add(c.chart, CountedEntry(BodyChart(c.tone)));
  // Figures 1..5 of both sexes (group 1).
  char name[16];
  for (int n = 1; n <= 5; ++n) {
    std::snprintf(name, sizeof name, "hbd10%d", n);
    menu.Add(name, CountedEntry(SmallPortrait(false, n)));
    std::snprintf(name, sizeof name, "hgd10%d", n);
    menu.Add(name, CountedEntry(SmallPortrait(true, n)));
  }
  // The merchant kinds show figures 2, 4 and 11..16 of group 4: two named per sex, then numbered.
  struct Named {
    const char* name;
    bool female;
    int number;
  };
  constexpr Named kMerchantNamed[] = {
      {"hgd4001", false, 2}, {"hbd5001", false, 4}, {"hgd6001", true, 2}, {"hgd7001", true, 4}};
  for (const Named& m : kMerchantNamed) {
    menu.Add(m.name, CountedEntry(SmallPortrait(m.female, m.number)));
  }
  for (int n = 11; n <= 16; ++n) {
    std::snprintf(name, sizeof name, "Nhb0%d", n);
    menu.Add(name, CountedEntry(SmallPortrait(false, n)));
    std::snprintf(name, sizeof name, "Nhg0%d", n);
    menu.Add(name, CountedEntry(SmallPortrait(true, n)));
  }
}
