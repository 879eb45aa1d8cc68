// The simulated desktop's record of what the program did to the outside world: one line an
// event, in order, in the runner's output form ("write 0x00B7CE50 50 C3 00 00",
// "open 1234 0x1F0FFF", ...). Every part of the simulation writes into the one log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sim {

class EventLog {
 public:
  std::function<void(const std::string&)> logSink;  // echo each line as it happens
  std::vector<std::string> log;
  std::vector<std::string> takeLog();
  void emit(const std::string& line);
};

// Formats shared by the log and the runner.
std::string hex8(std::uint32_t value);                     // 0x00B7CE50
std::string hexBytes(const void* data, std::size_t size);  // 50 C3 00 00
std::string hexShort(std::uint64_t value);                 // 0x48 (no leading zeros)
std::string quoted(const std::string& text);               // "..." with \r \n \" \\ escaped

}  // namespace sim
