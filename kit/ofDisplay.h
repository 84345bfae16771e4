#pragma once

#include <string>

// Readies the platform's display for the window library; returns why no window can be opened
// there, in a sentence for the user, or empty when windows can be opened.
std::string ofPrepareDisplay();
