// The Markdown the pilot's guide is written in, made into HTML: headings (with the anchors the
// guide's own links use), paragraphs, lists, tables, indented and fenced code, and inline code,
// bold, links and pictures.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct HtmlPage {
    std::string title;                  // the first heading's text, as HTML
    std::string body;                   // the document as HTML, for inside <body>
    std::vector<std::string> pictures;  // the pictures it shows, as the Markdown names them
    std::vector<std::string> problems;  // what cannot be shipped, one line each
};

// `pictureFolder`: the folder, relative to the page, the pictures are copied into. A picture's
// path must stay within the guide's folder (no "..", not absolute); one that does not is a
// problem, and so is a link to another Markdown document, which the site does not carry: it shows
// as its text.
HtmlPage MarkdownToHtml(std::string_view markdown, std::string_view pictureFolder);

// The anchor a heading's text gets: lower case, spaces as hyphens, other punctuation dropped.
std::string HeadingAnchor(std::string_view text);
