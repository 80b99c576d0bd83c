#include "tools/make_content/org_rank_pictures.h"

#include <initializer_list>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

struct Box {
  int x, y, w, h;
};

// A window body with the dark wells its labels write into (window coordinates, the frame of 8
// included).
Canvas WellPanel(int w, int h, std::initializer_list<Box> wells) {
  Canvas c = PanelPicture(w, h);
  for (const Box& b : wells) PaintWell(c, b.x, b.y, b.w, b.h);
  return c;
}

// The rank tree: the name, the three figures and the fifteen slots.
Canvas RankTree() {
  Canvas c = WellPanel(692, 500, {{274, 48, 144, 20}});
  for (int y : {71, 88, 105}) PaintLightWell(c, 480, y, 150, 16);
  const Box slots[] = {{274, 136, 140, 20}, {202, 206, 140, 20}, {354, 206, 140, 20},
                       {202, 276, 140, 20}, {354, 276, 140, 20}, {202, 302, 140, 20},
                       {354, 302, 140, 20}};
  for (const Box& b : slots) PaintWell(c, b.x, b.y, b.w, b.h);
  for (int row : {374, 400})
    for (int x : {50, 202, 354, 506}) PaintWell(c, x, row, 140, 20);
  return c;
}

// The rules window: parchment, where the rules are written in the dark text colour.
Canvas RulePaper() {
  Canvas c(692, 500);
  PaintPanel(c, 0, 0, 692, 500, palette::kParchment, palette::kParchmentDark);
  return c;
}

struct RankButton {
  const char* name;
  int w, h;
  const char* caption;
};

}  // namespace

void AddOrgRankPictures(MrgWriter& menu, FontFace& face) {
  const RankButton buttons[] = {
      {"org002", 148, 28, "查看位阶"}, {"org003", 148, 28, "修改规章"},
      {"org005", 148, 28, "查看规章"}, {"org006", 148, 28, "修改位阶"},
      {"org007", 48, 20, "确定"},      {"org008", 48, 20, "取消"},
  };
  for (const RankButton& b : buttons) {
    menu.Add(b.name, CountedEntry(ButtonStrip(face, b.w, b.h, Caption(b.caption, false))));
    menu.Add(std::string(b.name) + "s", CountedEntry(ButtonStrip(face, b.w, b.h, b.caption)));
  }
  // The school rules window's page buttons: the traditional name first, then the simplified.
  const struct {
    const char* traditional;
    const char* simplified;
    const char* caption;
  } schoolPages[] = {{"myteam01", "myteam02", "门派规范"}, {"myteam09", "myteam10", "处罚设定"}};
  for (const auto& b : schoolPages) {
    menu.Add(b.traditional, CountedEntry(ButtonStrip(face, 148, 28, Caption(b.caption, false))));
    menu.Add(b.simplified, CountedEntry(ButtonStrip(face, 148, 28, b.caption)));
  }
  menu.Add("org014", CountedEntry(ButtonStrip(face, 48, 20, "修改")));
  menu.Add("org015", CountedEntry(ButtonStrip(face, 48, 20, "新增")));
  menu.Add("org010", CountedEntry(ChevronStrip(16, 20, false)));
  for (const char* name : {"org004", "org004s"}) menu.Add(name, CountedEntry(RankTree()));
  for (const char* name : {"org001", "org001s"}) menu.Add(name, CountedEntry(RulePaper()));
  for (const char* name : {"org012", "org012s", "org013", "org013s"}) {
    menu.Add(name, CountedEntry(WellPanel(352, 160, {{39, 81, 147, 17}, {226, 81, 87, 17}})));
  }
  for (const char* name : {"org016", "org016s"}) {
    menu.Add(name, CountedEntry(WellPanel(353, 217, {{49, 57, 252, 100}})));
  }
  // The wish window's titles over the same body: a seal and a banner; the simplified set has the
  // banner alone ("wish3").
  const struct {
    const char* name;
    int w;
    const char* text;
    bool simplified;
  } wishTitles[] = {{"wish1", 64, "许愿", false},
                    {"wish2", 170, "写下你的心愿", false},
                    {"wish3", 170, "写下你的心愿", true}};
  for (const auto& t : wishTitles) {
    Canvas title(t.w, 30);
    PaintLabel(title, face, 18, t.w / 2, 22, Caption(t.text, t.simplified), Align::kCentre);
    menu.Add(t.name, CountedEntry(title));
  }
}
