// Makes KAODATA.JX from data/portraits/ and the table of persons.
#include "tools/data/common/data_step.h"
#include "tools/data/common/files.h"
#include "tools/data/picture/encode.h"
#include "tools/data/portraits/portrait_set.h"

namespace tessaral::tools {
namespace {

// Everything is gathered in memory and written in one go at the end, so an error thrown while
// reading or painting leaves the game's file untouched.
void CompilePortraits(const DataFolders& folders) {
    const std::filesystem::path world = folders.data / "world";
    const std::filesystem::path folder = folders.data / "portraits";
    const Field people = Field::ReadFile(folder / "sitters.toml");
    const Field rules = Field::ReadFile(folder / "rules.toml");

    const std::vector<Person> persons = ReadPersons(world, ReadCities(Field::ReadFile(world / "cities.toml")));
    const std::vector<Sitter> sitters = ListSitters(persons, people["extras"]);
    const RecipeBook book(rules["rule"], people["lines"], sitters);
    // The kit gets the material palette because its drawings are in tones, not real colours. The
    // pieces are not const, for they keep each drawing once it is rendered.
    Pieces pieces(PictureKit(folder / "kit", MaterialPalette()));

    Bytes file;
    // The records follow one another without a header or an index, so a portrait is found by its
    // position alone and the order of the sitters must be kept.
    for (const Image& portrait : PaintPortraits(sitters, book, pieces, Dyes(rules["dyes"]))) {
        const Bytes record = Encode(portrait, PictureForm::kPlanar3, {folder.string()});
        file.insert(file.end(), record.begin(), record.end());
    }
    WriteBinaryFile(folders.game / "KAODATA.JX", file);
}

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) { return tessaral::tools::RunDataStep(argc, argv, tessaral::tools::CompilePortraits); }
