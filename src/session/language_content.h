#pragma once

#include <string>

namespace cosmo {

class Desktop;
struct ProgramState;

// Reads the content of the game's language into the program-wide state: the
// catalogue (subject names, clues, bonus questions) and the picture
// descriptions. Gives "" when the game can play with what it read, else the
// message that says which file is missing or damaged; the state then holds
// what could be read.
std::string read_language_content(ProgramState& state, const Desktop& desktop);

} // namespace cosmo
