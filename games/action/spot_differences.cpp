#include "games/action/spot_differences.h"

#include <cstdio>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "games/host/play_area.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

namespace {

// The top-left corner of every spot's patch, play-area coordinates, by picture and spot.
constexpr int32_t kFindErrorSpots[TZamet_FindError::kPictures][TZamet_FindError::kSpots][2] = {
    {{467, 70},  {449, 113}, {438, 139}, {474, 140}, {455, 164}, {420, 178}, {454, 188},
     {496, 203}, {429, 212}, {445, 239}, {501, 240}, {413, 244}, {373, 266}, {475, 260},
     {477, 297}, {426, 317}, {494, 339}, {422, 362}, {447, 397}, {477, 392}},
    {{507, 117}, {550, 133}, {415, 154}, {464, 159}, {493, 191}, {443, 192}, {475, 213},
     {532, 206}, {505, 253}, {453, 246}, {416, 264}, {366, 256}, {359, 277}, {347, 303},
     {560, 280}, {516, 283}, {466, 306}, {535, 319}, {494, 361}, {419, 358}},
    {{387, 100}, {427, 122}, {448, 113}, {468, 97},  {467, 127}, {520, 102}, {455, 161},
     {520, 151}, {396, 212}, {424, 219}, {457, 224}, {504, 238}, {428, 254}, {391, 291},
     {422, 293}, {513, 283}, {425, 359}, {490, 355}, {392, 382}, {492, 401}},
    {{473, 63},  {426, 71},  {522, 99},  {462, 113}, {429, 139}, {487, 146}, {458, 165},
     {459, 183}, {397, 180}, {520, 168}, {438, 213}, {493, 215}, {482, 245}, {456, 258},
     {388, 267}, {480, 309}, {468, 330}, {433, 323}, {422, 397}, {468, 397}},
    {{456, 82},  {540, 82},  {356, 113}, {347, 174}, {410, 165}, {455, 166}, {539, 158},
     {503, 194}, {491, 224}, {378, 232}, {455, 244}, {406, 257}, {540, 254}, {432, 277},
     {380, 319}, {466, 320}, {523, 336}, {412, 356}, {448, 357}, {439, 383}},
    {{457, 63},  {477, 91},  {481, 127}, {425, 132}, {466, 153}, {418, 168}, {508, 178},
     {462, 190}, {357, 189}, {390, 218}, {510, 232}, {432, 256}, {401, 276}, {409, 304},
     {467, 301}, {500, 306}, {441, 349}, {474, 350}, {409, 383}, {514, 384}},
    {{428, 97},  {538, 115}, {500, 129}, {442, 132}, {408, 146}, {364, 175}, {538, 151},
     {495, 182}, {469, 179}, {439, 191}, {408, 199}, {476, 208}, {410, 249}, {456, 255},
     {444, 300}, {406, 328}, {437, 330}, {487, 337}, {402, 361}, {503, 372}},
    {{464, 75},  {435, 95},  {481, 112}, {537, 113}, {410, 144}, {449, 139}, {487, 154},
     {462, 174}, {417, 182}, {347, 181}, {532, 202}, {553, 237}, {508, 249}, {451, 234},
     {452, 261}, {388, 247}, {366, 308}, {474, 316}, {467, 355}, {526, 351}},
    {{354, 111}, {472, 100}, {537, 131}, {488, 146}, {442, 164}, {390, 192}, {426, 192},
     {461, 217}, {497, 189}, {531, 194}, {391, 247}, {432, 270}, {521, 270}, {361, 319},
     {443, 313}, {473, 338}, {496, 342}, {417, 354}, {384, 388}, {518, 380}},
    {{402, 87},  {444, 88},  {494, 87},  {397, 115}, {453, 120}, {378, 148}, {412, 171},
     {448, 158}, {508, 170}, {483, 194}, {440, 214}, {405, 227}, {363, 247}, {450, 275},
     {523, 264}, {441, 316}, {392, 335}, {513, 336}, {473, 362}, {447, 384}},
    {{379, 69},  {452, 76},  {542, 84},  {444, 114}, {475, 115}, {450, 150}, {478, 151},
     {553, 149}, {512, 160}, {404, 176}, {453, 184}, {436, 209}, {460, 241}, {385, 248},
     {456, 277}, {363, 301}, {399, 357}, {491, 357}, {414, 388}, {483, 391}},
    {{501, 77},  {451, 94},  {346, 134}, {403, 139}, {470, 121}, {534, 126}, {436, 161},
     {394, 188}, {461, 203}, {498, 213}, {368, 236}, {459, 235}, {539, 228}, {437, 276},
     {394, 290}, {439, 317}, {528, 290}, {503, 338}, {463, 372}, {396, 379}},
    {{429, 60},  {492, 78},  {537, 89},  {475, 110}, {366, 101}, {348, 165}, {392, 168},
     {451, 149}, {504, 161}, {547, 171}, {477, 194}, {538, 219}, {421, 246}, {544, 277},
     {506, 303}, {472, 272}, {430, 302}, {347, 288}, {471, 346}, {377, 375}},
    {{419, 68},  {392, 88},  {434, 95},  {417, 130}, {470, 132}, {444, 155}, {408, 187},
     {466, 201}, {526, 179}, {377, 248}, {429, 240}, {483, 244}, {556, 236}, {412, 287},
     {447, 294}, {503, 294}, {529, 264}, {485, 328}, {382, 346}, {483, 360}},
    {{463, 103}, {402, 111}, {379, 134}, {403, 183}, {455, 181}, {490, 197}, {532, 187},
     {456, 219}, {430, 214}, {456, 243}, {360, 233}, {397, 256}, {349, 284}, {548, 248},
     {545, 283}, {487, 292}, {429, 297}, {412, 345}, {480, 345}, {552, 337}},
};

constexpr int32_t kFindLeftX = 128, kFindRightX = 414, kFindPictureY = 55;
constexpr int32_t kFindColumnX = 88, kFindTokenY = 319, kFindChanceY = 98, kFindRowStep = 38;
constexpr int32_t kFindSeconds = 99;
constexpr uint32_t kFindEndDelay = 3000;
constexpr GameTextStyle kFindHelpLook{false, 0, 0x001F, 0, 300, 40};
constexpr GameTextStyle kFindEndLook{true, 0, 0xF800, 0, 300, 20};

uint32_t FindSince(uint32_t moment) {
  return wb_NowTime - moment;
}

void FindPicture(const Twb_Mem8bit& picture, int32_t x, int32_t y) {
  DrawInPlayArea(picture, Rect{0, 0, picture.Width, picture.Height}, x, y);
}

// A wrong mark blinks three times: shown for counters 0-5, 10-15 and 20-25.
bool FindMarkShown(uint16_t counter) {
  return counter <= 25 && counter % 10 <= 5;
}

// The hint blinks three times: shown 0-250, 500-750 and 1000-1250 ms after it was asked.
bool FindHintShown(uint32_t since) {
  return since <= 1250 && since % 500 <= 250;
}

}  // namespace

TZamet_FindError::TZamet_FindError() {
  board_.x = 86;
  board_.y = 16;
  {
    const std::unique_ptr<Twb_MrgFile> backs = OpenOptionalArchive("pic\\VornGB3.mrg");
    background_ = LoadGameJpeg(backs.get(), "GMIST");
  }
  const std::unique_ptr<Twb_MrgFile> sheets = OpenOptionalArchive("pic\\VornGame4.mrg");
  chance_ = LoadGameSprite(sheets.get(), "GCH");
  foundMark_ = LoadGameSprite(sheets.get(), "GOO");
  wrongMark_ = LoadGameSprite(sheets.get(), "GXX");
  question_ = LoadGameSprite(sheets.get(), "GQU");
}

TZamet_FindError::~TZamet_FindError() = default;

void TZamet_FindError::SpotCorner(int32_t pictureIndex, int32_t spot, int32_t& x, int32_t& y) {
  x = kFindErrorSpots[pictureIndex][spot][0];
  y = kFindErrorSpots[pictureIndex][spot][1];
}

std::string TZamet_FindError::PatchName(int32_t pictureIndex, int32_t spot) {
  char name[32];
  std::snprintf(name, sizeof name, "G%d%02d", pictureIndex + 1, spot + 1);
  return name;
}

void TZamet_FindError::Tick(int32_t /*mouseX*/, int32_t /*mouseY*/) {
  if (loadedLevel != levelsLeft) SetUpLevel();
}

void TZamet_FindError::SetUpLevel() {
  do {
    picture = SharedRandom(kPictures);
  } while (usedPictures[size_t(picture)]);
  usedPictures[size_t(picture)] = true;
  usedSpots.fill(false);
  marks.fill(WrongMark{});
  lastMark = -1;
  count = 11 - 2 * levelsLeft;
  remaining = count;
  found.clear();
  const std::unique_ptr<Twb_MrgFile> sheets = OpenOptionalArchive("pic\\VornGame4.mrg");
  char name[32];
  std::snprintf(name, sizeof name, "GB%d", picture + 1);
  pictureFace = LoadGameSprite(sheets.get(), name);
  token = LoadGameSprite(sheets.get(), "GDO");
  entries.clear();
  entries.resize(size_t(count));
  for (Entry& entry : entries) {
    int32_t spot = 0;
    do {
      spot = SharedRandom(kSpots);
    } while (usedSpots[size_t(spot)]);
    usedSpots[size_t(spot)] = true;
    entry.spot = spot;
    entry.patch = LoadGameSprite(sheets.get(), PatchName(picture, spot));
    entry.toFind = true;
  }
  loadedLevel = levelsLeft;
}

int32_t TZamet_FindError::IndexInLevel(int32_t spot) const {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].spot == spot) return int32_t(i);
  }
  return -1;
}

void TZamet_FindError::UseHint() {
  if (remaining <= 0) return;
  const Entry* entry = nullptr;
  do {
    entry = &entries[size_t(SharedRandom(int32_t(entries.size())))];
  } while (!entry->toFind);
  int32_t x = 0, y = 0;
  SpotCorner(picture, entry->spot, x, y);
  hintX = x + (entry->patch->Width - foundMark_->Width) / 2;
  hintY = y + (entry->patch->Height - foundMark_->Height) / 2;
  hintTime = wb_NowTime;
  --tokens;
}

void TZamet_FindError::MouseDown(int32_t /*button*/, int32_t /*shift*/, int32_t x, int32_t y) {
  if (state == kWaiting) {
    state = kPlaying;
    startTime = wb_NowTime;
    return;
  }
  if (over || state != kPlaying || !pictureFace) return;
  Click(x, y);
}

void TZamet_FindError::Click(int32_t x, int32_t y) {
  const Rect right{kFindRightX, kFindPictureY, kFindRightX + pictureFace->Width,
                   kFindPictureY + pictureFace->Height};
  if (!right.Contains(x, y)) {
    const Rect column{kFindColumnX, kFindTokenY, kFindColumnX + token->Width,
                      kFindTokenY + token->Height * (tokens + 1)};
    if (column.Contains(x, y)) UseHint();
    return;
  }
  bool hit = false;
  for (Entry& entry : entries) {
    int32_t spotX = 0, spotY = 0;
    SpotCorner(picture, entry.spot, spotX, spotY);
    spotX += kPlayAreaLeft;
    spotY += kPlayAreaTop;
    if (!Rect{spotX, spotY, spotX + entry.patch->Width, spotY + entry.patch->Height}.Contains(x, y))
      continue;
    hit = true;
    if (!entry.toFind) continue;
    entry.toFind = false;
    found.push_back(entry.spot);
    if (--remaining == 0) {
      if (levelsLeft <= 0) {
        state = kWon;
      } else {
        --levelsLeft;
      }
    }
  }
  if (hit) return;
  if (--chances == -1) state = kFailed;
  if (lastMark + 1 >= kMarks) return;
  WrongMark& mark = marks[size_t(++lastMark)];
  mark.x = x - wrongMark_->Width / 2;
  mark.y = y - wrongMark_->Height / 2;
  mark.counter = 0;
}

void TZamet_FindError::DrawCentred(const Twb_Mem8bit& mark, const Entry& entry) {
  int32_t x = 0, y = 0;
  SpotCorner(picture, entry.spot, x, y);
  FindPicture(mark, x + kPlayAreaLeft + (entry.patch->Width - mark.Width) / 2,
              y + kPlayAreaTop + (entry.patch->Height - mark.Height) / 2);
}

void TZamet_FindError::DrawPlay() {
  if (pictureFace) {
    FindPicture(*pictureFace, kFindLeftX, kFindPictureY);
    FindPicture(*pictureFace, kFindRightX, kFindPictureY);
  }
  for (int32_t i = 0; i <= chances; ++i)
    FindPicture(*chance_, kFindColumnX, kFindChanceY + kFindRowStep * i);
  if (token) {
    for (int32_t i = 0; i <= tokens; ++i)
      FindPicture(*token, kFindColumnX, kFindTokenY + kFindRowStep * i);
  }
  for (int32_t i = 0; i < remaining; ++i) FindPicture(*question_, 180 + 40 * i, 12);
  for (const Entry& entry : entries) {
    int32_t x = 0, y = 0;
    SpotCorner(picture, entry.spot, x, y);
    FindPicture(*entry.patch, x + kPlayAreaLeft, y + kPlayAreaTop);
  }
  for (const int32_t spot : found) {
    const int32_t index = IndexInLevel(spot);
    if (index >= 0) DrawCentred(*foundMark_, entries[size_t(index)]);
  }
  for (int32_t i = 0; i <= lastMark; ++i) {
    WrongMark& mark = marks[size_t(i)];
    if (FindMarkShown(mark.counter)) FindPicture(*wrongMark_, mark.x, mark.y);
    ++mark.counter;
  }
  if (FindHintShown(FindSince(hintTime))) {
    FindPicture(*foundMark_, hintX + kPlayAreaLeft, hintY + kPlayAreaTop);
  }
}

void TZamet_FindError::Draw() {
  DrawInPlayArea(*background_, Rect{0, 0, 640, 480}, kPlayAreaLeft, kPlayAreaTop, false);
  if (state == kWaiting) {
    DrawGameText(
        244, 164,
        "游戏说明：请比较左右图片，用滑鼠在右边图片上点选出两图相异之处，亦可使用左下方的令牌"
        "来使用提示功能。请点选滑鼠开始游戏……",
        kFindHelpLook);
    return;
  }
  DrawPlay();
  if (state == kPlaying && !over) {
    if (FindSince(startTime) >= uint32_t(kFindSeconds) * 1000) {
      secondsLeft = 0;
      over = true;
      state = kTimeOver;
      endTime = wb_NowTime;
    } else {
      secondsLeft = kFindSeconds - int32_t(FindSince(startTime) / 1000);
    }
  }
  if (state >= kFailed) {
    const bool won = state == kWon;
    DrawGameText(369, 439, won ? "胜利!" : "失败!", kFindEndLook);
    SetMiniGameResult(won ? 1 : 0);
    if (!over) {
      over = true;
      endTime = wb_NowTime;
    }
  }
  if (over && FindSince(endTime) > kFindEndDelay) {
    EndHostedGame();
    return;
  }
  board_.Draw(secondsLeft);
}

void RegisterSpotDifferencesGame(HostedGameTable& table) {
  table.makers[32] = [](int32_t) { return std::make_unique<TZamet_FindError>(); };
}
