#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// The test list judges a test program by its exit status alone, so code under test that ends
// the process early with status 0 would pass every test it cut short. Run through this, any
// exit before the run's end fails the program and names the test it cut short. Death tests
// keep working: their child processes are meant to exit early.
namespace endOfRunGuard {

inline bool& hasRunEnded() {
    static bool ended = false;
    return ended;
}

inline void checkTheRunEnded() {
#if GTEST_HAS_DEATH_TEST
    if (testing::internal::InDeathTestChild()) return;
#endif
    if (hasRunEnded()) return;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::fprintf(stderr, "the test program exited before its run ended%s%s%s%s\n",
                 test ? ", in " : "", test ? test->test_suite_name() : "", test ? "." : "",
                 test ? test->name() : "");
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace endOfRunGuard

// RUN_ALL_TESTS, failing the program if anything exits before it returns.
inline int runAllTestsToTheEnd() {
    std::atexit(endOfRunGuard::checkTheRunEnded);
    const int status = RUN_ALL_TESTS();
    endOfRunGuard::hasRunEnded() = true;
    return status;
}
