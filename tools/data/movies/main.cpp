// The movie step of the data compiler.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/command_line/command_line.h"
#include "tools/data/movies/avi_file.h"
#include "tools/data/movies/camera.h"
#include "tools/data/paintings/ending_kit.h"
#include "tools/data/sound/piece.h"

namespace tessaral::tools {
namespace {

constexpr const char* kUsage = R"(usage: compile_movie DATA_FOLDER STORYBOARD AVI
Films the storyboard, a .toml file, with the pictures and music below DATA_FOLDER, into AVI.
)";

// The camera renders every drawing in its constructor, so a faulty one stops the work before
// WriteAvi creates the output.
void CompileMovie(const std::filesystem::path& data, const std::string& storyboard_path, const std::string& output) {
    const Storyboard storyboard = ReadStoryboard(storyboard_path);
    const sound::Stereo music = sound::RenderPiece(data / "sound/ensemble.toml", data / storyboard.score);
    // WriteAvi takes its length from the music alone. Were the storyboard longer, its closing fade
    // would be cut off; were it shorter, frames would be asked for past its end.
    if (music.left.size() != sound::SampleCount(storyboard.Length() / 1000.0)) {
        throw DataError({storyboard_path, 1}, "the last shot must end when the score does");
    }
    PictureKit kit = LoadEndingKit(data);
    kit.Add(data / "movies");
    // Keeps a reference to the storyboard, which must therefore be declared before it.
    const Camera camera(storyboard, kit);
    WriteAvi(
        output, kMovieSize, [&](int time) { return camera.FrameAt(time); }, music);
}

}  // namespace
}  // namespace tessaral::tools

// The try block spans the whole function, so errors from reading the arguments also end as a
// message and status 1.
int main(int argc, char** argv) try {
    tessaral::tools::CommandLine line(argc, argv, tessaral::tools::kUsage);
    if (!line.Read(3, 3)) return line.Status();
    const std::vector<std::string>& paths = line.Arguments();
    tessaral::tools::CompileMovie(paths[0], paths[1], paths[2]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
