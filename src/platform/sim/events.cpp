/*
 * Keeps the ordered lines every part of the simulation emits, optionally echoing each through
 * logSink, and spells the values those lines show. takeLog hands over everything emitted since the
 * last take.
 */
#include "platform/sim/events.h"

#include <cstdio>

namespace sim {

void EventLog::emit(const std::string& line) {
  log.push_back(line);
  if (logSink) logSink(line);
}

std::vector<std::string> EventLog::takeLog() {
  std::vector<std::string> out;
  // The swap leaves log empty, so each line is returned once.
  out.swap(log);
  return out;
}

std::string hex8(std::uint32_t value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", value);
  return buf;
}

std::string hexShort(std::uint64_t value) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "0x%llX", static_cast<unsigned long long>(value));
  return buf;
}

// Uppercase pairs joined by single spaces; zero bytes give an empty string.
std::string hexBytes(const void* data, std::size_t size) {
  static const char digits[] = "0123456789ABCDEF";
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::string out;
  out.reserve(size * 3);
  for (std::size_t i = 0; i < size; ++i) {
    if (i) out += ' ';
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      // Other control characters pass through unchanged.
      default: out += c;
    }
  }
  return out + "\"";
}

}  // namespace sim
