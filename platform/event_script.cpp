/*
 * Turns the text of an input script into a list of steps in one pass over its lines. The branch
 * for a line's action fills the fields it needs and sets ok, and a step is added only when ok
 * holds and no word is left over. Any other line that is not blank falls through to the error at
 * the bottom of the loop, which ends parsing with the earlier steps already in the caller's
 * vector.
 */
#include "platform/event_script.h"

#include <sstream>

namespace platform {

bool ParseEventScript(std::string_view text, std::vector<ScriptStep>& steps, std::string& error) {
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // The cut comes before any parsing, so typed text and file names cannot contain '#'. Without
    // one, find gives npos and the whole line stays.
    line = line.substr(0, line.find('#'));
    std::istringstream fields(line);
    ScriptStep step;
    std::string action;
    if (!(fields >> step.tick)) {
      // Blank and comment-only lines are skipped but still counted, so the number in an error
      // matches the file.
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;  // blank
    } else if (fields >> action) {
      bool ok = true;
      if (action == "key" || action == "ctrl-key" || action == "alt-key") {
        step.action = ScriptStep::Action::kKey;
        step.ctrl = action == "ctrl-key";
        step.alt = action == "alt-key";
        ok = bool(fields >> step.a);
      } else if (action == "key-down" || action == "key-up") {
        step.action =
            action == "key-down" ? ScriptStep::Action::kKeyDown : ScriptStep::Action::kKeyUp;
        ok = bool(fields >> step.a);
      } else if (action == "click" || action == "ctrl-click" || action == "rclick" ||
                 action == "move" || action == "press" || action == "release" ||
                 action == "rpress" || action == "rrelease" || action == "dclick") {
        const bool right = action == "rclick" || action == "rpress" || action == "rrelease";
        // Without the leading r both buttons share one chain: rpress becomes press with right set.
        // The flag decides, not the letter, because release starts with r too. click and
        // ctrl-click match none of the names and end as kClick.
        const std::string_view base = std::string_view(action).substr(right ? 1 : 0);
        step.action = base == "move"      ? ScriptStep::Action::kMove
                      : base == "press"   ? ScriptStep::Action::kPress
                      : base == "release" ? ScriptStep::Action::kRelease
                      : base == "dclick"  ? ScriptStep::Action::kDblClick
                                          : ScriptStep::Action::kClick;
        step.ctrl = action == "ctrl-click";
        step.right = right;
        ok = bool(fields >> step.a >> step.b);
      } else if (action == "leap") {
        step.action = ScriptStep::Action::kLeap;
        ok = bool(fields >> step.a) && step.a > 0;
      } else if (action == "shot") {
        step.action = ScriptStep::Action::kShot;
        ok = bool(fields >> step.file);
      } else if (action == "type") {
        step.action = ScriptStep::Action::kType;
        // Takes the rest of the line, inner spaces included, which leaves nothing for the leftover
        // check below.
        std::getline(fields >> std::ws, step.text);
        while (!step.text.empty() && (step.text.back() == '\r' || step.text.back() == ' ')) {
          step.text.pop_back();
        }
        ok = !step.text.empty();
      } else {
        // quit needs no fields, since kQuit is a step's default action.
        ok = action == "quit";
      }
      std::string rest;
      // An extra word makes the line bad: "10 click 5 6 7" is refused.
      if (ok && !(fields >> rest)) {
        steps.push_back(step);
        continue;
      }
    }
    error = "line " + std::to_string(number) + ": " + line;
    return false;
  }
  return true;
}

}  // namespace platform
