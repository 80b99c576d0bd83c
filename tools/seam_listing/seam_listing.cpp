/*
 * Matches virtual operations with their overrides purely by name, from the classes scanned out of
 * each file's text. The main pass first gathers the classes of all files, then indexes them by
 * base name, and only then walks the descendants of each interface to see which operations are
 * overridden. The check of the test stacks builds on that result and compares each port's
 * operations with the overrides of the class named after it. No types are resolved, so namespaces
 * and parameter lists play no part in the matching.
 */
#include "tools/seam_listing/seam_listing.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string_view>

#include "tools/seam_listing/class_scan.h"

namespace {

constexpr std::array<std::string_view, 5> kInterfaceSuffixes = {"Link", "Seam", "Hooks", "Sources",
                                                                "Port"};
constexpr std::array<std::string_view, 2> kNonProductionFolders = {"tests", "bench"};

// Looks for the folder at the start of the path or after a slash, so "tests/a.cpp" and
// "ui/tests/a.cpp" are both non-production while "ui/contests/a.cpp" stays production.
bool Production(std::string_view path) {
  for (std::string_view folder : kNonProductionFolders) {
    const std::string inside = std::string(folder) + "/";
    if (path.starts_with(inside) || path.find("/" + inside) != std::string_view::npos) return false;
  }
  return true;
}

bool InterfaceName(std::string_view name) {
  return std::any_of(kInterfaceSuffixes.begin(), kInterfaceSuffixes.end(),
                     [&](std::string_view suffix) { return name.ends_with(suffix); });
}

struct ScannedClass {
  ClassDefinition definition;
  // Points into the caller's list of files, which must stay in place while the scanned classes are
  // used.
  const SourceFile* file;
  bool production;
};

// The operations a class declares itself: virtual functions that override nothing.
std::vector<std::string> OwnOperations(const ClassDefinition& definition) {
  std::vector<std::string> operations;
  for (const MemberFunction& function : definition.functions) {
    // A function marked both virtual and override belongs to a base, so it is not counted as a new
    // operation.
    if (!function.declaredVirtual || function.overrides) continue;
    if (std::find(operations.begin(), operations.end(), function.name) == operations.end()) {
      operations.push_back(function.name);
    }
  }
  return operations;
}

// The classes deriving from `name`, directly or through others (by class name).
std::vector<const ScannedClass*> Descendants(
    const std::string& name, const std::multimap<std::string, const ScannedClass*>& derived) {
  std::vector<const ScannedClass*> found;
  // Each name is expanded once, which ends the walk even when classes seem to derive from each
  // other in a circle. Classes sharing a name are still all found, since the results are compared
  // by address.
  std::set<std::string> seen = {name};
  std::vector<std::string> pending = {name};
  while (!pending.empty()) {
    const std::string base = pending.back();
    pending.pop_back();
    const auto [first, last] = derived.equal_range(base);
    for (auto it = first; it != last; ++it) {
      if (std::find(found.begin(), found.end(), it->second) != found.end()) continue;
      found.push_back(it->second);
      if (seen.insert(it->second->definition.name).second) {
        pending.push_back(it->second->definition.name);
      }
    }
  }
  return found;
}

}  // namespace

std::vector<InterfaceSeams> ListSeams(const std::vector<SourceFile>& files) {
  std::vector<ScannedClass> classes;
  for (const SourceFile& file : files) {
    for (ClassDefinition& definition : ScanClasses(file.text)) {
      classes.push_back({std::move(definition), &file, Production(file.path)});
    }
  }
  // The index holds pointers into the class list, so it is built only after the list is complete;
  // a later push_back could move the elements.
  std::multimap<std::string, const ScannedClass*> derived;
  for (const ScannedClass& scanned : classes) {
    for (const std::string& base : scanned.definition.bases) derived.emplace(base, &scanned);
  }

  std::vector<InterfaceSeams> interfaces;
  for (const ScannedClass& scanned : classes) {
    if (!scanned.production || !InterfaceName(scanned.definition.name)) continue;
    InterfaceSeams seams;
    seams.name = scanned.definition.name;
    seams.path = scanned.file->path;
    seams.operations = OwnOperations(scanned.definition);
    // A class with a matching name that only overrides others' operations is not an interface of
    // its own.
    if (seams.operations.empty()) continue;
    std::set<std::string> answered;
    for (const ScannedClass* implementer : Descendants(seams.name, derived)) {
      (implementer->production ? seams.implemented : seams.implementedInTests) = true;
      // A test class sets its flag but its overrides count for nothing.
      if (!implementer->production) continue;
      for (const MemberFunction& function : implementer->definition.functions) {
        // Only the name is kept, so overriding one overload answers the operation for all of them.
        if (function.overrides) answered.insert(function.name);
      }
    }
    for (const std::string& operation : seams.operations) {
      if (!answered.contains(operation)) seams.waiting.push_back(operation);
    }
    interfaces.push_back(std::move(seams));
  }
  // Stability keeps interfaces of the same file in the order they were declared.
  std::stable_sort(
      interfaces.begin(), interfaces.end(),
      [](const InterfaceSeams& a, const InterfaceSeams& b) { return a.path < b.path; });
  return interfaces;
}

std::vector<MissingForwarders> MissingLayerForwarders(const std::vector<SourceFile>& files) {
  std::map<std::string, std::set<std::string>> forwarded;
  for (const SourceFile& file : files) {
    for (const ClassDefinition& definition : ScanClasses(file.text)) {
      if (!definition.name.ends_with("Layers")) continue;
      // Classes of the same name in several files add to one set.
      std::set<std::string>& names = forwarded[definition.name];
      for (const MemberFunction& function : definition.functions) {
        if (function.overrides) names.insert(function.name);
      }
    }
  }
  std::vector<MissingForwarders> missing;
  for (const InterfaceSeams& seams : ListSeams(files)) {
    if (!seams.name.ends_with("Port") || seams.path.find("/ports/") == std::string::npos) continue;
    // For a port without a stack this creates an empty set, so all its operations are reported as
    // missing.
    const std::set<std::string>& names = forwarded[seams.name + "Layers"];
    MissingForwarders port{seams.name, {}};
    for (const std::string& operation : seams.operations) {
      if (!names.contains(operation)) port.operations.push_back(operation);
    }
    if (!port.operations.empty()) missing.push_back(std::move(port));
  }
  return missing;
}
