// The sound step of the data compiler.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/data/sound/audio_files.h"
#include "tools/data/sound/effects.h"
#include "tools/data/sound/piece.h"

int main(int argc, char** argv) try {
    using namespace tessaral::tools::sound;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 4 && arguments[0] == "piece") {
        WriteOgg(arguments[3], RenderPiece(arguments[1], arguments[2]));
    } else if (arguments.size() == 3 && arguments[0] == "effects") {
        for (const auto& [name, samples] : RenderEffects(arguments[1])) {
            WriteWave(arguments[2] + "/" + name + ".wav", samples);
        }
    } else {
        std::cerr << "usage: compile_sound piece ENSEMBLE SCORE OGG\n       compile_sound effects RECIPES FOLDER\n";
        return 1;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
