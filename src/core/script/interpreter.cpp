/*
 * Interprets the byte code of messages. RunScript hands the code to a ScriptRun, whose loop takes
 * a character, marker, statement or inline variable per step until the script finishes or is
 * broken off. Text gathers in the run's output, while commands act on the presenter, the music and
 * the event bits. A nested run has its own output and call stack but shares the variables, the
 * remembered music and the step budget. Operands come from the same reader as the code, so they
 * must be read in their encoded order.
 */
#include "core/script/interpreter.h"

#include <utility>

#include "core/records/game_state.h"
#include "core/script/evaluator.h"
#include "core/state/preferences.h"
#include "framework/text/big5.h"

namespace tessaral {
namespace {

namespace bc = byte_code;

/// Calls and nested runs together.
constexpr std::size_t kDeepestCall = 64;
/// Far more than any sound script takes, nested runs included.
constexpr int kMostSteps = 20000;
constexpr ScriptWord kCentred = 0xFFFF;

/// The code from the message's start to the end of its section; empty when there is no such message.
ByteSpan FindMessage(const std::vector<Bytes>& sections, int message) {
    const int section = message / bc::kMessagesPerSection;
    const int index = message % bc::kMessagesPerSection;
    // Division truncates toward zero, so a small negative number could otherwise land in section
    // 0.
    if (message < 0 || section >= std::ssize(sections)) return {};
    ByteReader directory(sections[section]);
    if (index >= directory.ReadU16()) return {};
    // A section starts with a count word, then one offset word per message, measured from the
    // section's start. For index 3, six bytes are skipped after the count and the offset is read
    // from bytes 8 and 9.
    directory.Skip(index * sizeof(ScriptWord));
    const std::size_t offset = directory.ReadU16();
    return directory.Ok() ? Slice(sections[section], offset) : ByteSpan();
}

/// One run, with its own output. The text of a box or speech comes from a further run nested in it.
class ScriptRun {
public:
    // The callback holds `this` and the evaluator reads through `code_`, so a run must stay at the
    // address where it was built.
    ScriptRun(ScriptMachine machine, ScriptPresenter& presenter, ByteSpan code, int& steps_left, std::size_t depth)
        : machine_(machine),
          presenter_(presenter),
          steps_left_(steps_left),
          depth_(depth),
          code_(code),
          evaluator_(code_, machine.memory.variables,
                     [this](int message) { return presenter_.AskYesNo(TextOf(message)); }) {}

    ScriptOutcome Run() {
        while (state_ == State::kRunning) Step();
        // The text ends at the first NUL, which TextOf puts after a nested text: "AB", NUL, "C"
        // gives "AB". The result is whatever the first local holds at the end, even if an earlier
        // run stored it.
        return {output_.substr(0, output_.find('\0')),
                state_ == State::kFinished ? machine_.memory.variables.locals[0] : 0};
    }

private:
    enum class State { kRunning, kFinished, kBrokenOff };

    void Step() {
        // A missing message has empty code and so breaks off here at once. The budget allows
        // exactly 20000 steps, and open calls count toward the depth together with the runs around
        // this one.
        if (code_.AtEnd() || --steps_left_ < 0 || depth_ + callers_.size() > kDeepestCall) {
            state_ = State::kBrokenOff;
        } else if (code_.Peek() == bc::kVariable) {
            for (const char byte : evaluator_.ReadInlineText()) {
                // When the output limit falls between the two bytes of a character, the trail byte
                // is still added, so the text does not end in half a character.
                if (state_ == State::kRunning || awaits_trail_byte_) Put(byte);
            }
        } else if (code_.Peek() == bc::kMarker) {
            RunMarker();
        } else {
            RunByte(code_.Read());
        }
    }

    void Put(int byte) {
        output_ += static_cast<char>(byte);
        // A Big5 trail byte can have the value of a lead byte, so the byte after a lead is not
        // tested as a new one: A4 A4 is one character.
        awaits_trail_byte_ = !awaits_trail_byte_ && IsBig5LeadByte(byte);
        if (output_.size() >= bc::kOutputLimit) state_ = State::kBrokenOff;
    }

    void RunByte(std::uint8_t byte) {
        if (byte >= bc::kFirstText || byte == bc::kBackspace || byte == bc::kTab || byte == bc::kLineFeed) {
            Put(byte);
            // The trail byte is taken together with its lead, so Step does not mistake it for the
            // start of an instruction.
            if (IsBig5LeadByte(byte)) Put(code_.Read());
        } else if (byte == bc::kEscape || byte == bc::kContextEscape) {
            const std::uint8_t letter = code_.Read();
            // Any other escape is dropped along with its letter.
            if (letter != bc::kColourLetter && letter != bc::kWaitLetter) return;
            Put(byte);
            Put(letter);
        } else if (byte == bc::kStatement) {
            RunStatement();
        }
    }

    void RunMarker() {
        const CodeReader::Flow flow = code_.ReadFlow();
        if (!flow) {
            state_ = State::kBrokenOff;
        } else if (flow == bc::kEnd) {
            Return();
        } else if (flow == bc::kIf) {
            RunIf();
        } else if (branches_taken_ > 0 && flow == bc::kClose) {
            --branches_taken_;
        } else if (branches_taken_ > 0 && (flow == bc::kElse || flow == bc::kElseIf)) {
            code_.SkipChain();
        }
    }

    // A true condition enters what follows; a false one enters the else block if there is one.
    // Without an opening marker, the condition governs the code up to the next end marker, which
    // is skipped when it is false.
    void RunIf() {
        const bool holds = evaluator_.ReadConditions();
        const bool has_block = code_.ReadFlow() == bc::kOpen;
        if (holds || (has_block && code_.SkipToElse())) {
            ++branches_taken_;
        } else if (!has_block) {
            code_.SkipPastEnd();
        }
    }

    void RunStatement() {
        switch (const std::uint8_t letter = code_.Read()) {
            case bc::kCall:
            case bc::kJump: {
                const int message = code_.ReadWord();
                // The reader is saved after the message number has been read, so the caller
                // resumes behind the whole statement. A jump saves nothing, so an end in its
                // target returns to the caller already on the stack.
                if (letter == bc::kCall) callers_.push_back(code_);
                code_ = CodeReader(FindMessage(machine_.sections, message));
                break;
            }
            case bc::kCommand: return RunCommand(code_.Read());
            case bc::kAssign:
                if (code_.Read() == bc::kVariable) {
                    const int variable = code_.Read();
                    machine_.memory.variables.Assign(variable, evaluator_.ReadExpression());
                }
                break;
            case bc::kReturn:
                // Inside a called message this ends only that call; the value stays in the shared
                // variables for the caller to read.
                machine_.memory.variables.Assign(bc::kResult, evaluator_.ReadExpression());
                return Return();
            case bc::kSkip:
                // The end check stops a count larger than the number of ends left.
                for (int count = evaluator_.ReadExpression(); count > 0 && !code_.AtEnd(); --count) code_.SkipPastEnd();
                break;
            default: break;
        }
    }

    void Return() {
        if (callers_.empty()) {
            state_ = State::kFinished;
            return;
        }
        code_ = callers_.back();
        callers_.pop_back();
    }

    /// The text also replaces this run's output, which ends with it.
    std::string TextOf(int message) {
        const ByteSpan code = FindMessage(machine_.sections, message);
        // A run at depth 0 with two open calls starts this one at depth 3. If the nested run
        // breaks off, the text it has gathered is still used.
        std::string text = ScriptRun(machine_, presenter_, code, steps_left_, depth_ + callers_.size() + 1).Run().text;
        output_ = text + '\0';
        return text;
    }

    std::string ReadText() { return TextOf(code_.ReadWord()); }
    OfficerId ReadOfficer() { return OfficerId{evaluator_.ReadExpression()}; }

    std::optional<int> ReadCoordinate() {
        const ScriptWord value = evaluator_.ReadExpression();
        // The marker is compared before the sign is applied, so 0xFFFE is -2 but -1 cannot be
        // given as a coordinate.
        return value == kCentred ? std::nullopt : std::optional<int>(static_cast<std::int16_t>(value));
    }

    std::optional<Point> ReadPosition() {
        // Both coordinates are read even when x is centred, so that the reader passes y too. A
        // centred x drops the whole position; a centred y alone becomes -1, as in (100, -1).
        const std::optional<int> x = ReadCoordinate();
        const std::optional<int> y = ReadCoordinate();
        return x ? std::optional(Point{*x, y.value_or(-1)}) : std::nullopt;
    }

    std::optional<int> ReadSlot() {
        const int slot = evaluator_.ReadExpression();
        return slot < kScriptWindowCount ? std::optional(slot) : std::nullopt;
    }

    void RunCommand(int command) {
        switch (command) {
            case bc::kPlayMusic: return PlayPiece(evaluator_.ReadExpression());
            case bc::kRestoreMusic:
                // The remembered piece is cleared as it is taken, so a second restore does
                // nothing.
                if (const auto piece = std::exchange(machine_.memory.remembered_music, std::nullopt)) PlayMusic(*piece);
                break;
            case bc::kWait: return presenter_.Wait(evaluator_.ReadExpression());
            case bc::kSetEventBit:
                if (const int bit = evaluator_.ReadExpression(); bit < kEventBitCount) SetEventBit(bit);
                break;
            case bc::kOkBox: return presenter_.ShowOkBox(ReadText());
            case bc::kTimedBox:
            case bc::kTimedBoxAt: {
                // The text is read in its own statement because C++ does not fix the order in
                // which function arguments are evaluated.
                const std::string text = ReadText();
                return presenter_.ShowTimedBox(text, command == bc::kTimedBoxAt ? ReadCoordinate() : std::nullopt);
            }
            case bc::kSpeech:
            case bc::kSpeechAt: {
                const std::string text = ReadText();
                const std::optional<Point> at = command == bc::kSpeechAt ? ReadPosition() : std::nullopt;
                return presenter_.ShowSpeech(ReadOfficer(), text, at);
            }
            default: return RunWindowCommand(command);
        }
    }

    void PlayPiece(int piece) {
        // Only the first change is remembered: after pieces 3 and 5, a restore goes back to what
        // was current before 3.
        if (!machine_.memory.remembered_music) machine_.memory.remembered_music = GetCurrentMusic();
        if (piece < kMusicPieceCount) PlayMusic(MusicPiece{piece});
    }

    void RunWindowCommand(int command) {
        switch (command) {
            case bc::kOpenWindow:
            case bc::kOpenWindowAt: {
                const std::optional<int> slot = ReadSlot();
                const std::optional<Point> at = command == bc::kOpenWindowAt ? ReadPosition() : std::nullopt;
                const OfficerId speaker = ReadOfficer();
                // The slot is tested only after all operands are read; otherwise the rest of them
                // would be run as script.
                if (slot) presenter_.OpenSpeechWindow(*slot, speaker, at);
                break;
            }
            case bc::kWindowText: {
                const std::string text = ReadText();
                if (const std::optional<int> slot = ReadSlot()) {
                    // DrawWindowText expects a text area that has just been cleared.
                    presenter_.ClearWindowText(*slot);
                    presenter_.DrawWindowText(*slot, text);
                }
                break;
            }
            case bc::kClearWindow:
                if (const std::optional<int> slot = ReadSlot()) presenter_.ClearWindowText(*slot);
                break;
            case bc::kCloseWindow:
                if (const std::optional<int> slot = ReadSlot()) presenter_.CloseWindow(*slot);
                break;
            case bc::kOpenPicture: return presenter_.OpenScenePicture(evaluator_.ReadExpression());
            // Pictures share the numbered slots, so this closes slot 2 just as a close command for
            // that slot would.
            case bc::kClosePicture: return presenter_.CloseWindow(kScenePictureWindow);
            case bc::kOpenItem:
                if (const ItemId item{evaluator_.ReadExpression()}; item.valid()) presenter_.OpenItemPicture(item);
                break;
            case bc::kCloseItem: return presenter_.CloseWindow(kItemPictureWindow);
            default: break;
        }
    }

    ScriptMachine machine_;
    ScriptPresenter& presenter_;
    int& steps_left_;
    std::size_t depth_;
    CodeReader code_;
    ScriptEvaluator evaluator_;
    std::vector<CodeReader> callers_;
    State state_ = State::kRunning;
    // Counted across the calls of this run, since `callers_` saves only readers.
    int branches_taken_ = 0;
    std::string output_;
    bool awaits_trail_byte_ = false;
};

}  // namespace

ScriptOutcome RunScript(ScriptMachine machine, ScriptPresenter& presenter, int message) {
    return RunScript(machine, presenter, FindMessage(machine.sections, message));
}

ScriptOutcome RunScript(ScriptMachine machine, ScriptPresenter& presenter, ByteSpan code) {
    // Runs nested in this one draw on this same counter by reference, so nesting cannot renew the
    // budget.
    int steps_left = kMostSteps;
    return ScriptRun(machine, presenter, code, steps_left, 0).Run();
}

}  // namespace tessaral
