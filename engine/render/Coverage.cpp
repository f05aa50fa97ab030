/*
 * Keeps a 64-bit word for each 64 columns of a row, a set bit meaning a pixel still uncovered.
 * Reset sizes the rows and must come first; Cover then clears bits, and Trim reads them to narrow
 * a span to its outermost open pixels.
 */
#include "engine/render/Coverage.h"

#include <algorithm>
#include <bit>

namespace saltmarrow {
namespace {

constexpr unsigned kBits = 64;
constexpr std::uint64_t kAll = ~std::uint64_t{0};

// The bits of one word of a row that belong to the span, which must reach into that word.
std::uint64_t BitsOf(Span span, int word)
{
    // For columns 60 to 70 and word 1 this is 0 to 6, the low six bits. An empty part could shift
    // by a whole word, which the language leaves undefined.
    const Span inWord = span.Moved(-word * kBits).Intersection({0, kBits});
    return kAll << inWord.first & kAll >> (kBits - inWord.end);
}

} // namespace

void Coverage::Reset(int width, int height)
{
    wordsPerRow = (width + kBits - 1) / kBits;
    uncovered.assign(std::size_t(wordsPerRow) * height, kAll);
}

void Coverage::Cover(int y, Span span)
{
    if (span.IsEmpty())
        return;
    std::uint64_t* row = uncovered.data() + y * wordsPerRow;
    for (int word = span.first / kBits, last = (span.end - 1) / kBits; word <= last; ++word)
        row[word] &= ~BitsOf(span, word);
}

Span Coverage::Trim(int y, Span span) const
{
    if (span.IsEmpty())
        return {};
    const std::uint64_t* row = uncovered.data() + y * wordsPerRow;
    // Starts the wrong way round, so that a span wholly covered comes back empty.
    Span open{span.end, span.first};
    for (int word = span.first / kBits, last = (span.end - 1) / kBits; word <= last; ++word) {
        if (const std::uint64_t bits = row[word] & BitsOf(span, word)) {
            open.first = std::min<int>(open.first, word * kBits + std::countr_zero(bits));
            open.end = word * kBits + std::bit_width(bits);
        }
    }
    return open;
}

} // namespace saltmarrow
