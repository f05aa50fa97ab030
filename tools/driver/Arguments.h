// The words of a script line or of the command line, taken one after another.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace saltmarrow::driver {

// Whatever is missing or of the wrong kind throws an error that says what was expected.
class Arguments {
public:
    Arguments() = default;
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}
    // Blanks part the words, double quotes keep them together, and "#" at the start of a word begins a comment.
    static Arguments FromLine(std::string_view line);

    bool IsEmpty() const { return next == words.size(); }
    // Empty at the end.
    std::string Peek() const { return IsEmpty() ? "" : words[next]; }
    // Takes the next word if it is this one.
    bool Accept(std::string_view word);
    void Require(std::string_view word);
    void RequireEnd() const;

    std::string Text(std::string_view what);
    float Number(std::string_view what);
    int Integer(std::string_view what);
    // "90", "90s", "15m", "2h" or "3d".
    float Seconds();
    bool OnOrOff();
    // Takes all the words that are left.
    Arguments Rest();

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

// A sub-command's "--name value" options, and its other words.
struct CommandLine {
    std::string command;
    std::vector<std::string> operands;
    std::map<std::string, std::string> options;

    static CommandLine Parse(Arguments arguments);
    std::vector<std::string> ToWords() const;

    std::string Option(const std::string& name, const std::string& fallback = {}) const;
    int IntegerOption(const std::string& name, int fallback) const;
    // Throws unless there is exactly one.
    const std::string& OnlyOperand(std::string_view what) const;
};

} // namespace saltmarrow::driver
