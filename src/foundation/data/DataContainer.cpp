#include "src/foundation/data/DataContainer.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/App.h"
#include "engine/resources/Resources.h"
#include "src/foundation/core/AtomicFile.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/JsonReader.h"
#include "src/foundation/data/ContextPool.h"
#include "src/foundation/data/DataBuilder.h"
#include "src/foundation/data/DataTreeJson.h"
#include "src/foundation/data/JsonFileSystem.h"
#include "src/foundation/data/ResourceFileSystem.h"
#include "src/foundation/core/PlatformServices.h"

namespace foundation {

using SvcPlatform::Diagnostics::Debugger;
using Json = foundation::Json;

namespace {

template <class T>
struct ContainerState {
  std::shared_ptr<T> instance;
  std::string postfix;
};

template <class T>
ContainerState<T>& S() {
  static ContainerState<T> state;
  return state;
}

void EnsureFileSystem() {
  if (!JsonFileSystem::HasVaileFileSystem()) JsonFileSystem::SetFileSystem(std::make_shared<ResourceFileSystem>());
}

double RealTime() {
  if (engine::App* app = engine::App::TryCurrent()) return app->RealtimeSinceStartup();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string FloatText(double seconds) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(seconds));
  return std::string(buf, r.ptr);
}

std::string DataPath() {
  engine::App* app = engine::App::TryCurrent();
  return app ? app->config().dataPath : std::string();
}

std::shared_ptr<Data::Root> Decode(const std::vector<uint8_t>& bytes, const std::string& name) {
  std::string error;
  auto root = Data::DataBuilder().DeserializeRoot(bytes.data(), bytes.size(), &error);
  if (!root) Debugger::Error("DataContainer : cannot decode " + name + " : " + error);
  return root;
}

}  // namespace

template <class T>
std::shared_ptr<T> DataContainer<T>::Data() {
  if (!S<T>().instance) S<T>().instance = LoadBinary();
  return S<T>().instance;
}

template <class T>
void DataContainer<T>::SetStaticInstance(std::shared_ptr<T> data) {
  Debugger::Assert(data != nullptr, "DataContainer.SetStaticInstance : data is null");
  S<T>().instance = std::move(data);
}

template <class T>
void DataContainer<T>::SetPostfix(const std::string& pf) {
  Debugger::Info("DataContainer.SetPostfix : " + pf);
  S<T>().postfix = pf;
  ResourceFileSystem::subPath = pf;
  PlatformServices::SetPrefix("." + pf);
}

template <class T>
std::string DataContainer<T>::GetPostfix() {
  return S<T>().postfix;
}

template <class T>
void DataContainer<T>::Reload() {
  auto loaded = LoadBinary();
  if (loaded) S<T>().instance = std::move(loaded);
  else Debugger::Warning("DataContainer.Reload : keeping the data loaded before");
}

template <class T>
std::string DataContainer<T>::ResourceName() {
  const std::string& pf = S<T>().postfix;
  return std::string(T::FullName) + (pf.empty() ? "" : "." + pf) + ".bin";
}

template <class T>
std::string DataContainer<T>::BinaryOutputPath() {
  const std::string& pf = S<T>().postfix;
  return DataPath() + "/Data/Resources/" + T::FullName + (pf.empty() ? "" : "." + pf) + ".bin.bytes";
}

template <class T>
std::shared_ptr<T> DataContainer<T>::LoadBinary() {
  EnsureFileSystem();
  auto previous = ContextPool::Take();
  const double start = RealTime();
  const std::string name = ResourceName();
  std::shared_ptr<T> result;
  if (auto bytes = engine::Resources::LoadBytes(name)) result = Decode(*bytes, name);
  else Debugger::Error("DataContainer.LoadBinary : resource " + name + " is missing");
  // No partial tree: a failed load leaves the pool as it was.
  if (!result) ContextPool::Restore(std::move(previous));
  Debugger::Info(std::string(T::FullName) + "." + S<T>().postfix + " Binary Loading done - " +
                 FloatText(RealTime() - start));
  return result;
}

template <class T>
void DataContainer<T>::LoadBinaryFromFile(const std::string& fn) {
  EnsureFileSystem();
  Debugger::Info("start loading down loaded file : " + fn);
  auto previous = ContextPool::Take();
  const double start = RealTime();
  std::error_code ec;
  const bool exists = std::filesystem::is_regular_file(fn, ec);
  Debugger::Info((exists ? "File Exist : " : "File not Exist : ") + fn);
  std::shared_ptr<T> result;
  if (exists) {
    const auto size = std::filesystem::file_size(fn, ec);
    if (ec || size > Data::DataBuilder::MaxResourceBytes) {
      Debugger::Error("DataContainer.LoadBinaryFromFile : " + fn + " is unreadable or too large");
    } else {
      std::ifstream in(fn, std::ios::binary);
      std::vector<uint8_t> bytes(static_cast<size_t>(size));
      if (in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        result = Decode(bytes, fn);
      else
        Debugger::Error("DataContainer.LoadBinaryFromFile : cannot read " + fn);
    }
  } else {
    Debugger::Error("DataContainer.LoadBinaryFromFile : Could not find file '" + fn + "'.");
  }
  if (result) S<T>().instance = std::move(result);
  else ContextPool::Restore(std::move(previous));
  Debugger::Info("Download Binary Loading done - " + FloatText(RealTime() - start));
}

template <class T>
std::shared_ptr<T> DataContainer<T>::Load() {
  EnsureFileSystem();
  auto previous = ContextPool::Take();
  const double start = RealTime();
  const std::string typeName = T::FullName;
  std::string text;
  try {
    text = JsonFileSystem::Read(typeName);
  } catch (const FileNotFoundException& e) {
    Debugger::Warning(std::string(e.what()) + " " + typeName + ".Load() Fail, Making empty one");
    return std::make_shared<T>();
  } catch (const std::exception& e) {
    // A missing folder or an unreadable file: logged here rather than thrown at the editor.
    Debugger::Error(typeName + ".Load() : " + e.what());
    ContextPool::Restore(std::move(previous));
    return nullptr;
  }
  std::shared_ptr<T> result;
  try {
    Json json = JsonReader::Parse(text);
    result = Data::DataTreeJson::FromJson(json, [](const std::string& link) { return JsonFileSystem::Read(link); });
  } catch (const JsonReadError& e) {
    Debugger::Error("JsonDeserializationException : " + e.reason() + "  on " + typeName + ".txt Line:" +
                    std::to_string(e.line()) + "  Col:" + std::to_string(e.column()));
  } catch (const std::exception& e) {
    Debugger::Error("JsonDeserializationException : " + std::string(e.what()) + "  on " + typeName + ".txt");
  }
  if (!result) ContextPool::Restore(std::move(previous));
  Debugger::Info(typeName + " Loading done - " + FloatText(RealTime() - start));
  return result;
}

template <class T>
void DataContainer<T>::Save(const std::shared_ptr<T>& target) {
  Debugger::Assert(target != nullptr, "DataContainer.Save : target is null");
  if (!target) return;
  const std::string typeName = T::FullName;
  Debugger::Info(typeName + " Saving");
  EnsureFileSystem();
  Data::DataTreeJson::AssignKeys(*target);
  const std::string text = Data::DataTreeJson::Text(
      *target, [](const std::string& name, const std::string& linked) { JsonFileSystem::Write(name, linked); });
  JsonFileSystem::Write(typeName, text);
}

template <class T>
void DataContainer<T>::SaveBinary(const std::shared_ptr<T>& target) {
  Debugger::Assert(target != nullptr, "DataContainer.SaveBinary : target is null");
  if (!target) return;
  Debugger::Info(std::string(T::FullName) + "." + S<T>().postfix + " Saving");
  const std::string path = BinaryOutputPath();
  std::error_code ec;
  std::filesystem::create_directories(DataPath() + "/Data/Resources", ec);
  std::string bytes, error;
  if (!Data::DataBuilder::Serialize(*target, bytes, Data::DataBuilder::WriteMode::EveryField, &error)) {
    Debugger::Error("DataContainer.SaveBinary : " + error);
    return;
  }
  if (!AtomicFile::Write(path, bytes, error)) {
    Debugger::Error("DataContainer.SaveBinary : " + error);
    return;
  }
  Debugger::Info(path + " Saving Done");
}

template <class T>
void DataContainer<T>::ResetForTesting() {
  S<T>().instance.reset();
  S<T>().postfix.clear();
  ResourceFileSystem::subPath.clear();
}

template class DataContainer<Data::Root>;

}  // namespace foundation
