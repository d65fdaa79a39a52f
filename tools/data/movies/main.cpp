// The movie step of the data compiler.

#include <exception>
#include <iostream>

#include "tools/data/movies/avi_file.h"
#include "tools/data/movies/camera.h"
#include "tools/data/paintings/ending_kit.h"
#include "tools/data/sound/piece.h"

namespace tessaral::tools {
namespace {

void CompileMovie(const std::filesystem::path& data, const std::string& storyboard_path, const std::string& output) {
    const Storyboard storyboard = ReadStoryboard(storyboard_path);
    const sound::Stereo music = sound::RenderPiece(data / "sound/ensemble.toml", data / storyboard.score);
    if (music.left.size() != sound::SampleCount(storyboard.Length() / 1000.0)) {
        throw DataError({storyboard_path, 1}, "the last shot must end when the score does");
    }
    PictureKit kit = LoadEndingKit(data);
    kit.Add(data / "movies");
    const Camera camera(storyboard, kit);
    WriteAvi(
        output, kMovieSize, [&](int time) { return camera.FrameAt(time); }, music);
}

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) try {
    if (argc != 4) {
        std::cerr << "usage: compile_movie DATA_FOLDER STORYBOARD AVI\n";
        return 1;
    }
    tessaral::tools::CompileMovie(argv[1], argv[2], argv[3]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
