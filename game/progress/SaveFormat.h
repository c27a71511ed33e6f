#pragma once
// Names the codec that writes a record type to its save file; each codec
// specialises it beside its own declaration.
namespace SaveLoadSystem {

template <typename T>
struct SaveFormat;

}  // namespace SaveLoadSystem
