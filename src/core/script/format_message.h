// Turns numbered messages into texts and runs the event scripts (see docs/data/messages.md).
//
//     FormatMessage(msg::kPlundered, ruler, gold, food)
//
// Officers, cities and values (numbers and texts) are each taken in the order given, and are checked against the
// message's declaration while compiling. A message that does not exist gives an empty text and the result 0.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/ids.h"
#include "core/script/message.h"
#include "core/script/variables.h"
#include "framework/base/bytes.h"
#include "framework/text/format.h"

namespace tessaral {

/// Reads the message file of the game folder; see `FailDataFile`. Until then every message is missing.
void LoadResidentMessageSection();
/// Puts other section images in the place of the file's.
void SetMessageSections(std::vector<Bytes> sections);

/// The script's output as it is, with its conversions unfilled.
std::string RunMessage(int number, const MessageParameters& parameters);

namespace message_detail {

class Arguments {
public:
    template <typename... Given>
    explicit Arguments(const Given&... given) {
        (Add(given), ...);
    }

    std::string Format(int number) const;
    int RunForResult(int number) const;

private:
    void Add(OfficerId officer) { parameters_.officers.push_back(officer); }
    void Add(CityId city) { parameters_.cities.push_back(city); }
    void Add(const FormatArgument& value) { values_.push_back(value); }

    MessageParameters parameters_;
    std::vector<FormatArgument> values_;
};

/// The most demanding message that the given arguments satisfy.
template <typename Satisfied, typename... Given>
struct Widen {
    using Type = Satisfied;
};
template <int Officers, int Cities, typename... Values, typename First, typename... Rest>
struct Widen<Message<Officers, Cities, Values...>, First, Rest...>
    : Widen<std::conditional_t<
                std::same_as<First, OfficerId>, Message<Officers + 1, Cities, Values...>,
                std::conditional_t<std::same_as<First, CityId>, Message<Officers, Cities + 1, Values...>,
                                   Message<Officers, Cities, Values...,
                                           std::conditional_t<std::integral<First>, int, std::string_view>>>>,
            Rest...> {};

}  // namespace message_detail

/// Any message that needs no more than these arguments.
template <typename... Given>
using MessageTaking = typename message_detail::Widen<Message<>, Given...>::Type;

/// Runs the message and fills in its values. The text is Big5.
template <typename... Given>
std::string FormatMessage(MessageTaking<Given...> message, const Given&... arguments) {
    return message_detail::Arguments(arguments...).Format(message.Number());
}

/// Runs an event script and gives its result; 0 when it is missing or breaks off.
template <typename... Given>
int RunMessageForResult(MessageTaking<Given...> message, const Given&... arguments) {
    return message_detail::Arguments(arguments...).RunForResult(message.Number());
}

}  // namespace tessaral
