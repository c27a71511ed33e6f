/*
 * Reads an automation script into a list of commands, checking each line against one table of
 * words and operands. Parse cuts the text into lines, drops comments and blanks, and hands the
 * rest to ParseLine, which splits words, finds the grammar entry and reads the operands. The first
 * bad line throws, so a caller gets the whole script or nothing. Working text is passed as views
 * into the script; the commands keep their own copies.
 */
#include "app/automation/ScriptParser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "app/automation/ScriptError.h"

namespace Automation {
namespace {

// Required and Optional take the rest of the line; Word takes one word before the numbers.
enum class TextOperand { None, Required, Optional, Word };

// What each command word takes after it.
struct Grammar {
  std::string_view word;
  CommandKind kind;
  // The exact count of numbers, without the kind word: deploy has 3, for X, Z and COUNT.
  int numbers;
  bool wholeNonNegative;  // counts and cell indices
  TextOperand text;
  std::string_view usage;
};

// Deploy and sweep leave the whole number flag off because it would cover their coordinates too,
// which may be negative or fractional; ParseLine checks their count separately.
constexpr std::array<Grammar, 16> Commands{{
    {"wait", CommandKind::WaitSeconds, 1, false, TextOperand::None, "wait SECONDS"},
    {"wait-frames", CommandKind::WaitFrames, 1, true, TextOperand::None, "wait-frames N"},
    {"press", CommandKind::Press, 2, false, TextOperand::None, "press X Y"},
    {"move", CommandKind::Move, 2, false, TextOperand::None, "move X Y"},
    {"release", CommandKind::Release, 0, false, TextOperand::None, "release"},
    {"tap", CommandKind::Tap, 2, false, TextOperand::None, "tap X Y"},
    {"tap-world", CommandKind::TapWorld, 3, false, TextOperand::None, "tap-world X Y Z"},
    {"drag-world", CommandKind::DragWorld, 6, false, TextOperand::None, "drag-world X1 Y1 Z1 X2 Y2 Z2"},
    {"drag-cell", CommandKind::DragCell, 2, true, TextOperand::None, "drag-cell FROM TO"},
    {"click", CommandKind::Click, 0, false, TextOperand::Required, "click NAME"},
    {"wait-outcome", CommandKind::WaitOutcome, 1, false, TextOperand::None, "wait-outcome SECONDS"},
    {"deploy", CommandKind::Deploy, 3, false, TextOperand::Word, "deploy KIND X Z COUNT"},
    {"sweep", CommandKind::Sweep, 5, false, TextOperand::Word, "sweep KIND X1 Z1 X2 Z2 COUNT"},
    {"screenshot", CommandKind::Screenshot, 0, false, TextOperand::Required, "screenshot FILE"},
    {"dump", CommandKind::Dump, 0, false, TextOperand::Optional, "dump [FILE]"},
    {"quit", CommandKind::Quit, 0, false, TextOperand::None, "quit"},
}};

// Carriage returns are trimmed as well, so scripts with Windows line endings read the same. Text
// of blanks alone gives an empty view.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // Trimming on each round swallows runs of blanks, so no empty word is ever added.
  while (!(text = Trim(text)).empty()) {
    const auto end = text.find_first_of(" \t");
    words.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end);
  }
  return words;
}

// A plain decimal number: from_chars alone would also take "inf" and "nan".
bool ReadNumber(std::string_view word, double& value) {
  if (word.find_first_not_of("+-.0123456789eE") != std::string_view::npos) return false;
  // from_chars takes a leading minus but not a plus, so the plus is dropped first; a lone "+" is
  // then empty and refused below.
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc{} && end == word.data() + word.size() && !word.empty();
}

const Grammar* FindCommand(std::string_view word) {
  for (const Grammar& grammar : Commands)
    if (grammar.word == word) return &grammar;
  return nullptr;
}

// Needs trimmed, non-empty text: it takes the first word unasked, and the rest of the line is
// found by that word's length.
ScriptCommand ParseLine(int line, std::string_view text) {
  const std::string written(text);
  const auto words = Words(text);
  const Grammar* grammar = FindCommand(words.front());
  if (grammar == nullptr) throw ScriptError(line, written, fmt::format("unknown command '{}'", words.front()));
  // Always throws, so the code after a call to it can rely on the checked condition.
  auto fail = [&](const std::string& reason) {
    throw ScriptError(line, written, fmt::format("{}; write it as: {}", reason, grammar->usage));
  };

  ScriptCommand command{line, written, grammar->kind, {}, {}};
  // Taken from the line and not from the words, so blanks inside a name survive: "click Play  Now"
  // keeps both spaces.
  const std::string_view rest = Trim(text.substr(words.front().size()));
  size_t firstNumber = 1;
  if (grammar->text == TextOperand::Word) {
    if (words.size() < 2) fail("a warrior kind is missing");
    command.argument = words[1];
    firstNumber = 2;
  } else if (grammar->text != TextOperand::None) {
    if (rest.empty() && grammar->text == TextOperand::Required) fail("a name or file is missing");
    command.argument = rest;
    return command;
  }
  // For "sweep Archer 0 0 4 0 6" there are 7 words and the numbers start at word 2, so 5 are
  // given, as the table asks.
  const size_t given = words.size() - firstNumber;
  if (given != static_cast<size_t>(grammar->numbers))
    fail(fmt::format("expected {} number{}, found {}", grammar->numbers, grammar->numbers == 1 ? "" : "s", given));
  for (size_t i = firstNumber; i < words.size(); ++i) {
    double value = 0;
    if (!ReadNumber(words[i], value)) fail(fmt::format("'{}' is not a number", words[i]));
    const bool isWait = grammar->kind == CommandKind::WaitSeconds || grammar->kind == CommandKind::WaitOutcome;
    if (isWait && value < 0) fail("a wait cannot be negative");
    // The test is on the value, not the spelling, so "1e3" passes as 1000. The upper bound keeps
    // counts and indices within a 32-bit int.
    if (grammar->wholeNonNegative && (value < 0 || value != std::floor(value) || value > 1e9))
      fail(fmt::format("'{}' is not a whole number of 0 or more", words[i]));
    command.numbers.push_back(value);
  }
  const bool deploys = grammar->kind == CommandKind::Deploy || grammar->kind == CommandKind::Sweep;
  // The count is the last number. Testing the kind first matters: commands such as release have no
  // numbers, and back() on an empty vector is undefined.
  const bool deploysNobody =
      deploys && (command.numbers.back() < 1 || command.numbers.back() != std::floor(command.numbers.back()));
  if (deploysNobody) fail(fmt::format("'{}' is not a whole number of 1 or more", words.back()));
  return command;
}

}  // namespace

std::vector<ScriptCommand> ScriptParser::Parse(std::string_view script) {
  std::vector<ScriptCommand> commands;
  int line = 0;
  while (!script.empty()) {
    // Counted before blanks and comments are dropped, so error messages match the line numbers an
    // editor shows.
    ++line;
    const auto end = script.find('\n');
    std::string_view text = script.substr(0, end);
    script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
    // A '#' anywhere starts a comment, even inside a name or file operand. Without one, find gives
    // npos and the whole line is kept.
    text = Trim(text.substr(0, text.find('#')));
    if (!text.empty()) commands.push_back(ParseLine(line, text));
  }
  return commands;
}

std::vector<ScriptCommand> ScriptParser::ParseFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(fmt::format("cannot read the script '{}'", path));
  std::ostringstream text;
  text << file.rdbuf();
  // The string lives only until Parse returns, which is enough because the commands hold no views
  // into it.
  return Parse(text.str());
}

}  // namespace Automation
