#pragma once
// One data root per type T, loaded on first use from the binary resource named after
// T and the variant postfix ("Data.Root.MASTER.bin"), kept for the whole process.
// Defined for T = Data::Root.
#include <memory>
#include <string>

namespace foundation {

template <class T>
class DataContainer {
 public:
  // The loaded root; loads it first when absent. nullptr when loading failed (the next
  // read tries again).
  static std::shared_ptr<T> Data();
  static void SetStaticInstance(std::shared_ptr<T> data);
  static void SetPostfix(const std::string& pf);
  static std::string GetPostfix();
  // A failed reload keeps the tree (and the record pool) it had.
  static void Reload();
  static std::shared_ptr<T> LoadBinary();
  // A failed load (missing file included) keeps the previous instance.
  static void LoadBinaryFromFile(const std::string& fn);
  // The JSON form through the file system; does not set the instance.
  static std::shared_ptr<T> Load();
  static void Save(const std::shared_ptr<T>& target);
  static void SaveBinary(const std::shared_ptr<T>& target);

  static std::string ResourceName();     // e.g. Data.Root.MASTER.bin
  static std::string BinaryOutputPath();  // <data path>/Data/Resources/Data.Root[.pf].bin.bytes
  static void ResetForTesting();          // forgets the instance and the postfix
};

}  // namespace foundation
