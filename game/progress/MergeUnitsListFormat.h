#pragma once
// The board save file's object graph: a MergeUnitsList as .NET's BinaryFormatter
// records it (the struct, its List<MergeUnitData> with _items/_size/_version,
// each record with its auto-property backing fields and the boxed WarriorType),
// the game's code library recorded under a configurable name. A file is read
// whatever name it gives the library, so saves written under an earlier name load.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/serialization/NrbfDocument.h"
#include "game/progress/MergeUnitsList.h"
#include "game/progress/SaveFormat.h"

class MergeUnitsListFormat {
 public:
  static inline const std::string DefaultLibraryName = "mergesiege";

  // `libraryName` is the name files are written under.
  explicit MergeUnitsListFormat(const std::string& libraryName = DefaultLibraryName);

  std::vector<std::uint8_t> Write(const MergeUnitsList& list) const;
  // Raises Engine::Serialization::NrbfException for a malformed stream or a graph of another shape.
  MergeUnitsList Read(std::span<const std::uint8_t> bytes) const;

  Engine::Serialization::Document ToDocument(const MergeUnitsList& list) const;
  MergeUnitsList FromDocument(const Engine::Serialization::Document& document) const;

  // The library as written files name it: "<name>, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null".
  const std::string& Library() const { return _library; }
  // The library a read graph's root names, in full; raises NrbfException when the root is no MergeUnitsList.
  static std::string LibraryOf(const Engine::Serialization::Document& document);
  // The length of List<T>'s backing array after `count` Adds: 0, then 4, doubling when full.
  static size_t Capacity(size_t count);

 private:
  struct FullLibraryName {
    std::string text;
  };
  explicit MergeUnitsListFormat(FullLibraryName library);

  MergeUnitsList FromDocumentOfOwnLibrary(const Engine::Serialization::Document& document) const;
  Engine::Serialization::ObjectId AddRecord(Engine::Serialization::Document& document, const MergeUnitData& data) const;
  MergeUnitData ReadRecord(const Engine::Serialization::Document& document, const Engine::Serialization::Value& value,
                           size_t index) const;
  const Engine::Serialization::ClassObject& ClassOf(const Engine::Serialization::Document& document,
                                                    const Engine::Serialization::Value& value,
                                                    const Engine::Serialization::ClassLayout& expected,
                                                    const std::string& what) const;

  std::string _library;
  std::shared_ptr<const Engine::Serialization::ClassLayout> _boardLayout;
  std::shared_ptr<const Engine::Serialization::ClassLayout> _listLayout;
  std::shared_ptr<const Engine::Serialization::ClassLayout> _recordLayout;
  std::shared_ptr<const Engine::Serialization::ClassLayout> _kindLayout;
  Engine::Serialization::MemberType _recordType;
};

template <>
struct SaveLoadSystem::SaveFormat<MergeUnitsList> {
  using Type = MergeUnitsListFormat;
};
