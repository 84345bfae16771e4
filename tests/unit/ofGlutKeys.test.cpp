#include "ofGlutKeys.h"

#include <gtest/gtest.h>

namespace {

// The codes the app's key hook gets for what GLUT reports: characters as they are, special keys
// with 256 added, so that F1 (GLUT's 1) is 257 and the right arrow (GLUT's 102, the code of an
// 'f') is 358, never the F key.
TEST(ofGlutKeysTest, CharactersKeepTheirCodeAndSpecialKeysGain256) {
    EXPECT_EQ(ofGlutCharacterKey('F'), 70);
    EXPECT_EQ(ofGlutCharacterKey(0xFF), 255) << "characters are unsigned";
    EXPECT_EQ(ofGlutSpecialKey(1), 257);
    EXPECT_EQ(ofGlutSpecialKey(102), 358);
    EXPECT_EQ(ofGlutSpecialKey(108), 364);  // Insert
    EXPECT_EQ(OF_KEY_RIGHT, 358);
    EXPECT_EQ(OF_KEY_F1, 257);
}

}  // namespace
