// How the computer picks among units, cells and formations: the highest score wins, and the earlier one on a tie.
#pragma once

#include <limits>

namespace tessaral {

template <typename T>
class BestChoice {
public:
    /// Any offer will do; without one the choice is a default `T`, which for officers and cells is none.
    BestChoice() = default;
    /// The fallback stands unless an offer scores more.
    BestChoice(T fallback, int score) : choice_(fallback), score_(score) {}

    void Offer(T candidate, int score) {
        if (score <= score_) return;
        choice_ = candidate;
        score_ = score;
    }

    T Get() const { return choice_; }

private:
    T choice_{};
    int score_ = std::numeric_limits<int>::min();
};

/// Scores every entry once, in list order.
template <typename List, typename Score>
auto FindBest(const List& candidates, Score score) {
    BestChoice<typename List::value_type> best;
    for (const auto& candidate : candidates) best.Offer(candidate, score(candidate));
    return best.Get();
}

template <typename List, typename Cost>
auto FindCheapest(const List& candidates, Cost cost) {
    return FindBest(candidates, [&cost](const auto& candidate) { return -cost(candidate); });
}

}  // namespace tessaral
