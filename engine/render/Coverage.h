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

    // The span without the covered pixels at its two ends.
    Span Trim(int y, Span span)
    {
        Span open{span.end, span.first};
        ForEachWord(y, span, [&](std::uint64_t word, std::uint64_t inSpan, int x) {
            if (const std::uint64_t bits = word & inSpan)
                open = {std::min(open.first, x + std::countr_zero(bits)), x + int(std::bit_width(bits))};
        });
        return span.IsEmpty() ? span : open;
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
