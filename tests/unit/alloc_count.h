// Counts the program's heap allocations while a test asks for it, to show that a code path
// makes none. The counting operator new lives in alloc_count.cpp, alone, so that no code of
// the tests sees its body.
//
//   AllocationCount count;      // counts from here
//   DispatcherTick(*mainfrm);
//   EXPECT_EQ(count.made(), 0);
#pragma once

namespace test {

extern bool countingAllocations;
extern int allocationsCounted;

class AllocationCount {
 public:
  AllocationCount() {
    allocationsCounted = 0;
    countingAllocations = true;
  }
  ~AllocationCount() { countingAllocations = false; }
  int made() const { return allocationsCounted; }
};

}  // namespace test
