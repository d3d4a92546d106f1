// Jupiter's faint satellites are integrated once along a shared path of
// steps: a date gives the same state to the bit whatever was asked before,
// from any number of threads at once.
#include "ephemlib/ephemlib.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

namespace {

using State = std::array<double, 6>;

// Dates on both sides of the elements' epoch (JD 2451897.5), some between
// steps, some close to the ends of the span served.
constexpr double kDates[] = {2451897.5, 2451900.123, 2440000.0, 2470000.75, 2305500.5, 2597600.25, 2451000.0,
                             2400000.5, 2500000.0,  2451897.4};

State FaintState(int moon, double jd)
{
    State st{};
    EXPECT_FALSE(JupiterFaint(jd, moon, st.data())) << moon << " " << jd;
    return st;
}

TEST(JupiterFaintPath, StatesDoNotDependOnWhatWasAskedBefore)
{
    std::vector<State> first;
    for (int moon = 0; moon < 4; ++moon)
        for (double jd : kDates) first.push_back(FaintState(moon, jd));

    // Again in the reverse order, from four threads at once.
    std::vector<std::vector<State>> again(4);
    std::vector<std::thread> threads;
    for (int worker = 0; worker < 4; ++worker) {
        threads.emplace_back([worker, &again] {
            for (int moon = 3; moon >= 0; --moon) {
                for (int i = static_cast<int>(std::size(kDates)) - 1; i >= 0; --i) {
                    State st{};
                    if (JupiterFaint(kDates[i] + 0.0, (moon + worker) % 4, st.data())) st.fill(-1.0);
                    again[worker].push_back(st);
                }
            }
        });
    }
    for (std::thread& t : threads) t.join();

    const int dates = static_cast<int>(std::size(kDates));
    for (int worker = 0; worker < 4; ++worker) {
        int k = 0;
        for (int moon = 3; moon >= 0; --moon) {
            for (int i = dates - 1; i >= 0; --i, ++k) {
                const State& expected = first[static_cast<std::size_t>(((moon + worker) % 4) * dates + i)];
                EXPECT_EQ(again[worker][static_cast<std::size_t>(k)], expected) << moon << " " << kDates[i];
            }
        }
    }
}

// The path is continuous across the steps: states a tenth of a step apart
// agree with the motion between them to some km (a state taken from a
// wrong point of the path would be off by some 1e-2 AU).
TEST(JupiterFaintPath, NeighbouringDatesGiveNeighbouringStates)
{
    const double step = 252.892366 / 40.0;
    for (int k = -20; k <= 20; ++k) {
        const double jd = 2451897.5 + k * step;
        const State before = FaintState(0, jd - 0.05 * step);
        const State after = FaintState(0, jd + 0.05 * step);
        for (int c = 0; c < 3; ++c) {
            const double predicted = before[c] + 0.1 * step * 0.5 * (before[c + 3] + after[c + 3]);
            EXPECT_NEAR(after[c], predicted, 1e-6) << k << " " << c;
        }
    }
}

} // namespace
