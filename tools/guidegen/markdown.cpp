// A small Markdown converter for the pilot's guide: blocks first (headings, lists, tables, code,
// paragraphs), each block's text then made inline (code, bold, links, pictures), escaped for HTML.
#include "tools/guidegen/markdown.h"
#include "tools/htmltext.h"

#include <cctype>

namespace {

// Strips spaces and tabs from both ends, and a carriage return from the end only.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool Blank(std::string_view line) {
    return Trimmed(line).empty();
}

// Counts leading spaces only. A tab counts as no indent, so a tab-indented line is neither code
// nor an item's continuation by indent.
std::size_t Indent(std::string_view line) {
    std::size_t n = 0;
    while (n < line.size() && line[n] == ' ') ++n;
    return n;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Holds the page by reference while it converts. Picture and Link add to its pictures and
// problems, and Blocks sets its title, so the page must outlive the Converter.
class Converter {
public:
    Converter(HtmlPage& page, std::string_view pictureFolder) : page(page), folder(pictureFolder) {}

    std::string Blocks(const std::vector<std::string_view>& lines);

private:
    std::string Inline(std::string_view text);
    std::string Picture(std::string_view alt, std::string_view src);
    std::string Link(std::string_view text, std::string_view href);
    std::string Table(const std::vector<std::string_view>& rows);
    std::string List(const std::vector<std::string_view>& lines, std::size_t& i);

    HtmlPage& page;
    std::string_view folder;
};

// A list item's marker: "- ", "* " or "1. "; its width, or 0 for none.
std::size_t ItemMarker(std::string_view line, bool& ordered) {
    const std::size_t indent = Indent(line);
    line.remove_prefix(indent);
    if (line.size() >= 2 && (line[0] == '-' || line[0] == '*') && line[1] == ' ') {
        ordered = false;
        return indent + 2;
    }
    std::size_t digits = 0;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
    if (digits > 0 && digits + 1 < line.size() && line[digits] == '.' && line[digits + 1] == ' ') {
        ordered = true;
        return indent + digits + 2;
    }
    return 0;
}

// Splits a row on bars, but not on bars inside backtick code. The loop runs one past the end to
// close the last cell. For example, "| `a|b` | c |" gives "`a|b`" and "c".
std::vector<std::string_view> Cells(std::string_view row) {
    row = Trimmed(row);
    if (!row.empty() && row.front() == '|') row.remove_prefix(1);
    if (!row.empty() && row.back() == '|') row.remove_suffix(1);
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    bool code = false;
    for (std::size_t i = 0; i <= row.size(); ++i) {
        if (i < row.size() && row[i] == '`') code = !code;
        if (i == row.size() || (row[i] == '|' && !code)) {
            cells.push_back(Trimmed(row.substr(start, i - start)));
            start = i + 1;
        }
    }
    return cells;
}

// Only bars, hyphens, colons and spaces, with at least one hyphen, so a row of bars alone is not a
// delimiter.
bool DelimiterRow(std::string_view line) {
    line = Trimmed(line);
    if (line.empty() || line.find('-') == std::string_view::npos) return false;
    for (char c : line)
        if (c != '|' && c != '-' && c != ':' && c != ' ') return false;
    return true;
}

// One to six '#' characters followed by a space. A line of only "#", or "#x", or seven '#'
// characters is not a heading.
bool Heading(std::string_view line, int& level, std::string_view& text) {
    level = 0;
    while (level < static_cast<int>(line.size()) && line[level] == '#') ++level;
    if (level == 0 || level > 6 || level >= static_cast<int>(line.size()) || line[level] != ' ')
        return false;
    text = Trimmed(line.substr(level));
    return true;
}

// Anything after the three backticks, such as a language name, is ignored.
bool Fence(std::string_view line) {
    return Trimmed(line).substr(0, 3) == "```";
}

// A line that starts a block of its own and so ends a paragraph.
bool StartsBlock(std::string_view line) {
    int level;
    std::string_view text;
    bool ordered;
    return Heading(line, level, text) || ItemMarker(line, ordered) > 0 || Fence(line) ||
           Trimmed(line).substr(0, 1) == "|";
}

// An empty path is refused, and so is an absolute one, one with ".." anywhere, or one with a colon
// (which takes in schemes and drive letters). A refused picture becomes a problem, and only its
// escaped alt text is shown. An accepted path is recorded as written for copying, and shown under
// the folder. For example, folder "pics" and "a/b.png" give src "pics/a/b.png".
std::string Converter::Picture(std::string_view alt, std::string_view src) {
    const std::string path(src);
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos ||
        path.find(':') != std::string::npos) {
        page.problems.push_back("the picture " + path + " lies outside the guide's folder");
        return HtmlText(alt);
    }
    page.pictures.push_back(path);
    return "<img src=\"" + HtmlText(std::string(folder) + "/" + path) + "\" alt=\"" +
           HtmlText(alt) + "\">";
}

// Keeps only http(s) addresses and "#" anchors within the page. Every other target is reported,
// and only the link's text is shown.
std::string Converter::Link(std::string_view text, std::string_view href) {
    const std::string target(href);
    const bool web = target.rfind("https://", 0) == 0 || target.rfind("http://", 0) == 0;
    if (!web && (target.empty() || target.front() != '#')) {
        // Another document of the project: not on the site.
        page.problems.push_back("the link to " + target + " is not on the site: its text stays");
        return Inline(text);
    }
    return "<a href=\"" + HtmlText(target) + "\">" + Inline(text) + "</a>";
}

// Checks each position in this order: an escaped punctuation mark, a code span, bold, then a link
// or picture. An opener with no closing mark falls through and is written as a plain escaped
// character. Code contents are only escaped; bold and link text are converted again.
std::string Converter::Inline(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size() &&
            std::ispunct(static_cast<unsigned char>(text[i + 1]))) {
            out += HtmlText(text.substr(i + 1, 1));
            i += 2;
            continue;
        }
        if (c == '`') {
            const std::size_t close = text.find('`', i + 1);
            if (close != std::string_view::npos) {
                out += "<code>" + HtmlText(text.substr(i + 1, close - i - 1)) + "</code>";
                i = close + 1;
                continue;
            }
        }
        if (c == '*' && text.substr(i, 2) == "**") {
            const std::size_t close = text.find("**", i + 2);
            if (close != std::string_view::npos) {
                out += "<strong>" + Inline(text.substr(i + 2, close - i - 2)) + "</strong>";
                i = close + 2;
                continue;
            }
        }
        // The label runs from the bracket to the first "](" after it, and the target to the first
        // ")" after that. So a target cannot contain ')'.
        const bool picture = c == '!' && text.substr(i, 2) == "![";
        if (c == '[' || picture) {
            const std::size_t open = picture ? i + 1 : i;
            const std::size_t close = text.find("](", open);
            const std::size_t end = close == std::string_view::npos ? close : text.find(')', close);
            if (end != std::string_view::npos) {
                const std::string_view label = text.substr(open + 1, close - open - 1);
                const std::string_view target = text.substr(close + 2, end - close - 2);
                out += picture ? Picture(label, target) : Link(label, target);
                i = end + 1;
                continue;
            }
        }
        out += HtmlText(text.substr(i, 1));
        ++i;
    }
    return out;
}

// Needs at least two rows: the header, then the delimiter row that sets each column's alignment.
// The header fixes the number of columns. A short body row gets empty cells; cells past the
// header's count are dropped. A left colon alone adds no style.
std::string Converter::Table(const std::vector<std::string_view>& rows) {
    const std::vector<std::string_view> header = Cells(rows[0]);
    std::vector<std::string> align;
    for (std::string_view cell : Cells(rows[1])) {
        const bool left = !cell.empty() && cell.front() == ':';
        const bool right = !cell.empty() && cell.back() == ':';
        align.push_back(left && right ? " style=\"text-align: center\""
                        : right       ? " style=\"text-align: right\""
                                      : "");
    }
    const auto alignOf = [&](std::size_t column) {
        return column < align.size() ? align[column] : std::string();
    };
    std::string out = "<table>\n<thead><tr>";
    for (std::size_t c = 0; c < header.size(); ++c)
        out += "<th" + alignOf(c) + ">" + Inline(header[c]) + "</th>";
    out += "</tr></thead>\n<tbody>\n";
    for (std::size_t r = 2; r < rows.size(); ++r) {
        const std::vector<std::string_view> cells = Cells(rows[r]);
        out += "<tr>";
        for (std::size_t c = 0; c < header.size(); ++c)
            out += "<td" + alignOf(c) + ">" + (c < cells.size() ? Inline(cells[c]) : "") + "</td>";
        out += "</tr>\n";
    }
    return out + "</tbody>\n</table>\n";
}

// The list that starts at lines[i]; i is left after it. An item holds its first line and every
// line after it that is indented to its text or is a blank line followed by such a line.
std::string Converter::List(const std::vector<std::string_view>& lines, std::size_t& i) {
    bool ordered = false;
    // Items must start at this same indent and be of the same kind as the first. A change of
    // indent or kind ends the list.
    const std::size_t baseIndent = Indent(lines[i]);
    ItemMarker(lines[i], ordered);
    std::string out = ordered ? "<ol>\n" : "<ul>\n";
    while (i < lines.size()) {
        bool itemOrdered = false;
        const std::size_t width = ItemMarker(lines[i], itemOrdered);
        if (width == 0 || itemOrdered != ordered || Indent(lines[i]) != baseIndent) break;
        std::vector<std::string_view> item{lines[i].substr(width)};
        bool loose = false;
        ++i;
        while (i < lines.size()) {
            // Blank lines stay in the item only when the next line that is not blank is indented
            // at least to the item's text. They then make the item loose, so its paragraphs keep
            // their <p> tags.
            if (Blank(lines[i])) {
                std::size_t next = i;
                while (next < lines.size() && Blank(lines[next])) ++next;
                if (next == lines.size() || Indent(lines[next]) < width) break;
                loose = true;
                for (; i < next; ++i) item.push_back("");
                continue;
            }
            bool nested;
            const std::size_t indent = Indent(lines[i]);
            // A line indented less than the item's text still continues it unless it starts an
            // item or another block.
            if (indent < width && (ItemMarker(lines[i], nested) > 0 || StartsBlock(lines[i])))
                break;
            // Takes off the indent up to the item's width, so nested lines reach Blocks at their
            // own relative indent.
            item.push_back(lines[i].substr(indent < width ? indent : width));
            ++i;
        }
        // The item's lines are converted as blocks of their own, which is how nested lists and
        // code inside items come out.
        std::string inner = Blocks(item);
        // A tight item's one paragraph is its text.
        if (!loose && inner.rfind("<p>", 0) == 0 && inner.find("<p>", 3) == std::string::npos &&
            EndsWith(inner, "</p>\n"))
            inner = inner.substr(3, inner.size() - 3 - 5);
        out += "<li>" + inner + "</li>\n";
        // Blank lines between items keep the list going only when the next line that is not blank
        // is an item of the same kind at the base indent.
        while (i < lines.size() && Blank(lines[i])) {
            std::size_t next = i;
            while (next < lines.size() && Blank(lines[next])) ++next;
            bool nextOrdered;
            if (next < lines.size() && ItemMarker(lines[next], nextOrdered) > 0 &&
                Indent(lines[next]) == baseIndent && nextOrdered == ordered)
                i = next;
            else
                break;
        }
    }
    return out + (ordered ? "</ol>\n" : "</ul>\n");
}

// The order of the tests matters. Headings, fences and indented code are tried before lists. So
// outside a list, "    - x" is code, not an item.
std::string Converter::Blocks(const std::vector<std::string_view>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size();) {
        const std::string_view line = lines[i];
        int level;
        std::string_view text;
        bool ordered;
        if (Blank(line)) {
            ++i;
        } else if (Heading(line, level, text)) {
            const std::string tag = "h" + std::to_string(level);
            // Only the first heading becomes the title.
            if (page.title.empty()) page.title = HtmlText(text);
            out += "<" + tag + " id=\"" + HtmlText(HeadingAnchor(text)) + "\">" + Inline(text) +
                   "</" + tag + ">\n";
            ++i;
        } else if (Fence(line)) {
            std::string code;
            // A fence with no closing line takes every line to the end of the document as code.
            for (++i; i < lines.size() && !Fence(lines[i]); ++i) code += HtmlText(lines[i]) + "\n";
            if (i < lines.size()) ++i;
            out += "<pre><code>" + code + "</code></pre>\n";
        } else if (Indent(line) >= 4) {
            std::string code;
            std::size_t end = i;
            // `end` stops after the last indented line that is not blank, so blank lines trailing
            // the block are left out of it.
            for (std::size_t j = i; j < lines.size() && (Blank(lines[j]) || Indent(lines[j]) >= 4);
                 ++j)
                if (!Blank(lines[j])) end = j + 1;
            for (; i < end; ++i) code += HtmlText(Blank(lines[i]) ? "" : lines[i].substr(4)) + "\n";
            out += "<pre><code>" + code + "</code></pre>\n";
        } else if (ItemMarker(line, ordered) > 0) {
            out += List(lines, i);
        } else if (Trimmed(line).substr(0, 1) == "|" && i + 1 < lines.size() &&
                   DelimiterRow(lines[i + 1])) {
            std::vector<std::string_view> rows;
            for (; i < lines.size() && Trimmed(lines[i]).substr(0, 1) == "|"; ++i)
                rows.push_back(lines[i]);
            out += Table(rows);
        } else {
            std::string paragraph;
            // The first line always joins the paragraph, even one that starts with a bar. Later
            // lines join until a blank line or a line that starts a block.
            for (; i < lines.size() && !Blank(lines[i]) &&
                   (paragraph.empty() || !StartsBlock(lines[i]));
                 ++i)
                paragraph += (paragraph.empty() ? "" : "\n") + std::string(Trimmed(lines[i]));
            const std::string html = Inline(paragraph);
            // A picture alone is a figure of its own, not a line of text.
            out += html.rfind("<img ", 0) == 0 && html.find('>') == html.size() - 1
                       ? "<p class=\"picture\">" + html + "</p>\n"
                       : "<p>" + html + "</p>\n";
        }
    }
    return out;
}

}  // namespace

// Letters and digits are lowered, hyphens and underscores kept, spaces made hyphens, and other
// ASCII characters dropped. Bytes from 0x80 up are kept. For example, "Hobbs meter: codes" gives
// "hobbs-meter-codes".
std::string HeadingAnchor(std::string_view text) {
    std::string anchor;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_' || u >= 0x80)
            anchor += static_cast<char>(std::tolower(u));
        else if (c == ' ')
            anchor += '-';
    }
    return anchor;
}

// Splits the text into lines that view into `markdown`, with a final carriage return taken off
// each. A newline at the very end adds no empty last line. For example, "a" newline "b" newline
// gives the lines "a" and "b", and an empty text gives no lines.
HtmlPage MarkdownToHtml(std::string_view markdown, std::string_view pictureFolder) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= markdown.size();) {
        std::size_t end = markdown.find('\n', start);
        if (end == std::string_view::npos) end = markdown.size();
        std::string_view line = markdown.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (end < markdown.size() || !line.empty()) lines.push_back(line);
        start = end + 1;
    }
    HtmlPage page;
    // The Converter fills the title, pictures and problems through its reference to the page while
    // Blocks runs. The body is set from Blocks' result after that.
    page.body = Converter(page, pictureFolder).Blocks(lines);
    return page;
}
