// One installed font: the measures of its characters, and their pictures.
#pragma once

#include "engine/text/TextStyle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace saltmarrow {

// How much of each sample a character covers, top row first.
struct GlyphMask {
    // Across only, so that a character can start between two pixels and stay sharp.
    static constexpr int kSamplesPerPixel = 4;

    // From the pen, on the baseline, to the upper left sample; y is down.
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

class Typeface {
public:
    // The font itself when it has the character, else the first other one that does. Throws when none is installed.
    static Typeface& For(Font font, char32_t character);

    // A fontconfig pattern. Nothing is opened until it is needed. `extraWeight`, in ems, thickens every stroke.
    explicit Typeface(std::string pattern, float extraWeight = 0);
    ~Typeface();

    // In ems, whatever the size drawn, so that a text wraps alike in every window.
    float Advance(char32_t character);
    float Kerning(char32_t first, char32_t second);
    // Valid until the next call.
    const GlyphMask& Mask(char32_t character, float pixelsPerEm);

private:
    struct Handles;

    Handles& Open();
    // With the face at the size that measures are taken at.
    Handles& Measuring();
    bool Has(char32_t character);
    int MeasureBetweenBlanks(const std::u32string& characters);
    GlyphMask Render(char32_t character, int quarterPixels);

    std::string pattern;
    float extraWeight;
    std::unique_ptr<Handles> handles;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
    std::unordered_map<std::uint64_t, GlyphMask> masks;
    std::size_t maskBytes = 0;
};

} // namespace saltmarrow
