// Stands in for the screen while message scripts run: writes down what they show, and answers their questions.
#pragma once

#include <string>
#include <vector>

#include "core/script/script_presenter.h"
#include "framework/text/big5.h"

namespace tessaral {

/// It is the presenter for as long as it lives.
class ScriptLog : public ScriptPresenter {
public:
    ScriptLog() { SetScriptPresenter(this); }
    ~ScriptLog() override { SetScriptPresenter(nullptr); }

    bool AskYesNo(std::string_view text) override {
        Note("ask", text);
        return answer;
    }
    void ShowTimedBox(std::string_view text, std::optional<int> y) override {
        Note(y ? "notice at " + std::to_string(*y) : "notice", text);
    }
    void ShowOkBox(std::string_view text) override { Note("box", text); }
    void ShowSpeech(OfficerId speaker, std::string_view text, std::optional<Point> at) override {
        Note("say " + Speaker(speaker, at), text);
    }
    void OpenSpeechWindow(int slot, OfficerId speaker, std::optional<Point> at) override {
        lines.push_back("open " + std::to_string(slot) + ", " + Speaker(speaker, at));
    }
    void ClearWindowText(int slot) override { Note("clear", slot); }
    void DrawWindowText(int slot, std::string_view text) override { Note("tell " + std::to_string(slot), text); }
    void OpenScenePicture(int picture) override { Note("picture", picture); }
    void OpenItemPicture(ItemId item) override { Note("item", item.number()); }
    void CloseWindow(int slot) override { Note("close", slot); }
    void Wait(int units) override { Note("wait", units); }

    bool answer = true;
    /// In UTF-8 and worded like the statements of the message language, with officers by number: "say 3: 遵命。".
    std::vector<std::string> lines;

private:
    static std::string Speaker(OfficerId speaker, std::optional<Point> at) {
        const std::string place = at ? " at " + std::to_string(at->x) + ", " + std::to_string(at->y) : "";
        return std::to_string(speaker.number()) + place;
    }
    void Note(const std::string& what, std::string_view text) { lines.push_back(what + ": " + ToUtf8(text)); }
    void Note(const std::string& what, int number) { lines.push_back(what + " " + std::to_string(number)); }
};

}  // namespace tessaral
