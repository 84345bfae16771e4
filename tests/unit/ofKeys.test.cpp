/*
 * Checks that characters keep their unsigned code and that GLUT's special keys gain 256, which
 * keeps F1 (257) clear of characters.
 */
#include "ofKeys.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

namespace {

TEST(ofKeysTest, CharactersKeepTheirCodeAndSpecialKeysGain256) {
    EXPECT_EQ(ofCharacterKey('F'), 70);
    EXPECT_EQ(ofCharacterKey(0xFF), 255) << "characters are unsigned";
    EXPECT_EQ(ofSpecialKey(GLUT_KEY_F1), 257);
    EXPECT_EQ(ofSpecialKey(GLUT_KEY_RIGHT), 358);
    EXPECT_EQ(ofSpecialKey(GLUT_KEY_INSERT), 256 + GLUT_KEY_INSERT);
}

}  // namespace
