// Runs every content loader of the game over a content folder, as the game would load it,
// and collects their error messages (file, place, what is wrong). Used by the content
// checker executable and the tests.
#pragma once

#include <string>
#include <vector>

namespace game {

struct ContentReport {
    std::vector<std::string> checked;  // files read
    std::vector<std::string> errors;   // one message per problem
    std::vector<std::string> warnings; // legal but probably unintended
};

ContentReport checkContent(const std::string& folder);

}  // namespace game
