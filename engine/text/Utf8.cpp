/*
 * Converts UTF-8 to code points and back, one character at a time. Bad input does not stop
 * decoding: it gives U+FFFD for the first byte and resumes at the very next one. Both directions
 * share `EncodedLength`, which the decoder also uses to refuse overlong forms.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace saltmarrow {
namespace {

constexpr char32_t kReplacement = 0xfffd;

int EncodedLength(char32_t character)
{
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

char32_t TakeCharacter(std::string_view& text)
{
    const unsigned char first = text.front();
    text.remove_prefix(1);
    // Leading one bits give the length: 0 for ASCII, 1 for a stray continuation byte, 2 to 4 for a
    // lead byte.
    const int length = std::countl_one(first);
    if (length == 0)
        return first;
    if (length == 1 || length > 4 || std::ssize(text) < length - 1)
        return kReplacement;

    char32_t character = first & (0x7f >> length);
    for (const unsigned char next : text.substr(0, length - 1)) {
        if (std::countl_one(next) != 1)
            return kReplacement;
        character = character << 6 | (next & 0x3f);
    }
    const bool isSurrogate = character >= 0xd800 && character < 0xe000;
    // The bytes C0 80 decode to 0, which needs one byte rather than two, so they are refused.
    if (EncodedLength(character) != length || isSurrogate || character > 0x10ffff)
        return kReplacement;
    text.remove_prefix(length - 1);
    return character;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters) {
        const int length = EncodedLength(character);
        int shift = 6 * (length - 1);
        // The cast keeps the low byte. For U+00E9 the length is 2: 0x3fc0 | 3 becomes C3, and the
        // loop adds A9.
        text += static_cast<char>(length == 1 ? character : 0xff00 >> length | character >> shift);
        while ((shift -= 6) >= 0)
            text += static_cast<char>(0x80 | (character >> shift & 0x3f));
    }
    return text;
}

} // namespace saltmarrow
