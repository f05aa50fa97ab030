/*
 * Walks a text once from front to back, takes out the tags it can obey and gives each character
 * the index of a style. An opening tag changes a copy of the newest style, and a closing one works
 * the style out afresh from the tags still open. Both add an entry to `styles` and leave the
 * earlier ones alone, since characters already read point at them.
 */
#include "engine/text/RichText.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/text/Utf8.h"

#include <cmath>

namespace saltmarrow {
namespace {

// The names whose closing tag is taken out of the text even when no such tag is open.
constexpr auto kStyleTags =
    std::to_array<std::string_view>({"b", "s", "u", "color", "mark", "size", "indent", "margin", "link"});
constexpr float kLargestSize = 1000;

struct Tag {
    std::string name;
    std::string value;
};

// `Color="#FF0000"` gives the name `color` and the value `#FF0000`: the name loses its capitals,
// the value keeps them. Without an equals sign the whole is the name.
Tag SplitTag(std::string_view inside)
{
    const std::size_t equals = inside.find('=');
    std::string_view value = equals == inside.npos ? "" : inside.substr(equals + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return {ToLower(inside.substr(0, equals)), std::string(value)};
}

std::optional<Color> ParseColor(const std::string& value)
{
    const bool isHex = value.starts_with('#') && value.find_first_not_of("0123456789abcdefABCDEF", 1) == value.npos;
    if (isHex && (value.size() == 7 || value.size() == 9))
        return Color::FromHex(value);
    return std::nullopt;
}

// With a `whole` of 400 and an `em` of 20, "50%" gives 200, "1.5em" gives 30 and "12" stays 12.
std::optional<float> ParseLength(std::string_view value, float whole, float em)
{
    float unit = 1;
    if (value.ends_with('%')) {
        unit = whole / 100;
        value.remove_suffix(1);
    } else if (value.ends_with("em")) {
        unit = em;
        value.remove_suffix(2);
    }
    const std::optional<float> number = ParseFloat(value.starts_with('+') ? value.substr(1) : value);
    return number && std::isfinite(*number * unit) ? std::optional(*number * unit) : std::nullopt;
}

class Parser {
public:
    // The first style has to be there before any character, because `Append` and `Open` both count
    // on a last entry.
    Parser(const TextStyle& base, float width) : base(base), width(width) { Restyle(); }

    RichText Read(std::string_view text)
    {
        while (!text.empty()) {
            if (base.richText && TakeTag(text))
                continue;
            // The search skips the first character, so a '<' that `TakeTag` refused goes out as
            // plain text and each round takes at least one character.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            Append(plain);
            text.remove_prefix(plain.size());
        }
        return std::move(result);
    }

private:
    void Append(std::string_view text)
    {
        for (const char32_t code : DecodeUtf8(text))
            result.characters.push_back({code, Count(result.styles) - 1});
    }

    bool TakeTag(std::string_view& text)
    {
        // Stopping at either bracket lets the '<' in "1 < 2 <b>" fail on its own, without
        // swallowing the real tag after it.
        const std::size_t end = text.find_first_of("<>", 1);
        if (text.front() != '<' || end == text.npos || text[end] != '>' || !Obey(SplitTag(text.substr(1, end - 1))))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Obey(const Tag& tag)
    {
        if (tag.name == (isLiteral ? "/noparse" : "noparse")) {
            isLiteral = !isLiteral;
            return true;
        }
        if (isLiteral)
            return false;
        if (tag.name == "br") {
            Append("\n");
            return true;
        }
        return tag.name.starts_with('/') ? Close(tag.name.substr(1)) : Open(tag);
    }

    bool Open(const Tag& tag)
    {
        // A refused tag may already have altered the style, so it works on a copy that is then
        // dropped.
        CharacterStyle style = result.styles.back();
        if (!Apply(tag, style))
            return false;
        openTags.push_back(tag);
        result.styles.push_back(std::move(style));
        return true;
    }

    // Tags need not be closed in order.
    bool Close(const std::string& name)
    {
        // Closes the latest open tag of that name. In "<b><color=#FF0000>x</b>y" the y is no
        // longer bold but still red.
        const auto last = std::ranges::find(openTags.rbegin(), openTags.rend(), name, &Tag::name);
        if (last != openTags.rend()) {
            openTags.erase(std::next(last).base());
            Restyle();
        }
        return Contains(kStyleTags, name);
    }

    // Applies the open tags in the order they were opened, so the latest of two colours wins. Each
    // was accepted once with the same base and width, so the results need no check here.
    void Restyle()
    {
        CharacterStyle style{.font = base.font, .size = base.size};
        for (const Tag& tag : openTags)
            Apply(tag, style);
        result.styles.push_back(std::move(style));
    }

    bool Apply(const Tag& tag, CharacterStyle& style) const
    {
        const auto& [name, value] = tag;
        if (name == "b")
            style.font = Font::Bold;
        else if (name == "s")
            style.isStruck = true;
        else if (name == "u")
            style.isUnderlined = true;
        else if (name == "link")
            style.link = value;
        else if (name == "color" || name == "mark")
            return ((name == "color" ? style.color : style.mark) = ParseColor(value)).has_value();
        else
            return ApplyLength(tag, style);
        return true;
    }

    bool ApplyLength(const Tag& tag, CharacterStyle& style) const
    {
        const auto& [name, value] = tag;
        const std::optional<float> length = ParseLength(value, name == "size" ? base.size : width, base.size);
        if (!length)
            return false;
        // A sign makes the size relative to the base, not to the tag around it. With a base of 20,
        // "+5" gives 25, "-50%" gives 10 and "150%" gives 30.
        if (name == "size")
            style.size = Clamp(*length + (value[0] == '+' || value[0] == '-' ? base.size : 0), 1, kLargestSize);
        else if (name == "indent" || name == "margin")
            (name == "indent" ? style.indent : style.margin) = std::max(*length, 0.0f);
        else
            return false;
        return true;
    }

    TextStyle base;
    float width;
    RichText result;
    std::vector<Tag> openTags;
    bool isLiteral = false;
};

} // namespace

RichText RichText::Parse(std::string_view text, const TextStyle& base, float width)
{
    return Parser(base, width).Read(text);
}

} // namespace saltmarrow
