#pragma once

#include <string>

// Why no window can be opened, in a sentence for the user, or empty when the platform's
// display is there to open windows on.
std::string ofDisplayProblem();
