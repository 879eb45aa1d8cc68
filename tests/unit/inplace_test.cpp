// The file written where it stands, over a file that records every call and fails at any one
// of them: the part past the old end goes first and is flushed before a byte of the old
// content is touched; a failure before that leaves the old content whole at its old length,
// and a write that goes through leaves exactly the new content.
#include "platform/inplace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// An open file in memory. Call `failAt` (counted from 0 over writes, length changes and
// flushes) fails: a write then puts only its first half down, as a disk that ran out of room
// part way does.
class RecordingFile : public plat::OpenFile {
 public:
  RecordingFile(std::string content, std::optional<int> failAt)
      : content_(std::move(content)), failAt_(failAt) {}

  std::optional<std::uint64_t> size() override { return content_.size(); }
  bool writeAt(std::uint64_t offset, std::string_view data) override {
    const bool fails = next("write " + std::to_string(offset));
    if (offset == 0) startTouched_ = true;
    const std::string_view landed = fails ? data.substr(0, data.size() / 2) : data;
    if (content_.size() < offset + landed.size()) content_.resize(offset + landed.size(), '\0');
    std::copy(landed.begin(), landed.end(), content_.begin() + static_cast<std::ptrdiff_t>(offset));
    return !fails;
  }
  bool setLength(std::uint64_t length) override {
    if (next("length " + std::to_string(length))) return false;
    content_.resize(length, '\0');
    return true;
  }
  bool flush() override { return !next("flush"); }

  const std::string& content() const { return content_; }
  const std::vector<std::string>& calls() const { return calls_; }
  // Whether the call that failed came before the old content's start was written.
  bool failedBeforeTheStart() const { return failedBeforeStart_; }

 private:
  bool next(const std::string& call) {
    calls_.push_back(call);
    const bool fails = failAt_ && static_cast<int>(calls_.size()) - 1 == *failAt_;
    if (fails) failedBeforeStart_ = !startTouched_ && call != "write 0";
    return fails;
  }
  std::string content_;
  std::optional<int> failAt_;
  std::vector<std::string> calls_;
  bool startTouched_ = false, failedBeforeStart_ = false;
};

struct Case {
  const char* what;
  std::string old, data;
  bool cut;
  std::vector<std::string> calls;  // of a write that goes through, in order
};

const Case kCases[] = {
    {"grows", "old content", "the new, longer content", true,
     {"write 11", "flush", "write 0", "flush"}},
    {"grows, keeping nothing beyond", "abc", "abcdefgh", false,
     {"write 3", "flush", "write 0", "flush"}},
    {"the same length", "0123456789", "abcdefghij", true, {"write 0", "flush"}},
    {"shrinks and is cut", "a long old content", "short", true,
     {"write 0", "length 5", "flush"}},
    {"shrinks, keeping what lies beyond", "a long old content", "short", false,
     {"write 0", "flush"}},
    {"a new, empty file", "", "all of it new", true, {"write 0", "flush", "write 0", "flush"}},
};

TEST(InPlaceWrite, TheGrowthLandsAndIsFlushedBeforeTheStart) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    RecordingFile file(c.old, std::nullopt);
    ASSERT_TRUE(plat::writeInPlace(file, c.data, c.cut));
    EXPECT_EQ(file.calls(), c.calls);
    std::string expected = c.data;
    if (!c.cut && c.old.size() > c.data.size()) expected += c.old.substr(c.data.size());
    EXPECT_EQ(file.content(), expected);
  }
}

// A failure at every call: before the start is touched, the old content stays whole at its
// old length; the write never reports success when a call failed.
TEST(InPlaceWrite, AFailureBeforeTheStartLeavesTheOldContentWhole) {
  for (const Case& c : kCases) {
    for (int failAt = 0; failAt < static_cast<int>(c.calls.size()); ++failAt) {
      SCOPED_TRACE(std::string(c.what) + ", call " + std::to_string(failAt) + " fails");
      RecordingFile file(c.old, failAt);
      EXPECT_FALSE(plat::writeInPlace(file, c.data, c.cut));
      if (file.failedBeforeTheStart()) {
        EXPECT_EQ(file.content(), c.old);
      }
    }
  }
}

}  // namespace
