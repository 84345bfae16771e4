// Test entry point for the tests that need no display.
#include <gtest/gtest.h>

#include "EndOfRunGuard.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return runAllTestsToTheEnd();
}
