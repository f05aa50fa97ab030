/*
 * Checks text for ASCII letters and digits, reads flags, and packs text as Base64 over a length
 * and gzip data. Compression and decompression each set up a zlib stream and share one loop that
 * pumps it through a fixed buffer. The length that the one writes bounds and checks the output of
 * the other.
 */
#include "framework/app/util/StringUtils.h"

#include "engine/base/Strings.h"
#include "framework/app/util/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace saltmarrow::tolvane {
namespace {

constexpr std::size_t PrefixSize = 4;
// Adding 16 makes zlib use the gzip header and trailer instead of its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

bool HasOnlyLettersAnd(std::string_view others, std::string_view text)
{
    // all_of is true for an empty range, so emptiness is ruled out separately.
    return !text.empty() && std::ranges::all_of(text, [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || others.find(c) != others.npos;
    });
}

// The stream points into the input, which must outlive it. Returning it by value works because the
// codec is not initialised yet; after that, zlib's state refers back to the stream and it must
// stay in place.
z_stream StreamOver(std::string_view input)
{
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

// Runs the codec until its stream ends or `limit` bytes have come out. The output grows only as data arrives.
std::string Drain(z_stream& stream, int (*codec)(z_stream*, int), int flush, std::size_t limit)
{
    std::string output;
    std::array<char, 16384> chunk;
    int status = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = codec(&stream, flush);
        // Input cut short ends up here too: with nothing left to read, inflate reports
        // Z_BUF_ERROR.
        if (status != Z_OK && status != Z_STREAM_END)
            throw std::runtime_error("The gzip data is damaged.");
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    } while (status != Z_STREAM_END && output.size() <= limit);
    // The loop goes on at exactly the limit, so that the gzip trailer is still read and its
    // checksum tested. Bytes beyond the limit are cut off here.
    output.resize(std::min(output.size(), limit));
    return output;
}

} // namespace

bool StringUtils::IsAlpha(std::string_view input)
{
    return HasOnlyLettersAnd("", input);
}

bool StringUtils::IsAlphaNumeric(std::string_view input)
{
    return HasOnlyLettersAnd("0123456789", input);
}

bool StringUtils::IsAlphaNumericWithUnderscore(std::string_view input)
{
    return HasOnlyLettersAnd("0123456789_", input);
}

std::string StringUtils::CompressGZIP(std::string_view text)
{
    std::string packed;
    // A length of 300 is 0x12C and gives the bytes 2C 01 00 00.
    for (std::size_t i = 0; i < PrefixSize; ++i)
        packed += static_cast<char>(text.size() >> (8 * i));

    constexpr int DefaultMemoryLevel = 8;
    z_stream stream = StreamOver(text);
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    const StreamCloser closer(&stream, deflateEnd);
    return Base64::Encode(packed + Drain(stream, deflate, Z_FINISH, SIZE_MAX));
}

std::string StringUtils::DecompressGZIP(std::string_view compressedText)
{
    const std::string packed = Base64::Decode(compressedText);
    if (packed.size() < PrefixSize)
        throw std::runtime_error("The compressed text has no length.");
    std::size_t length = 0;
    // The unsigned cast keeps a byte such as 0x80 from being sign-extended over the higher ones.
    // Bytes 2C 01 00 00 give 44 + 256 = 300.
    for (std::size_t i = 0; i < PrefixSize; ++i)
        length |= std::size_t{static_cast<unsigned char>(packed[i])} << (8 * i);
    // The prefix counts as a signed 32-bit number, so a set top bit means negative.
    if (length > INT32_MAX)
        throw std::runtime_error("The compressed text has a negative length.");

    z_stream stream = StreamOver(std::string_view(packed).substr(PrefixSize));
    inflateInit2(&stream, GzipWindowBits);
    const StreamCloser closer(&stream, inflateEnd);
    std::string text = Drain(stream, inflate, Z_NO_FLUSH, length);
    if (text.size() < length)
        throw std::runtime_error("The compressed text is shorter than it says.");
    return text;
}

std::optional<bool> StringUtils::ParseFlag(std::string_view text)
{
    // The text is trimmed first, so " TRUE " reads as true; "1" and empty text give no value.
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

} // namespace saltmarrow::tolvane
