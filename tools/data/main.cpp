// ninefold-data build <levels folder | tree.json> -o <resource>
// ninefold-data dump <resource>
#include <cstdio>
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

int Build(const std::string& source, const std::string& output) {
  std::string bytes;
  std::vector<std::string> errors;
  if (!Data::LevelPack::Build(source, bytes, errors)) {
    for (const auto& e : errors) std::cerr << "ninefold-data: error: " << e << "\n";
    return 1;
  }
  std::string error;
  std::error_code ec;
  const std::filesystem::path target(output);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  if (!foundation::AtomicFile::Write(output, bytes, error)) {
    std::cerr << "ninefold-data: error: " << error << "\n";
    return 1;
  }
  return 0;
}

int Dump(const std::string& resource) {
  std::string bytes, error, json;
  if (!Data::LevelPack::ReadFile(resource, bytes, error) || !Data::LevelPack::Dump(bytes, json, error)) {
    std::cerr << "ninefold-data: error: " << resource << ": " << error << "\n";
    return 1;
  }
  std::cout << json << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 4 && args[0] == "build" && args[2] == "-o") return Build(args[1], args[3]);
  if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
  return Usage();
}
