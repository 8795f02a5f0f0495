/// Runs playtest's line language, which docs/playtest.md describes.
#pragma once

#include "engine/Random.h"
#include "playtest/Autoplay.h"

#include <fstream>
#include <iosfwd>

namespace playtest {

class Script {
public:
    Script(Player& scriptPlayer, std::ostream& output, std::uint64_t seed)
        : player(scriptPlayer), out(output), random(~seed) {}

    /// A script's file, open for Run; a folder, a missing file or one that cannot be read fails in plain words.
    static std::ifstream Open(const std::string& path);

    /// Stops at the first line that fails, with a std::runtime_error that gives its number and the reason, and fails
    /// as well when the lines stop reading before their end.
    void Run(std::istream& lines);

private:
    void RunLine(const std::string& line);

    Player& player;
    std::ostream& out;
    engine::Random random;
    Autoplay autoplay{player, out};
};

} // namespace playtest
