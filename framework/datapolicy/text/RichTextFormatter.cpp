/*
 * Parses Markdown with cmark and walks the tree, appending markup to the target as nodes are
 * entered and left. Blocks and inlines go to separate methods; a node with children gets its
 * opening and closing tags from two calls. The stack tightParagraphs tells a paragraph whether to
 * write line breaks. Lists and frames push on entering and pop on leaving, so the two must stay
 * paired. Its bottom entry, false, serves paragraphs outside any list or frame.
 */
#include "framework/datapolicy/text/RichTextFormatter.h"

#include "engine/base/Error.h"

#include <cmark.h>
#include <fmt/format.h>

#include <memory>

namespace saltmarrow::tolvane::datapolicy {

namespace {

// cmark gives null when a node has no such text, and a std::string must not be built from null.
std::string OrEmpty(const char* text)
{
    return text ? text : "";
}

bool IsBlock(cmark_node* node)
{
    // Relies on cmark numbering its block types in one unbroken run.
    const cmark_node_type type = cmark_node_get_type(node);
    return type >= CMARK_NODE_FIRST_BLOCK && type <= CMARK_NODE_LAST_BLOCK;
}

} // namespace

RichTextFormatter::RichTextFormatter(std::string& target, Settings settings)
    : target(target), settings(std::move(settings))
{
}

void RichTextFormatter::WriteDocument(std::string_view markdown)
{
    // Owns the whole tree, including the literals and addresses that the writers read. It is
    // declared before the iterator so that the iterator is freed first.
    const std::unique_ptr<cmark_node, decltype(&cmark_node_free)> document(
        cmark_parse_document(markdown.data(), markdown.size(), CMARK_OPT_DEFAULT), cmark_node_free);
    const std::unique_ptr<cmark_iter, decltype(&cmark_iter_free)> walk(cmark_iter_new(document.get()), cmark_iter_free);

    // A node that cannot have children is met once, as an opening.
    for (cmark_event_type event; (event = cmark_iter_next(walk.get())) != CMARK_EVENT_DONE;) {
        cmark_node* node = cmark_iter_get_node(walk.get());
        if (IsBlock(node))
            WriteBlock(node, event == CMARK_EVENT_ENTER);
        else
            WriteInline(node, event == CMARK_EVENT_ENTER);
    }
}

void RichTextFormatter::WriteBlock(cmark_node* block, bool opening)
{
    switch (cmark_node_get_type(block)) {
    case CMARK_NODE_DOCUMENT:
    // A thematic break leaves no trace in the output.
    case CMARK_NODE_THEMATIC_BREAK:
        break;
    case CMARK_NODE_BLOCK_QUOTE:
        WriteFrame(opening);
        break;
    case CMARK_NODE_CODE_BLOCK:
        WriteFramed(block);
        break;
    case CMARK_NODE_LIST:
        WriteList(block, opening);
        break;
    case CMARK_NODE_ITEM:
        target += opening ? "<indent=15%>" : "</indent>\n";
        break;
    case CMARK_NODE_HTML_BLOCK:
        target += OrEmpty(cmark_node_get_literal(block));
        break;
    case CMARK_NODE_PARAGRAPH:
        // Runs on entering and on leaving, so a paragraph "Hi" outside a list becomes a line
        // break, Hi and another line break. In a tight list neither is written.
        if (!tightParagraphs.back())
            target += '\n';
        break;
    case CMARK_NODE_HEADING:
        target += opening ? fmt::format("\n<size=+{}>", cmark_node_get_heading_level(block)) : "</size>\n";
        break;
    default:
        // Reached by cmark's custom blocks, which parsing Markdown does not produce.
        Fail("Block type {} is not supported.", cmark_node_get_type_string(block));
    }
}

void RichTextFormatter::WriteInline(cmark_node* node, bool opening)
{
    switch (cmark_node_get_type(node)) {
    case CMARK_NODE_TEXT:
    case CMARK_NODE_HTML_INLINE:
        target += OrEmpty(cmark_node_get_literal(node));
        break;
    // Both kinds of break become a line break, so the line wraps of the source text show in the
    // label.
    case CMARK_NODE_SOFTBREAK:
    case CMARK_NODE_LINEBREAK:
        target += '\n';
        break;
    case CMARK_NODE_CODE:
        WriteFramed(node);
        break;
    case CMARK_NODE_EMPH:
    // No tags are written, but the children are still visited: emphasised text and the description
    // of an image appear as plain text.
    case CMARK_NODE_IMAGE:
        break;
    case CMARK_NODE_STRONG:
        target += opening ? "<b>" : "</b>";
        break;
    case CMARK_NODE_LINK:
        WriteLink(node, opening);
        break;
    default:
        Fail("Inline type {} is not supported.", cmark_node_get_type_string(node));
    }
}

void RichTextFormatter::WriteList(cmark_node* list, bool opening)
{
    // Written before and after the list. The entry pushed for a nested list hides that of the
    // outer list until the inner one closes.
    target += '\n';
    if (opening)
        tightParagraphs.push_back(cmark_node_get_list_tight(list) != 0);
    else
        tightParagraphs.pop_back();
}

void RichTextFormatter::WriteLink(cmark_node* link, bool opening)
{
    if (!opening) {
        // Closes in the reverse order of the opening tags written below.
        target += "</link></b></color>";
        return;
    }
    std::string id = OrEmpty(cmark_node_get_url(link));
    // Without a resolver, the address itself becomes the link's id.
    if (settings.linkTargetResolver)
        id = settings.linkTargetResolver(id);
    target += fmt::format("<color=#1078FC><b><link=\"{}\">", id);
}

void RichTextFormatter::WriteFrame(bool opening)
{
    if (opening) {
        target += "\n<margin=5em><mark=#cecece><color=#000000>";
        // A quote inside a tight list thereby gets its paragraph breaks back; the pop on closing
        // restores the list's own setting.
        tightParagraphs.push_back(false);
    } else {
        tightParagraphs.pop_back();
        target += "</color></mark></margin>\n\n";
    }
}

// Code has no children and is met once, so both halves of the frame are written here. Inline code
// takes this path too and so stands on lines of its own.
void RichTextFormatter::WriteFramed(cmark_node* code)
{
    WriteFrame(true);
    target += OrEmpty(cmark_node_get_literal(code));
    WriteFrame(false);
}

} // namespace saltmarrow::tolvane::datapolicy
