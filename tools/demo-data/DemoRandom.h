#pragma once

#include <QList>

#include <cstdint>
#include <random>

// The generator's only source of chance: the same seed gives the same data on
// every machine (no library distribution whose algorithm may differ).
class DemoRandom
{
public:
    explicit DemoRandom(std::uint64_t seed) : m_engine(seed) {}

    // A whole number from low to high inclusive.
    int between(int low, int high)
    {
        const std::uint64_t span = std::uint64_t(std::int64_t(high) - low + 1);
        return int(low + std::int64_t(m_engine() % span));
    }
    // True with the given chance in percent.
    bool percent(int chance) { return between(0, 99) < chance; }

    template<typename T>
    const T &pick(const QList<T> &items) { return items.at(between(0, int(items.size()) - 1)); }

    // An index into weights, chosen with the weights' proportions.
    int weighted(const QList<int> &weights)
    {
        int total = 0;
        for (int weight : weights)
            total += weight;
        int roll = between(0, total - 1);
        for (int i = 0; i < weights.size(); ++i) {
            if (roll < weights.at(i))
                return i;
            roll -= weights.at(i);
        }
        return int(weights.size()) - 1;
    }

private:
    std::mt19937_64 m_engine;
};
