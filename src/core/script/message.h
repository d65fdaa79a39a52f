// The type of the message constants that the build generates from data/messages/ (see docs/data/messages.md).
#pragma once

#include <string_view>
#include <type_traits>

namespace tessaral {

namespace message_detail {

template <typename... Types>
struct List {};

template <typename Prefix, typename Whole>
inline constexpr bool kIsPrefix = false;
template <typename... Whole>
inline constexpr bool kIsPrefix<List<>, List<Whole...>> = true;
template <typename First, typename... Prefix, typename... Whole>
inline constexpr bool kIsPrefix<List<First, Prefix...>, List<First, Whole...>> =
    kIsPrefix<List<Prefix...>, List<Whole...>>;

}  // namespace message_detail

/// A message that must be given so many officers and cities, and these values (`int` or `std::string_view`).
template <int Officers = 0, int Cities = 0, typename... Values>
class Message {
public:
    /// Nothing checks that the number fits the type: prefer the generated constants and ranges.
    constexpr explicit Message(int number) : number_(number) {}

    /// A message can stand wherever it will be given at least what it needs.
    template <int FewerOfficers, int FewerCities, typename... FewerValues>
    requires(FewerOfficers <= Officers && FewerCities <= Cities &&
             message_detail::kIsPrefix<
                 message_detail::List<FewerValues...>,
                 message_detail::List<Values...>>) constexpr Message(Message<FewerOfficers, FewerCities, FewerValues...>
                                                                         other)
        : number_(other.Number()) {}

    constexpr int Number() const { return number_; }

    template <int OtherOfficers, int OtherCities, typename... OtherValues>
    constexpr bool operator==(const Message<OtherOfficers, OtherCities, OtherValues...>& other) const {
        return number_ == other.Number();
    }

private:
    int number_;
};

/// Messages with consecutive numbers, chosen by index.
template <int Officers = 0, int Cities = 0, typename... Values>
struct MessageRange {
    int first;
    int count;

    /// An index outside the range gives a message without text.
    constexpr Message<Officers, Cities, Values...> operator[](int index) const {
        return Message<Officers, Cities, Values...>(index >= 0 && index < count ? first + index : -1);
    }
};

}  // namespace tessaral
