/*
 * Reads scenes as text and directs performers by them. ReadScenes joins the source lines into
 * whole statements and hands each to the SceneReader of the latest heading, which passes the
 * actions on to Act, and Act to a Performer. Time moves only when a performer shoots beats, and
 * after each line of orders all of them are brought to the same beat. Faults are thrown as
 * std::invalid_argument, and ReadScenes adds the place to them.
 */
#include "tools/data/scenes/notation.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

#include "framework/base/arithmetic.h"
#include "framework/images/image_forms.h"
#include "tools/data/scenes/performer.h"
#include "ui/scenes/scene_script.h"
#include "ui/scenes/stages.h"

namespace tessaral::tools {
namespace {

using Words = std::vector<std::string>;

// The x is a multiple of kPixelsPerGroup like that of every spot, so a figure may also walk in
// from here.
constexpr Point kOffStage{-64, -64};
constexpr int kFarthest = 1000;
constexpr int kLongestAction = 200;

// Empty pieces between separators are kept, so splitting at line ends still counts blank lines.
// Nothing follows a separator at the very end, and an empty text has no pieces.
Words Split(const std::string& text, char separator) {
    Words pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

Words SplitWords(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

void Require(bool condition, const std::string& reason) {
    if (!condition) throw std::invalid_argument(reason);
}

// The whole word must be the number: "12a" fails because the reading stops before its end, and
// "+5" because no plus sign is accepted. A number too large for an int is refused as well.
int ToNumber(const std::string& word, int min, int max) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    Require(error == std::errc() && end == word.data() + word.size() && number >= min && number <= max,
            "'" + word + "' is not a number from " + std::to_string(min) + " to " + std::to_string(max));
    return number;
}

Point ToSpot(const std::string& x, const std::string& y) {
    const Point spot{ToNumber(x, -kFarthest, kFarthest), ToNumber(y, -kFarthest, kFarthest)};
    Require(spot.x % kPixelsPerGroup == 0, "figures are drawn only where x is a multiple of 8");
    return spot;
}

// Facing, `away` and `at` change the state without taking a beat, and so does a motion without a
// number. Only travelling and a motion with a number of beats are shot. The name of a motion is
// not checked here; it is looked up when the performer next uses it.
void Act(Performer& performer, const Words& words) {
    Performer::State& state = performer.state;
    if (words.size() == 1 && (words[0] == "left" || words[0] == "right")) {
        state.faces_left = words[0] == "left";
    } else if (words.size() == 1 && words[0] == "away") {
        state.feet = kOffStage;
    } else if (words.size() == 3 && words[0] == "at") {
        state.feet = ToSpot(words[1], words[2]);
    } else if (words.size() == 4 && (words[1] == "to" || words[1] == "by")) {
        state.motion = words[0];
        // After `by` the spot is a distance: "walk by 16 0" from (40, 100) leads to (56, 100).
        performer.Travel(ToSpot(words[2], words[3]) + (words[1] == "by" ? state.feet : Point{}));
    } else {
        Require(words.size() == 1 || words.size() == 2, "this is no action");
        // `wait` keeps the motion that the performer is already in.
        if (words[0] != "wait") state.motion = words[0];
        if (words.size() == 2) performer.Continue(ToNumber(words[1], 1, kLongestAction));
    }
}

class SceneReader {
public:
    SceneReader(const Words& heading, const SourcePlace& place, const Repertoire& repertoire);

    void ReadLine(const std::string& line);
    Choreography Finish();

private:
    void AddActor(const Words& words, const Words& actions);
    void AddEvent(int code);
    void GoBackTo(int code);
    void Direct(const std::string& order);
    int Beats() const;

    const Repertoire* repertoire_;
    Choreography scene_;
    // Runs parallel to `cast_`: the index of a name is the index of its performer.
    Words names_;
    std::vector<Performer> cast_;
    // How everyone stood at the latest event of each code, for GoBackTo.
    std::map<int, std::vector<Performer::State>> states_at_events_;
};

SceneReader::SceneReader(const Words& heading, const SourcePlace& place, const Repertoire& repertoire)
    : repertoire_(&repertoire) {
    Require(heading.size() == 6 && heading[2] == "stage" && heading[4] == "sprites",
            "expected: scene NUMBER stage NAME sprites GROUP");
    const auto stage =
        std::find_if(kStages.begin(), kStages.end(), [&](const Stage& known) { return known.name == heading[3]; });
    Require(stage != kStages.end(), "there is no stage '" + heading[3] + "'");
    scene_.place = place;
    scene_.number = ToNumber(heading[1], 0, kMaxU8);
    // The stage's index in kStages, which is also the order in which BuildStages writes the
    // pictures.
    scene_.stage = static_cast<int>(stage - kStages.begin());
    scene_.sprite_group = ToNumber(heading[5], 0, kSpriteGroupCount - 1);
}

int SceneReader::Beats() const {
    int beats = 0;
    for (const Performer& performer : cast_) beats = std::max(beats, performer.Beats());
    return beats;
}

void SceneReader::AddActor(const Words& words, const Words& actions) {
    Require(words.size() == 3, "expected: actor NAME COSTUME, ACTION, ...");
    // A performer's track begins at beat 0, so one who joined later would be out of time with the
    // others.
    Require(Beats() == 0, "the actors come before the action");
    Require(std::ssize(cast_) < kActorCount, "a scene has at most " + std::to_string(kActorCount) + " actors");
    Require(std::count(names_.begin(), names_.end(), words[1]) == 0, "'" + words[1] + "' is in the scene already");
    names_.push_back(words[1]);
    // An officer is shown in either costume, so his poses must exist in both. The first one gives
    // the track its look.
    const Words costumes = words[2] == "officer" ? Words{"warrior", "official"} : Words{words[2]};
    Performer& performer = cast_.emplace_back(*repertoire_, scene_.sprite_group, costumes);
    performer.state.feet = kOffStage;
    // The first piece is the "actor NAME COSTUME" that the caller has split into `words`.
    for (std::size_t i = 1; i < actions.size(); ++i) Act(performer, SplitWords(actions[i]));
}

void SceneReader::AddEvent(int code) {
    // Beats() is the number of the beat still to be shot, so the event comes before it, or after
    // the last if nothing follows.
    scene_.events[Beats()].push_back(code);
    std::vector<Performer::State>& states = states_at_events_[code];
    states.clear();
    for (const Performer& performer : cast_) states.push_back(performer.state);
}

// Restores feet, facing and motion but takes no beats back: the new shots follow those already
// made. Several outcomes of one situation can thus be played one after another in a single scene.
void SceneReader::GoBackTo(int code) {
    const std::vector<Performer::State>& states = states_at_events_[code];
    Require(!states.empty() && states.size() == cast_.size(), "there has been no event " + std::to_string(code));
    for (std::size_t i = 0; i < cast_.size(); ++i) cast_[i].state = states[i];
}

void SceneReader::Direct(const std::string& order) {
    std::istringstream stream(order);
    std::string names;
    std::string actions;
    // A blank order is skipped, such as the one between two semicolons.
    if (!(stream >> names)) return;
    std::getline(stream, actions);
    for (const std::string& name : Split(names, '+')) {
        const auto found = std::find(names_.begin(), names_.end(), name);
        Require(found != names_.end(), "there is no actor '" + name + "'");
        // Each named actor gets the complete list of actions before the next one begins. This is
        // still simultaneous, as everyone shoots into his own track.
        for (const std::string& action : Split(actions, ',')) Act(cast_[found - names_.begin()], SplitWords(action));
    }
}

void SceneReader::ReadLine(const std::string& line) {
    const Words words = SplitWords(line);
    if (words[0] == "actor") {
        const Words actions = Split(line, ',');
        AddActor(SplitWords(actions[0]), actions);
    } else if (words[0] == "event" && words.size() == 2) {
        AddEvent(ToNumber(words[1], 0, kMaxU8));
    } else if (words[0] == "from" && words.size() == 3 && words[1] == "event") {
        GoBackTo(ToNumber(words[2], 0, kMaxU8));
    } else {
        // The orders of one line start together. If one actor needs 6 beats and another 4, the
        // second goes on for 2 more in his present motion, which after travelling is standing.
        for (const std::string& order : Split(line, ';')) Direct(order);
        const int beats = Beats();
        for (Performer& performer : cast_) performer.Continue(beats - performer.Beats());
    }
}

Choreography SceneReader::Finish() {
    if (Beats() == 0) throw DataError(scene_.place, "nothing happens in this scene");
    for (const Performer& performer : cast_) scene_.tracks.push_back(performer.GetTrack());
    return scene_;
}

}  // namespace

std::vector<Choreography> ReadScenes(const std::string& file, const std::string& text, const Repertoire& repertoire) {
    std::vector<SceneReader> readers;
    SourcePlace place{file, 0};
    std::string line;
    for (const std::string& source_line : Split(text, '\n')) {
        ++place.line;
        line += source_line.substr(0, source_line.find('#'));
        const Words words = SplitWords(line);
        // A statement that ends with a semicolon goes on in the next line, so `line` is kept and
        // not cleared. A fault in it is reported at its last line.
        if (words.empty() || words.back().ends_with(';')) continue;
        try {
            if (words[0] == "scene") {
                readers.emplace_back(words, place, repertoire);
            } else {
                Require(!readers.empty(), "a scene's heading must come first");
                readers.back().ReadLine(line);
            }
        } catch (const std::invalid_argument& fault) {
            throw DataError(place, fault.what());
        }
        line.clear();
    }
    if (!SplitWords(line).empty()) throw DataError(place, "the last line is unfinished");

    std::vector<Choreography> scenes;
    for (SceneReader& reader : readers) scenes.push_back(reader.Finish());
    return scenes;
}

}  // namespace tessaral::tools
