// Scripted world events: event NPCs shown, hidden, moved or copied on their maps, the event
// values of the control bar and the command panel, and the mini-games the events start.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/shared_random.h"
#include "handlers/families/race/race_cases.h"
#include "handlers/families/race/race_family_state.h"
#include "platform/clock.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_race.h"
#include "world/scene/battle_setup.h"
#include "world/scene/events/event_display.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"

namespace {

// ---- NPCs of the scene ----

template <class Visit>
void ForEachNpc(Visit visit) {
  if (!NpcManager) return;
  for (int32_t i = 0; i < NpcManager->Used && i < Twb_NPCManager::kSlots; ++i)
    if (Twb_NPC* npc = NpcManager->Items[size_t(i)].get()) visit(*npc);
}

// The countdown's ghost look for an NPC or a roaming monster; the ghost keepers 55001 to 55004
// and the looks 41xxx stay as they are.
template <class Figure>
void TakeGhostLook(Figure& figure) {
  if (figure.Picture / 1000 != 41 && (figure.NpcNo < 55001 || figure.NpcNo > 55004))
    figure.Picture = uint16_t(10664 + SharedRandom(4));
}

// The nth NPC (from 1) with the number is shown or hidden; nothing when the map has fewer.
void SetNpcVisible(uint16_t number, bool visible, int32_t nth = 1) {
  if (!NpcManager) return;
  const int32_t at = NpcManager->FindNthOfKind(number, nth);
  if (at >= 0) ::SetNpcVisible(*NpcManager->Items[size_t(at)], visible ? 1 : 0);
}

// The NPCs with the number standing at (x, y) are shown or hidden.
void ShowNpcAt(uint16_t number, int32_t x, int32_t y, bool visible) {
  ForEachNpc([&](Twb_NPC& npc) {
    if (npc.NpcNo == number && npc.X == x && npc.Y == y) npc.Visible = visible ? 1 : 0;
  });
}

// ---- The event places: (map, x, y), each value (stored, offset) with the plain value
// (stored - offset) XOR the key ----

constexpr uint32_t kPlaceKey = 0x5A3C96E1u;
struct Scrambled {
  int32_t stored, offset;
  int32_t Plain() const { return int32_t((uint32_t(stored) - uint32_t(offset)) ^ kPlaceKey); }
};
struct EventPlace {
  Scrambled map, x, y;
};
constexpr EventPlace kEventPlaces[104] = {
    {{1514513853, 592824}, {1514598538, 679481}, {1514463157, 543864}},
    {{1514801121, 882064}, {1514364209, 444732}, {1514013723, 94290}},
    {{1514198743, 282610}, {1514351244, 431659}, {1514108515, 189502}},
    {{1514469783, 547614}, {1514086865, 168172}, {1514422460, 503243}},
    {{1514279871, 363130}, {1514331928, 413111}, {1514067119, 147466}},
    {{1514175744, 256267}, {1514096873, 177420}, {1514714648, 795375}},
    {{1514440801, 525140}, {1514409625, 491000}, {1514365625, 445164}},
    {{1514782310, 860141}, {1514509783, 590398}, {1514235953, 315996}},
    {{1514797048, 880915}, {1514231722, 312209}, {1514502682, 583365}},
    {{1514232476, 311447}, {1514056427, 136010}, {1514813384, 893891}},
    {{1514669712, 750655}, {1514245819, 326762}, {1514046968, 128299}},
    {{1514687440, 767963}, {1513924348, 5131}, {1514112659, 192526}},
    {{1514516626, 594457}, {1514705299, 785786}, {1514366981, 446804}},
    {{1514038640, 121899}, {1514086241, 167404}, {1514559358, 639205}},
    {{1514422978, 501949}, {1514230298, 307777}, {1514277482, 357157}},
    {{1514707314, 791181}, {1514760975, 841394}, {1514214008, 293899}},
    {{1514115637, 198896}, {1514690078, 771065}, {1514802061, 882844}},
    {{1514253576, 332547}, {1514171711, 252654}, {1514794174, 874613}},
    {{1514342206, 425465}, {1514023628, 105051}, {1514581082, 660929}},
    {{1514637931, 722270}, {1513934822, 15529}, {1514383035, 463474}},
    {{1514385497, 463328}, {1513964469, 45276}, {1514168800, 249675}},
    {{1514003401, 87268}, {1514152542, 233369}, {1514527226, 607473}},
    {{1514774986, 855509}, {1514424773, 502692}, {1514436518, 517061}},
    {{1514161560, 245899}, {1514120669, 200712}, {1514310337, 390708}},
    {{1513976594, 54425}, {1514568354, 648877}, {1514522286, 602349}},
    {{1514354616, 433063}, {1514293545, 371044}, {1513960099, 40038}},
    {{1513957491, 41830}, {1514180490, 260885}, {1513934374, 14965}},
    {{1514405358, 489697}, {1513988368, 68111}, {1514630266, 710813}},
    {{1514766562, 844393}, {1514033145, 113736}, {1514305876, 385943}},
    {{1514116782, 194613}, {1514584835, 664854}, {1514538260, 618175}},
    {{1513963682, 42129}, {1514637699, 719054}, {1514522450, 602561}},
    {{1513974391, 58258}, {1513946299, 27150}, {1514226758, 307633}},
    {{1514191479, 275346}, {1514555483, 635158}, {1514739489, 820388}},
    {{1514174941, 252772}, {1514521186, 601297}, {1514128441, 209008}},
    {{1513957909, 41776}, {1514554860, 632803}, {1514797441, 878748}},
    {{1514723262, 801709}, {1514300632, 380287}, {1514374883, 455586}},
    {{1514795808, 873639}, {1514259765, 340776}, {1514470678, 551141}},
    {{1513923196, 2167}, {1514533519, 614394}, {1514192270, 272449}},
    {{1514016520, 97463}, {1514274710, 355805}, {1514683206, 762837}},
    {{1514563199, 644142}, {1514172648, 253763}, {1514110354, 190417}},
    {{1514694198, 772645}, {1514501053, 582064}, {1514591729, 671312}},
    {{1514711742, 795001}, {1514701917, 783248}, {1514515474, 595061}},
    {{1514090014, 168985}, {1514810741, 891020}, {1514733006, 813425}},
    {{1514123659, 204602}, {1514256554, 336185}, {1513968615, 48918}},
    {{1514626891, 710150}, {1514173708, 255131}, {1514591107, 671242}},
    {{1514541093, 618924}, {1514119590, 199701}, {1514065146, 145517}},
    {{1514576568, 655539}, {1514383885, 461668}, {1514224335, 305254}},
    {{1514677755, 758698}, {1514237780, 319067}, {1514618976, 698515}},
    {{1514233679, 314202}, {1514663809, 743632}, {1513973468, 53315}},
    {{1514801568, 880539}, {1514399587, 479674}, {1513926778, 7789}},
    {{1514776747, 861086}, {1514318740, 396239}, {1514815156, 895335}},
    {{1514614307, 698646}, {1514076896, 157031}, {1514469334, 548849}},
    {{1514516299, 599558}, {1514249970, 329905}, {1514094919, 175510}},
    {{1514066918, 150785}, {1514378596, 459143}, {1514020737, 100480}},
    {{1514589334, 672593}, {1514030407, 110014}, {1514680690, 761585}},
    {{1514591760, 676099}, {1514801788, 883063}, {1513948074, 29405}},
    {{1514505627, 586150}, {1514579864, 660691}, {1514311900, 393187}},
    {{1513930829, 14088}, {1514773506, 853593}, {1514401804, 482031}},
    {{1514765376, 845899}, {1514612205, 692932}, {1514758536, 838931}},
    {{1514460218, 544085}, {1514775889, 855780}, {1514559096, 639991}},
    {{1514640777, 719748}, {1514214080, 294999}, {1514216857, 297516}},
    {{1514518051, 601918}, {1514488531, 568378}, {1514478665, 558160}},
    {{1513963222, 47089}, {1514289099, 369346}, {1514413355, 493222}},
    {{1514795309, 873756}, {1514819970, 899693}, {1514558954, 638973}},
    {{1514026820, 105267}, {1514774651, 855218}, {1514235464, 315951}},
    {{1514539103, 619626}, {1514551272, 631427}, {1514268325, 348720}},
    {{1514670532, 748979}, {1514504672, 585947}, {1514790960, 871711}},
    {{1514271905, 355164}, {1514815020, 895987}, {1514290267, 370134}},
    {{1514771722, 852665}, {1514337170, 417305}, {1513990554, 71121}},
    {{1514031373, 111896}, {1514491112, 572579}, {1514009761, 90568}},
    {{1514820887, 899858}, {1514137025, 217204}, {1514337959, 418946}},
    {{1514387802, 465633}, {1514300123, 380402}, {1514262118, 343449}},
    {{1514711599, 795466}, {1514023974, 104873}, {1514020227, 100554}},
    {{1514274029, 354972}, {1514228287, 307850}, {1514806385, 887192}},
    {{1513976680, 57203}, {1514722898, 800681}, {1514094698, 175221}},
    {{1514287170, 371037}, {1514417053, 497120}, {1514123606, 203261}},
    {{1514301881, 385140}, {1514232240, 312463}, {1514656987, 737622}},
    {{1514759017, 842884}, {1514463055, 540974}, {1514764204, 844119}},
    {{1514778926, 862793}, {1514353246, 434385}, {1514060730, 140773}},
    {{1514534764, 612595}, {1514462741, 542304}, {1514103499, 183566}},
    {{1514349822, 427653}, {1514575774, 657149}, {1514609676, 690163}},
    {{1514091170, 169001}, {1514626534, 706689}, {1514208568, 289351}},
    {{1514273247, 354190}, {1514002558, 82669}, {1514104157, 184620}},
    {{1514690561, 768392}, {1514510824, 591483}, {1514810337, 890080}},
    {{1514425982, 509849}, {1514508795, 588538}, {1514133065, 213084}},
    {{1514325096, 402927}, {1514560349, 641100}, {1514712143, 791818}},
    {{1514659631, 738078}, {1514612771, 693622}, {1514260517, 340080}},
    {{1514314308, 398647}, {1514666210, 747257}, {1514233207, 312770}},
    {{1514677593, 756564}, {1514495261, 574776}, {1514534735, 614558}},
    {{1514415062, 495585}, {1514686877, 768256}, {1514267769, 347972}},
    {{1514801230, 881753}, {1514272094, 352053}, {1514365127, 445430}},
    {{1514449308, 528279}, {1514785414, 866313}, {1514194164, 274871}},
    {{1514785220, 863051}, {1513950801, 32224}, {1514769781, 849764}},
    {{1514771798, 852741}, {1514428742, 510073}, {1514723559, 803886}},
    {{1514011069, 94328}, {1513949868, 29935}, {1513996806, 76345}},
    {{1514451675, 536014}, {1514534991, 614506}, {1514744029, 824736}},
    {{1514805566, 886089}, {1514543685, 624056}, {1514241445, 321748}},
    {{1514126833, 211172}, {1514205801, 287268}, {1514577183, 656770}},
    {{1514695253, 779592}, {1514191748, 269579}, {1514644355, 725182}},
    {{1514305157, 384128}, {1514760595, 841514}, {1514226281, 306848}},
    {{1514795468, 875991}, {1514328179, 408242}, {1514291817, 371560}},
    {{1514751054, 834313}, {1514653691, 734658}, {1514721787, 802090}},
    {{1514810244, 893503}, {1514094335, 173850}, {1514736647, 817086}},
    {{1514236297, 314128}, {1514411242, 492617}, {1514259293, 339472}},
};

// ---- The main maps' guard NPC 60007: where it stands while the event is off and on ----

constexpr uint16_t kGuardNpc = 60007;
struct GuardPlaces {
  uint16_t map;
  int32_t offX, offY, onX, onY;
};
// The event's states 1 to 4 move the guard of one map each.
constexpr GuardPlaces kGuards[] = {{3300, 920, 520, 1000, 480},
                                   {1300, 140, 460, 320, 400},
                                   {2800, 420, 1400, 540, 1420},
                                   {8100, 780, 460, 920, 400}};

bool IsCountdownKind4Map(const ControlBarEvents& bar) {
  return ::IsCountdownKind4Map(bar.remainingKind, OwnManMap());
}

void MainMapEvent(ControlBarEvents& bar, FamilyBody& body) {
  const uint8_t state = body.Byte(), show = body.Byte(), kind = body.Byte();
  const uint16_t map = OwnManMap();
  if (state == 0) {
    bar.remainingShown = bar.remainingKind = 0;
    bar.remainingCount = 0;
    for (const GuardPlaces& g : kGuards) {
      if (g.map != map) continue;
      ShowNpcAt(kGuardNpc, g.offX, g.offY, true);
      ShowNpcAt(kGuardNpc, g.onX, g.onY, false);
    }
    ForEachNpc([](Twb_NPC& npc) {
      if ((npc.NpcNo >= 60028 && npc.NpcNo <= 60063) || npc.NpcNo == 60862) npc.Visible = 0;
    });
    return;
  }
  if (state > 4) return;
  bar.eventOn = 1;
  bar.eventKind = state;
  bar.remainingShown = show;
  bar.remainingKind = kind;
  if (kind == 3) {
    if (map == 3300) SetNpcVisible(60862, true);
  } else if (IsCountdownKind4Map(bar)) {
    ForEachNpc([](Twb_NPC& npc) { TakeGhostLook(npc); });
    if (HunterManager)
      for (int32_t i = 0; i < HunterManager->Used; ++i)
        if (Twb_Hunter* hunter = HunterManager->GetHunter(i)) TakeGhostLook(*hunter);
  } else {
    const GuardPlaces& g = kGuards[state - 1];
    if (map != 1300 && map != 2800 && map != 3300 && map != 8100) return;
    ShowNpcAt(kGuardNpc, g.offX, g.offY, false);
    ShowNpcAt(kGuardNpc, g.onX, g.onY, true);
  }
}

void NpcCopies(const ControlBarEvents& bar, FamilyBody& body) {
  const uint16_t count = body.Word();
  const bool copies = IsCountdownKind4Map(bar);
  for (uint16_t i = 0; i < count; ++i) {
    const uint16_t number = body.Word(), x = body.Word(), y = body.Word();
    const uint8_t mode = body.Byte();
    if (copies) {
      if (NpcManager) MoveRaceNpc(*NpcManager, number, x, mode, y);
      continue;
    }
    bool done = false;
    ForEachNpc([&](Twb_NPC& npc) {
      if (done || npc.NpcNo != number) return;
      if (mode == 1 && !npc.Visible) {
        npc.X = npc.StartX = x;
        npc.Y = npc.StartY = y;
        npc.Visible = 1;
        done = true;
      } else if (mode == 2 && npc.Visible && npc.X == x && npc.Y == y) {
        npc.EventState = 0;
        npc.Visible = 0;
        done = true;
      }
    });
  }
}

void NpcStates(FamilyBody& body) {
  const uint16_t count = body.Word();
  for (uint16_t i = 0; i < count; ++i) {
    const uint16_t number = body.Word(), x = body.Word(), y = body.Word();
    const uint8_t state = body.Byte();
    ForEachNpc([&](Twb_NPC& npc) {
      if (npc.NpcNo == number && npc.X == x && npc.Y == y) npc.EventState = state;
    });
  }
}

void FixedPlaces(FamilyBody& body) {
  auto& records = RaceFamily().eventPlaces;
  while (!body.AtEnd()) {
    const int32_t number = body.Int();
    const uint16_t x = body.Word(), y = body.Word();
    const uint8_t mode = body.Byte();
    if (mode == 2) {
      for (auto& record : records)
        if (record.number == number && record.x == x && record.y == y) record = {};
    }
    for (const EventPlace& place : kEventPlaces) {
      if (place.x.Plain() != x || place.y.Plain() != y) continue;
      const int32_t map = place.map.Plain();
      if (mode == 1 && (number == 60234 || number == 60235))
        records[size_t(number - 60234)] = {number, map, x, y};
      if (map == OwnManMap() && (mode == 1 || mode == 2)) {
        ForEachNpc([&](Twb_NPC& npc) {
          if (npc.NpcNo != number) return;
          npc.X = npc.StartX = x;
          npc.Y = npc.StartY = y;
          npc.Visible = mode == 1 ? 1 : 0;
        });
      }
      break;
    }
  }
}

void EventFlags(ControlBarEvents& bar, FamilyBody& body) {
  const uint8_t d = body.Byte();
  const uint8_t kind = bar.secondEventKind;
  if (((kind >= 1 && kind <= 4) || kind == 6 || kind == 7) && d >= 1 && d <= 22)
    bar.eventFlags[d] = 1;
  struct Shown {
    uint16_t number;
    int32_t nth;
  };
  static constexpr Shown kShown[] = {{60777, 1}, {60777, 2}, {60778, 1}, {60779, 1},
                                     {60780, 1}, {60780, 2}, {60781, 1}, {60781, 2}};
  if (d >= 13 && d <= 20) SetNpcVisible(kShown[d - 13].number, true, kShown[d - 13].nth);
  if (kind == 5) {
    if (d + 2 > 22) throw RangeError("event flag past 22");
    bar.eventFlags[1] = bar.eventFlags[2] = bar.eventFlags[d + 2] = 1;
  }
}

void SecondEventKind(ControlBarEvents& bar, FamilyBody& body) {
  static constexpr uint16_t kVariants[] = {6, 9, 7, 10, 11, 12, 8};
  const uint8_t kind = body.Byte();
  if (kind < 1 || kind > 7) return;
  bar.secondEventKind = kind;
  if (OwnManMap() != 2806) return;
  const uint16_t number = uint16_t(41268 + kind);
  Twb_NPC* shown = nullptr;
  ForEachNpc([&](Twb_NPC& npc) {
    if (!shown && npc.NpcNo == number && npc.ObjectId == kVariants[kind - 1]) shown = &npc;
  });
  if (shown) shown->Visible = 1;
}

// The panel flag of sub-codes 183 to 213 and the NPC it shows on its map.
void PanelFlagNpc(ControlBarEvents& bar, uint8_t sub, FamilyBody& body) {
  struct FlagNpc {
    uint8_t sub, flag;
    uint16_t map, npc;
  };
  static constexpr FlagNpc kFlags[] = {{183, 1, 66, 60913},   {185, 2, 1300, 60916},
                                       {198, 3, 3300, 60935}, {203, 4, 2800, 60967},
                                       {205, 5, 1300, 60983}, {213, 6, 2801, 38414}};
  const uint8_t state = body.Byte();
  for (const FlagNpc& f : kFlags) {
    if (f.sub != sub) continue;
    uint8_t& flag = bar.panelFlags[f.flag];
    if (state == 1) flag = 1;
    if (state == 2 && sub != 213) flag = 0;
    if (OwnManMap() == f.map) SetNpcVisible(f.npc, flag != 0);
    return;
  }
}

// ---- The control bar ----

// The boss of the scripted event whose invincibility sub-codes 181 and 182 announce.
constexpr const char* kEventBossName = "黑风妖王";

void MarkPair(EventFlagTable& table, uint8_t x, uint8_t y) {
  for (EventFlagEntry& e : table)
    if (e.x == x && e.y == y) {
      e.on = 1;
      return;
    }
  for (EventFlagEntry& e : table)
    if (e.x == 0 && e.y == 0) {
      e = {x, y, 1};
      return;
    }
}

void TimedText(ControlBarEvents& bar, const char* text) {
  bar.timedText = text;
  bar.timedSeconds = 2;
  bar.timedStart = platform::GetTickCount();
}

void SkillRows(ControlBarEvents& bar, FamilyBody& body) {
  while (!body.AtEnd()) {
    const int32_t number = body.Int();
    const uint16_t level = body.Word();
    const int32_t proficiency = body.Int();
    EventSkillRow* row = nullptr;
    for (EventSkillRow& r : bar.skills)
      if (r.number == number) {
        row = &r;
        break;
      }
    if (!row)
      for (EventSkillRow& r : bar.skills)
        if (r.number == 0) {
          row = &r;
          break;
        }
    if (row) *row = {number, level, proficiency, Reach<SkillsPort>().GetKFName(number)};
  }
}

}  // namespace

void RaceEventNpcs(uint8_t sub, FamilyBody& body) {
  ControlBarEvents& bar = BarEvents();
  if (sub == 100 || sub == 102) {
    if (sub == 100)
      MainMapEvent(bar, body);
    else
      bar.remainingCount = body.Word();
    return Reach<ChatPort>().SetRemainingDisplay(bar.remainingShown != 0, bar.remainingKind,
                                                 bar.remainingCount);
  }
  switch (sub) {
    case 98: {
      bar.indicators.fill(0);
      while (!body.AtEnd()) {
        const uint8_t v = body.Byte();
        if (v >= 1 && v <= 18) bar.indicators[v] = 1;
      }
      return;
    }
    case 99: {
      const uint8_t state = body.Byte();
      Twb_Man* own = GetOwnMan();
      if (!own) return;
      if (state == 1) own->eventFlag = 1;
      if (state == 2) own->eventFlag = 0;
      if (own->map == 15000) SetNpcVisible(40210, own->eventFlag != 0);
      return;
    }
    case 101:
      return NpcCopies(bar, body);
    case 103: {
      const uint8_t kind = body.Byte();
      bar.eventOn = body.Byte();
      bar.eventKind = kind;
      return;
    }
    case 104:
      return NpcStates(body);
    case 112:
      return FixedPlaces(body);
    case 173:
      return EventFlags(bar, body);
    case 174:
      return SecondEventKind(bar, body);
    default:
      return PanelFlagNpc(bar, sub, body);
  }
}

void RaceEventDisplay(uint8_t sub, FamilyBody& body) {
  ControlBarEvents& bar = BarEvents();
  EventFlagTable& tableA = bar.flagTables[0];
  switch (sub) {
    case 110: {
      for (int32_t& counter : bar.counters) counter = body.Int();
      bar.countByte = body.Byte();
      const uint8_t a = body.Byte(), b = body.Byte();
      bar.switches = {uint8_t(a == 1), uint8_t(b == 1)};
      return;
    }
    case 111: {
      const uint8_t a = body.Byte(), b = body.Byte();
      bar.switches = {uint8_t(a == 1), uint8_t(b == 1)};
      return;
    }
    case 116:
      for (uint16_t& word : bar.panelWords) word = body.Word();
      return;
    case 117:
      bar.byteU = body.Byte();
      return;
    case 121:
      bar.npcKills = body.Byte();
      return;
    case 122:
      bar.rankIndex = body.Byte();
      return;
    case 123:
      bar.score = int32_t((uint32_t(bar.score) & 0xFFFF0000u) | body.Word());
      return;
    case 124: {
      const uint8_t shown = body.Byte();
      bar.stopped = 0;
      for (int t = 0; t < 3; ++t) bar.flagTables[size_t(t)] = {};
      bar.scoreShown = shown;
      if (shown == 1) {
        bar.stopped = 1;
        bar.spareLong = 0;
        bar.verse = uint8_t(1 + SharedRandom(20));
      }
      return;
    }
    case 125:
      while (!body.AtEnd()) {
        const uint8_t x = body.Byte(), y = body.Byte();
        MarkPair(tableA, x, y);
      }
      return;
    case 126: {
      const uint8_t x = body.Byte(), y = body.Byte();
      for (EventFlagEntry& e : tableA)
        if (e.x == x && e.y == y) {
          e = {};
          break;
        }
      return;
    }
    case 127:
    case 128: {
      const uint8_t x = body.Byte(), y = body.Byte();
      if (sub == 127) {
        tableA = {};
        bar.flagTables[2] = {};
      }
      MarkPair(bar.flagTables[sub == 127 ? 1 : 2], x, y);
      return;
    }
    case 129:
      bar.flagTables[1] = {};
      bar.countdownStart = platform::GetTickCount();
      bar.stopped = 0;
      return;
    case 133:
      return TimedText(bar, "「川岛次郎施展『分身术法』」");
    case 136:
      return TimedText(bar, "「荒冢 牙施展『御鬼术』」");
    case 141:
      return TimedText(bar, "「荒冢 牙施展『吸魂术』」");
    case 140:
      return TimedText(bar, "「荒冢 牙施展『血走』」");
    case 135:
      bar.flagTables[3] = {};
      bar.countdownMode = 0;
      return TimedText(bar, "「川岛次郎施展『晴月闪』」");
    case 134:
    case 137:
      bar.flagTables[3] = {};
      bar.countdownMode = 0;
      while (!body.AtEnd()) {
        const uint8_t x = body.Byte(), y = body.Byte();
        MarkPair(bar.flagTables[3], x, y);
        bar.countdownMode = bar.countdownByte = sub == 134 ? 1 : 2;
        bar.countdownStamp = platform::GetTickCount();
      }
      return;
    case 138:
      bar.countdownStart = platform::GetTickCount();
      return;
    case 180: {
      for (int32_t& value : bar.longs) value = body.Word();
      if (SceneCtrl) SceneCtrl->StartMiniGame(61 + (bar.longs[1] + bar.longs[2]) % 4);
      return;
    }
    case 181:
      return RaceLine(std::string(kEventBossName) + "进入无敌状态", 1);
    case 182:
      return RaceLine(std::string(kEventBossName) + "无敌时间结束", 1);
    case 194:
      return SkillRows(bar, body);
    default:
      break;
  }
  static constexpr const char* kBossSkills[] = {
      "玄武施展气疗术", "朱雀施展重生术", "白虎施展狂怒吼",  "青龙施展金钟铁甲",
      "麒麟施展定身术", "风怪无敌开始",   "风怪无敌时间结束"};
  if (sub >= 142 && sub <= 148) RaceLine(kBossSkills[sub - 142], 1);
}
