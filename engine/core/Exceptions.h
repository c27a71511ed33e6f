#pragma once
// Error kinds raised by misuse of an operation. Each carries the game's own
// message text; the engine's dispatch boundary logs it as an unhandled error.
#include <stdexcept>
#include <string>

namespace Engine {

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // The kind's name, as written in front of the message in the log.
  virtual const char* Kind() const noexcept = 0;
};

class ArgumentException : public Exception {
 public:
  using Exception::Exception;
  const char* Kind() const noexcept override { return "ArgumentException"; }
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  using ArgumentException::ArgumentException;
  const char* Kind() const noexcept override { return "ArgumentOutOfRangeException"; }
};

class NullReferenceException : public Exception {
 public:
  NullReferenceException() : Exception("Object reference not set to an instance of an object") {}
  using Exception::Exception;
  const char* Kind() const noexcept override { return "NullReferenceException"; }
};

class NotImplementedException : public Exception {
 public:
  NotImplementedException() : Exception("The method or operation is not implemented.") {}
  using Exception::Exception;
  const char* Kind() const noexcept override { return "NotImplementedException"; }
};

}  // namespace Engine
