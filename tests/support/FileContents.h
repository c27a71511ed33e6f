#pragma once
// Whole files as tests read and write them: binary, no encoding, "" or no
// bytes for a file that cannot be opened.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Testing {

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  const std::string text = ReadText(path);
  return {text.begin(), text.end()};
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace Testing
