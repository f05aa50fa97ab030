/*
 * Mixes a name's bytes, eight at a time, into four words of state that start from the process's
 * key, then folds them into one number. The key is drawn at the first call and stays until the
 * process ends, so a table may keep places found by it. A hash must not be saved or compared
 * between processes.
 */
#include "engine/json/KeyedHash.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <random>

namespace saltmarrow {
namespace {

struct Key {
    std::uint64_t k0;
    std::uint64_t k1;
};

Key RandomKey()
{
    std::random_device device;
    const auto half = [&] { return std::uint64_t(device()) << 32 | device(); };
    return {half(), half()};
}

const Key& ProcessKey()
{
    static const Key key = RandomKey();
    return key;
}

struct State {
    std::uint64_t v0, v1, v2, v3;

    void Round()
    {
        v0 += v1;
        v1 = std::rotl(v1, 13);
        v1 ^= v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = std::rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = std::rotl(v1, 17);
        v1 ^= v2;
        v2 = std::rotl(v2, 32);
    }

    void Take(std::uint64_t word)
    {
        v3 ^= word;
        Round();
        v0 ^= word;
    }
};

// Takes at most 8 bytes. Bytes not given stay zero, and both branches build the same word.
std::uint64_t LittleEndianWord(const char* bytes, std::size_t count)
{
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, bytes, count);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            word |= std::uint64_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    return word;
}

} // namespace

std::size_t KeyedHash(std::string_view bytes)
{
    const Key& key = ProcessKey();
    State state{key.k0 ^ 0x736f6d6570736575ULL, key.k1 ^ 0x646f72616e646f6dULL, key.k0 ^ 0x6c7967656e657261ULL,
                key.k1 ^ 0x7465646279746573ULL};
    const std::size_t whole = bytes.size() / 8 * 8;
    for (std::size_t at = 0; at < whole; at += 8)
        state.Take(LittleEndianWord(bytes.data() + at, 8));
    // The 0 to 7 bytes left over leave the top byte free for the length modulo 256: 11 bytes make
    // one whole word, then a word of 3 bytes with 11 on top. Names that differ only in trailing
    // zero bytes so get different words.
    state.Take(LittleEndianWord(bytes.data() + whole, bytes.size() - whole) | std::uint64_t(bytes.size()) << 56);
    state.v2 ^= 0xff;
    for (int round = 0; round < 3; ++round)
        state.Round();
    return std::size_t(state.v0 ^ state.v1 ^ state.v2 ^ state.v3);
}

} // namespace saltmarrow
