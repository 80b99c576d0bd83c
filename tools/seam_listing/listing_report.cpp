/*
 * Turns the scanned interfaces into the printed listing in one pass that writes each interface's
 * paragraph while collecting the totals, the unimplemented interfaces and who declares which
 * operation. The closing sections are written from those collections, so they come after the loop.
 * Paragraphs and lists of names go through the same wrapping helper.
 */
#include "tools/seam_listing/listing_report.h"

#include <cstddef>
#include <cstdio>
#include <map>

namespace {

constexpr size_t kWidth = 100;

// printf-style text of at most a line.
template <class... Values>
std::string Text(const char* format, Values... values) {
  char line[256];
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

// `names` after `head`, separated by commas, continued on lines indented by four spaces.
std::string NameLines(std::string head, const std::vector<std::string>& names) {
  std::string text;
  std::string line = std::move(head);
  bool fresh = false;  // a continuation line without a name yet
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string name = names[i] + (i + 1 < names.size() ? "," : "");
    // The width counts the joining space and the name's trailing comma. A name too long for the
    // limit is not split; it runs past the limit on its own line.
    if (line.size() + 1 + name.size() > kWidth && !fresh) {
      text += line + "\n";
      // Three spaces, because the space put before each name makes the fourth.
      line = "   ";
      fresh = true;
    }
    line += " " + name;
    fresh = false;
  }
  return text + line + "\n";
}

}  // namespace

std::string ListingReport(const std::vector<InterfaceSeams>& interfaces) {
  std::string text;
  size_t operations = 0, waiting = 0;
  std::vector<std::string> unimplemented;
  std::map<std::string, std::vector<std::string>> declaredBy;
  for (const InterfaceSeams& seams : interfaces) {
    operations += seams.operations.size();
    waiting += seams.waiting.size();
    // Cannot wrap below zero, as the waiting operations are a subset of the operations.
    const size_t answered = seams.operations.size() - seams.waiting.size();
    std::string head =
        Text("%s (%s): %zu operations, %zu answered, %zu waiting", seams.name.c_str(),
             seams.path.c_str(), seams.operations.size(), answered, seams.waiting.size());
    // The colon appears only when names follow, so a fully answered interface ends in "0 waiting".
    if (!seams.waiting.empty()) head += ":";
    text += NameLines(std::move(head), seams.waiting);
    if (!seams.implemented) {
      unimplemented.push_back(seams.name + (seams.implementedInTests ? " (tests only)" : ""));
    }
    for (const std::string& operation : seams.operations) {
      // An interface lists an operation name once, overloads included, so two entries here mean
      // two interfaces.
      declaredBy[operation].push_back(seams.name);
    }
  }

  text += Text("\nSummary: %zu interfaces, %zu operations, %zu answered, %zu waiting\n",
               interfaces.size(), operations, operations - waiting, waiting);
  text += NameLines(Text("No implementer in production code (%zu):", unimplemented.size()),
                    unimplemented);
  std::vector<std::string> shared;
  // The map iterates in name order, which sorts the shared operations alphabetically.
  for (const auto& [operation, names] : declaredBy) {
    if (names.size() > 1) shared.push_back(operation);
  }
  text += Text("Operation names declared in more than one interface (%zu):\n", shared.size());
  for (const std::string& operation : shared) {
    text += NameLines("  " + operation + ":", declaredBy[operation]);
  }
  return text;
}
