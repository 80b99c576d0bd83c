// The desktop's message boxes through SDL: usable before the main window exists, texts in the
// system code page (GBK on a simplified-Chinese system, Big5 on any other) shown as UTF-8.
// Where no box can be shown (a headless run) the text goes to stderr and the answer comes from
// the scripted queue, which tests fill; an empty queue answers no.
#pragma once

#include <string>

namespace platform {

enum class BoxButtons { kOkCancel, kYesNo };

// True for OK or Yes. While scripted answers wait, the box is not shown and the first answer is
// taken.
bool AskQuestion(const std::string& text, const std::string& caption, BoxButtons buttons);

// Queues answers for the coming questions; each question takes the oldest.
void ScriptAnswer(bool answer);
void ClearScriptedAnswers();

// Makes ShowMessageBox show SDL boxes (stderr when none can be shown).
void InstallSdlMessageBoxes();

}  // namespace platform
