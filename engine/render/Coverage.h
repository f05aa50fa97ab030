// Which pixels of a picture are already hidden behind something opaque, a bit for each.
#pragma once

#include "engine/render/Raster.h"

#include <algorithm>
#include <bit>

namespace saltmarrow {

// Every span must lie within the picture.
class Coverage {
public:
    void Reset(int width, int height)
    {
        wordsPerRow = (width + kBits - 1) / kBits;
        uncovered.assign(std::size_t(wordsPerRow) * height, kAll);
    }

    void Cover(int y, Span span)
    {
        ForEachWord(y, span, [](std::uint64_t& word, std::uint64_t inSpan, int) { word &= ~inSpan; });
    }

    // The span without the covered pixels at its two ends; it is looked through from each end only as far as the first
    // pixel that is not covered.
    Span Trim(int y, Span span) const
    {
        if (span.IsEmpty())
            return span;
        const std::uint64_t* row = uncovered.data() + y * wordsPerRow;
        const unsigned last = span.end - 1;
        const unsigned firstWord = span.first / kBits;
        const unsigned lastWord = last / kBits;
        const auto openIn = [&](unsigned word) {
            std::uint64_t bits = row[word];
            if (word == firstWord)
                bits &= kAll << span.first % kBits;
            if (word == lastWord)
                bits &= kAll >> (kBits - 1 - last % kBits);
            return bits;
        };
        unsigned from = firstWord;
        std::uint64_t bits = openIn(from);
        while (!bits) {
            if (from == lastWord)
                return {span.end, span.first};
            bits = openIn(++from);
        }
        const int first = int(from * kBits) + std::countr_zero(bits);
        unsigned to = lastWord;
        for (bits = openIn(to); !bits; bits = openIn(--to)) {
        }
        return {first, int(to * kBits) + int(std::bit_width(bits))};
    }

private:
    static constexpr unsigned kBits = 64;
    static constexpr std::uint64_t kAll = ~std::uint64_t{0};

    // With the word's bits that belong to the span, and the column of its first bit.
    template <class Visit>
    void ForEachWord(int y, Span span, Visit visit)
    {
        if (span.IsEmpty())
            return;
        std::uint64_t* row = uncovered.data() + y * wordsPerRow;
        const unsigned last = span.end - 1;
        std::uint64_t inSpan = kAll << span.first % kBits;
        for (unsigned word = span.first / kBits; word < last / kBits; ++word, inSpan = kAll)
            visit(row[word], inSpan, word * kBits);
        visit(row[last / kBits], inSpan & kAll >> (kBits - 1 - last % kBits), last / kBits * kBits);
    }

    int wordsPerRow = 0;
    std::vector<std::uint64_t> uncovered;
};

} // namespace saltmarrow
