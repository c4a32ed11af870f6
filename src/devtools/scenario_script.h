#pragma once

#include <string>
#include <vector>

#include "devtools/outcome.h"

namespace bonbonia {

class Scenario;

// Runs one script command: `words` is its line split into words (at least the command's name),
// `rows` the lines that followed a `board` command. A line that names no command, or whose
// arguments do not fit the command, is an error.
Outcome run_command(Scenario& scenario, const std::vector<std::string>& words,
                    const std::vector<std::string>& rows);

}  // namespace bonbonia
