// ninefold-data build <levels folder | tree.json> -o <resource>
// A levels folder holds 0.txt, 1.txt, ... in play order (assets/levels/MASTER).
// ninefold-data dump <resource>
// The dump is the tree's JSON form with the members that differ from a new record's;
// build reads it back to the same resource.
// Every failure is reported on one line per problem, naming the file and the place, and
// ends the program with exit status 1.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "src/foundation/core/AtomicFile.h"
#include "src/foundation/data/LevelPack.h"

namespace {

int Usage() {
  std::cerr << "usage: ninefold-data build <levels folder> -o <resource>\n"
               "       ninefold-data dump <resource>\n";
  return 2;
}

int Fail(const std::string& message) {
  std::cerr << "ninefold-data: error: " << message << "\n";
  return 1;
}

int Build(const std::string& source, const std::string& output) {
  std::string bytes;
  std::vector<std::string> errors;
  if (!Data::LevelPack::Build(source, bytes, errors)) {
    for (const auto& e : errors) Fail(e);
    return 1;
  }
  std::string error;
  std::error_code ec;
  const std::filesystem::path target(output);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  if (!foundation::AtomicFile::Write(output, bytes, error)) return Fail(error);
  return 0;
}

// A text that is not UTF-8 is still dumped (its bad bytes as \uFFFD), but the resource
// is reported as faulty.
int Dump(const std::string& resource) {
  std::string bytes, error, json;
  std::vector<std::string> invalidTexts;
  if (!Data::LevelPack::ReadFile(resource, bytes, error)) return Fail(error);
  if (!Data::LevelPack::Dump(bytes, json, error, &invalidTexts)) return Fail(resource + ": " + error);
  std::cout << json << "\n";
  std::cout.flush();
  if (invalidTexts.empty()) return std::cout ? 0 : Fail("cannot write the dump");
  std::string more;
  if (invalidTexts.size() > 1) more = " (and " + std::to_string(invalidTexts.size() - 1) + " more)";
  return Fail(resource + ": " + invalidTexts.front() + ", written as \\uFFFD" + more);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "build" && args[2] == "-o") return Build(args[1], args[3]);
    if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
    return Usage();
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}
