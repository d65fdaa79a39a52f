/*
 * Sorts the words of a command line into flags, options with a value, and plain arguments. The
 * tool registers its names first and then calls `Read` once, which writes through the registered
 * references and callbacks as it goes. A refusal therefore may leave some of the tool's variables
 * already changed.
 */
#include "tools/command_line/command_line.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace tessaral::tools {

// The `min` skips the program's name but stays within bounds when `argc` is 0.
CommandLine::CommandLine(int argc, char** argv, std::string usage)
    : words_(argv + std::min(argc, 1), argv + argc), usage_(std::move(usage)) {}

void CommandLine::AddOption(std::string_view name, std::function<bool(std::string_view)> take) {
    options_.emplace(name, std::move(take));
}

void CommandLine::AddFlag(std::string_view name, bool& flag) { flags_.emplace(name, flag); }

bool CommandLine::Read(std::size_t least, std::size_t most) {
    // Even where it would be an option's value: whoever typed it wants to know what the tool takes.
    if (std::find(words_.begin(), words_.end(), "--help") != words_.end()) {
        std::cout << usage_;
        status_ = 0;
        return false;
    }
    for (std::size_t next = 0; next < words_.size();) {
        if (!words_[next].starts_with('-')) {
            arguments_.emplace_back(words_[next++]);
        } else if (!ReadOption(next)) {
            Refuse();
            return false;
        }
    }
    if (arguments_.size() < least || arguments_.size() > most) {
        Refuse();
        return false;
    }
    return true;
}

bool CommandLine::ReadOption(std::size_t& next) {
    const std::string_view name = words_[next++];
    if (const auto flag = flags_.find(name); flag != flags_.end()) {
        flag->second.get() = true;
        return true;
    }
    const auto option = options_.find(name);
    // The order matters: the value is read only if the name is known and a word is left. That word
    // is taken even if it begins with '-', so `take` has to judge it.
    return option != options_.end() && next < words_.size() && option->second(words_[next++]);
}

int CommandLine::Refuse() {
    std::cerr << usage_;
    status_ = kBadUsage;
    return status_;
}

}  // namespace tessaral::tools
