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

// What a key's press and its release type can differ by its modifiers, pressed or let go while
// it is held: the key must be the same one for both.
TEST(ofGlutKeysTest, AKeyIsTheSameWhateverItsCaseOrControl) {
    const struct {
        unsigned char typed;
        int key;
    } cases[] = {
        {'f', 'f'},   {'F', 'f'}, {6, 'f'},    // F, Shift-F, Control-F
        {'a', 'a'},   {'Z', 'z'}, {26, 'z'},   // the alphabet's ends
        {8, 8},       {9, 9},     {13, 13},    // Backspace, Tab, Enter: keys of their own
        {27, 27},     {'1', '1'}, {'!', '!'},  // Escape, digits and signs as they are
        {0xE9, 0xE9},                          // a Latin-1 letter
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ofGlutCharacterPhysicalKey(c.typed), c.key) << "typed " << int{c.typed};
    }
}

}  // namespace
