#include "tools/seam_listing/class_scan.h"

#include <cstddef>
#include <utility>

#include "tools/seam_listing/code_tokens.h"

namespace {

using Tokens = std::vector<std::string_view>;

bool Word(std::string_view token) {
  const char c = token.front();
  return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         static_cast<unsigned char>(c) >= 0x80;
}

bool Access(std::string_view token) {
  return token == "public" || token == "protected" || token == "private";
}

// Follows the depth of template arguments; ">>" comes as two tokens.
void Nest(std::string_view token, int& angle) {
  if (token == "<") ++angle;
  if (token == ">" && angle > 0) --angle;
}

// The index of the token closing the bracket opened at `open`, or the end.
size_t Closing(const Tokens& t, size_t open, std::string_view opening, std::string_view closing) {
  int depth = 0;
  for (size_t i = open; i < t.size(); ++i) {
    if (t[i] == opening) ++depth;
    if (t[i] == closing && --depth == 0) return i;
  }
  return t.size();
}

// The class name of one base specifier: its last word outside template arguments.
std::string BaseName(const Tokens& t, size_t begin, size_t end) {
  std::string_view name;
  int angle = 0;
  for (size_t i = begin; i < end; ++i) {
    Nest(t[i], angle);
    if (angle == 0 && Word(t[i]) && !Access(t[i]) && t[i] != "virtual") name = t[i];
  }
  return std::string(name);
}

// A member function declared by the tokens [begin, end) of one member declaration, kept when it
// is virtual or overrides; the declaration ends before its body or at its semicolon.
void AddFunction(const Tokens& t, size_t begin, size_t end, ClassDefinition& out) {
  while (end - begin >= 2 && Access(t[begin]) && t[begin + 1] == ":") begin += 2;
  int angle = 0;
  size_t open = end;
  for (size_t i = begin; i < end && open == end; ++i) {
    Nest(t[i], angle);
    if (t[i] == "(" && angle == 0) open = i;
  }
  if (open == end || open == begin || !Word(t[open - 1])) return;
  if (open - begin >= 2 && t[open - 2] == "~") return;  // destructors are no operations
  MemberFunction function{std::string(t[open - 1])};
  for (size_t i = begin; i < open; ++i) function.declaredVirtual |= t[i] == "virtual";
  for (size_t i = Closing(t, open, "(", ")"); i < end; ++i) {
    function.overrides |= t[i] == "override" || t[i] == "final";
  }
  if (function.declaredVirtual || function.overrides) out.functions.push_back(function);
}

// The member declarations of the body between the braces at `open` and `close`. A brace outside
// parentheses ends a function's declaration (its body follows) or belongs to a nested class or
// an initializer; either way its contents are skipped.
void ScanBody(const Tokens& t, size_t open, size_t close, ClassDefinition& out) {
  size_t start = open + 1;
  int parens = 0;
  for (size_t i = open + 1; i < close; ++i) {
    if (t[i] == "(") ++parens;
    if (t[i] == ")") --parens;
    if (parens > 0) continue;
    if (t[i] == ";") {
      AddFunction(t, start, i, out);
      start = i + 1;
    } else if (t[i] == "{") {
      AddFunction(t, start, i, out);
      i = Closing(t, i, "{", "}");
      start = i + 1;
    }
  }
}

// The class whose key ("class" or "struct") is at `key`, when a definition follows: the name,
// an optional "final", the bases and the body. Forward declarations, elaborated type names and
// template parameters are no definitions.
bool ScanClass(const Tokens& t, size_t key, ClassDefinition& out, size_t& bodyOpen) {
  if (key > 0 && t[key - 1] == "enum") return false;
  size_t i = key + 1;
  while (i < t.size() && t[i] == "[") i = Closing(t, i, "[", "]") + 1;  // attributes
  if (i >= t.size() || !Word(t[i])) return false;
  while (i + 2 < t.size() && t[i + 1] == "::" && Word(t[i + 2])) i += 2;
  out.name = std::string(t[i++]);
  if (i < t.size() && t[i] == "final") ++i;
  if (i < t.size() && t[i] == ":") {
    size_t begin = ++i;
    int angle = 0;
    for (; i < t.size() && t[i] != "{"; ++i) {
      if (t[i] == ";" || t[i] == ")" || t[i] == "(") return false;
      Nest(t[i], angle);
      if (t[i] == "," && angle == 0) {
        out.bases.push_back(BaseName(t, begin, i));
        begin = i + 1;
      }
    }
    if (i >= t.size()) return false;
    out.bases.push_back(BaseName(t, begin, i));
  }
  if (i >= t.size() || t[i] != "{") return false;
  bodyOpen = i;
  return true;
}

}  // namespace

std::vector<ClassDefinition> ScanClasses(std::string_view source) {
  const Tokens t = CodeTokens(source);
  std::vector<ClassDefinition> classes;
  for (size_t key = 0; key < t.size(); ++key) {
    if (t[key] != "class" && t[key] != "struct") continue;
    ClassDefinition definition;
    size_t open = 0;
    if (!ScanClass(t, key, definition, open)) continue;
    ScanBody(t, open, Closing(t, open, "{", "}"), definition);
    classes.push_back(std::move(definition));
  }
  return classes;
}
