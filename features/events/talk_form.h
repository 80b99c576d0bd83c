// The event dialogue window: one window of the game stage for what scripted events say. A speech
// alternates between the own role (even lines) and an NPC (odd lines), a dialogue names each
// line's speaker, and a question shows line 0 with up to six numbered answers whose choice goes
// to a callback. Every show is modal; the page buttons walk the lines and the last one closes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/skills/sheet_chart.h"

class Twb_Button;
class Twb_NPC;

class Twb_TalkForm : public Twb_Form {
 public:
  static constexpr int32_t kMaxLines = 64;
  static constexpr size_t kLineBytes = 250;
  static constexpr int32_t kMaxAnswers = 6;
  // Portrait values below 0: the NPC's figure, or the own role's portrait.
  static constexpr int32_t kDrawFigure = -1, kOwnPortrait = -2;

  Twb_TalkForm();

  void Clear();
  void SetTitle(const std::string& text);
  // A name's drawing position: centred on left + 102 by 3.4 pixels a byte, top + 211.
  int32_t NameX(size_t bytes) const;
  int32_t TitleX() const { return NameX(Title.size()); }
  int32_t TitleY() const { return Top + 211; }
  // No NPC and no object: the figure, none yet; an NPC: its portrait picture or its figure; any
  // other object (an area, a monster): the own role's portrait.
  void SetNpc(const Twb_NPC* npc, bool objectGiven);
  void SetNpcById(uint16_t npcId);
  void SetText(const std::string& text);
  void SetAnswer(int32_t index, const std::string& text);
  void SetAnswers(const std::vector<std::string>& texts);
  void ShowSpeech(const std::vector<std::string>& texts);
  void ShowDialogue(const std::vector<uint16_t>& speakers, const std::vector<std::string>& texts);
  // `effectShow`: the scene's effect runner opened the question, and closing it finishes the
  // running effect; another opener's question leaves the effect queue alone.
  void ShowWithCallback(std::function<void(int32_t)> callback, bool effectShow);
  // The page buttons' action: the next non-empty line, or the close after the last one.
  void Next();

  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Draw(Twb_MenuHandler& handler) override;

  // Who speaks the current line: an NPC (true) or the own role. Plain mode gives the odd lines
  // to the NPC, speaker mode reads the line's speaker; an open question is the NPC's.
  bool NpcLine() const;
  bool OnLastLine() const { return Current >= LineCount - 1; }
  // Answers show, and take clicks, only on the last line of an open question.
  bool AnswersOpen() const { return AnswersShown && OnLastLine(); }
  // The answer whose rectangle holds the surface point, the highest index first; -1 none.
  int32_t AnswerAt(int32_t x, int32_t y) const;
  // An answer's rectangle on the surface.
  Rect AnswerRect(int32_t index) const;

  std::string Title;
  std::array<std::string, kMaxLines> Lines;
  int32_t LineCount = 0;
  int32_t Current = 0;
  bool SpeakerMode = false;
  std::vector<uint16_t> Speakers;  // one NPC number a line, 0 the own role
  int32_t Portrait = kDrawFigure;  // a picture index, or one of the values above
  int32_t FigureLook = kDrawFigure;
  uint16_t ShownNpc = 0;  // the NPC number shown, 0 none; no pointer that could outlive it
  std::array<std::string, kMaxAnswers> Answers;
  std::array<Rect, kMaxAnswers> AnswerRects{};  // relative to the window
  std::array<uint16_t, kMaxAnswers> AnswerColours{};
  int32_t AnswerCount = 0;
  bool AnswersShown = false;
  std::function<void(int32_t)> Callback;
  int32_t Chosen = -1;
  bool Relayout = false;
  bool EffectShow = false;
  Twb_Button* UpperButton = nullptr;  // shown on NPC lines
  Twb_Button* LowerButton = nullptr;  // shown on the own role's lines

 private:
  void StoreLines(const std::vector<std::string>& texts);
  void ShowModal();
  void LayOut();
  void PlaceButtons();
  // Hidden, modality cleared, the talk over; the running effect finishes when it opened the
  // window. A finished question's answers never show under a later speech.
  void Close();
  void SetNpcFromRecord(uint16_t npcId);
  // Drawing (talk_form_paint.cpp).
  void PaintTalk(Twb_MenuHandler& handler);
  void DrawPortrait() const;
  void DrawOwnPortrait() const;
  void DrawFigure() const;
  void DrawName() const;
  void DrawLine() const;
  void DrawAnswers() const;
};

inline FormGlobal<Twb_TalkForm> TalkForm;

// The own role's portrait among the preset pictures: set by sex (1 or 2); a merchant look of the
// own man in group 4, else the face number (less 127 for sex 2) in group 0. Nothing for another
// sex or a number outside 1..16.
std::optional<PresetPortrait> OwnTalkPortrait(uint8_t sex, uint8_t manKind, uint8_t face);
