// Writes a Markdown text in the rich-text markup of the dialog labels.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct cmark_node;

namespace saltmarrow::tolvane::datapolicy {

class RichTextFormatter {
public:
    struct Settings {
        std::function<std::string(const std::string&)> linkTargetResolver;
    };

    // The output is appended to target, which must outlive the formatter.
    explicit RichTextFormatter(std::string& target, Settings settings = {});

    // Text and raw HTML pass unescaped, so a Markdown text may carry rich-text tags of its own.
    void WriteDocument(std::string_view markdown);

private:
    void WriteBlock(cmark_node* block, bool opening);
    void WriteInline(cmark_node* node, bool opening);
    void WriteList(cmark_node* list, bool opening);
    void WriteLink(cmark_node* link, bool opening);
    void WriteFrame(bool opening);
    void WriteFramed(cmark_node* code);

    std::string& target;
    Settings settings;
    std::vector<bool> tightParagraphs{false};
};

} // namespace saltmarrow::tolvane::datapolicy
