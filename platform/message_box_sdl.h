// The desktop's message boxes: usable before the main window exists, each in a small window of
// its own that the game draws (its font has every character the texts use). Texts are in the
// system code page (GBK on a simplified-Chinese system, Big5 on any other). Enter answers with
// the first button, Esc and closing the window with the last; a stop signal or the loss of the
// display ends the box with the last button's answer too. Where no box can be shown (a headless
// run, no font yet) the text goes to stderr as UTF-8 and a question takes the scripted queue's
// answer, which tests fill; an empty queue answers no.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "platform/surface.h"

namespace platform {

enum class BoxButtons { kOk, kOkCancel, kYesNo };

// A box as the game draws it: the panel with the text and the buttons, and each button's
// rectangle on it in order. A null picture: the box cannot be drawn.
struct BoxPicture {
  std::unique_ptr<Surface> picture;
  std::vector<Rect> buttons;
};
using BoxPainter = BoxPicture (*)(const std::string& text, BoxButtons buttons);
void SetBoxPainter(BoxPainter painter);

// True for OK or Yes. While scripted answers wait, the box is not shown and the first answer is
// taken.
bool AskQuestion(const std::string& text, const std::string& caption, BoxButtons buttons);

// Queues answers for the coming questions; each question takes the oldest.
void ScriptAnswer(bool answer);
void ClearScriptedAnswers();

// Makes ShowMessageBox show these boxes.
void InstallSdlMessageBoxes();

}  // namespace platform
