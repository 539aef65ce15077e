// The guide's Markdown made HTML: each kind of block and inline the guide uses, the anchors its
// own links rely on, and the pictures and links that cannot be shipped.
#include <gtest/gtest.h>

#include <string>

#include "tools/guidegen/markdown.h"

namespace {

// Converts with the picture folder "guide", which is why every expected img src below starts with
// guide/; the title, picture list and problems are dropped.
std::string Body(const char* markdown) {
    return MarkdownToHtml(markdown, "guide").body;
}

// Each case compares the whole body, every block ending in a newline. The cases show these rules:
// a blank line inside a list item wraps that item's parts in p while the other items stay bare; a
// short table row is padded with empty cells that keep their column's alignment; a picture in a
// cell gets no picture paragraph; and & and < are escaped in code and in URLs.
TEST(Markdown, MakesEachBlockTheGuideUses) {
    struct Case {
        const char* what;
        const char* markdown;
        const char* html;
    };
    const Case cases[] = {
        {"headings with anchors", "# A pilot's guide\n\n### What \"ON\" resets",
         "<h1 id=\"a-pilots-guide\">A pilot's guide</h1>\n"
         "<h3 id=\"what-on-resets\">What &quot;ON&quot; resets</h3>\n"},
        {"a paragraph over lines", "one\ntwo\n\nthree", "<p>one\ntwo</p>\n<p>three</p>\n"},
        {"a tight list", "- a\n- b **c**\n  d",
         "<ul>\n<li>a</li>\n<li>b <strong>c</strong>\nd</li>\n</ul>\n"},
        {"an ordered list with a picture inside",
         "1. Click.\n2. Then:\n\n   ![A](p.png)\n\n3. Done.",
         "<ol>\n<li>Click.</li>\n<li><p>Then:</p>\n<p class=\"picture\"><img src=\"guide/p.png\" "
         "alt=\"A\"></p>\n</li>\n<li>Done.</li>\n</ol>\n"},
        {"code indented in a list item", "- For a demo:\n\n      tq5 --on\n",
         "<ul>\n<li><p>For a demo:</p>\n<pre><code>tq5 --on\n</code></pre>\n</li>\n</ul>\n"},
        {"an indented code block", "Work out\n\n    RPM = p × 12000 < x\n\nwhere",
         "<p>Work out</p>\n<pre><code>RPM = p × 12000 &lt; x\n</code></pre>\n<p>where</p>\n"},
        {"a fenced code block", "```\na & b\n```", "<pre><code>a &amp; b\n</code></pre>\n"},
        {"a table with aligned columns and a picture in a cell",
         "| Slider | RPM | Note |\n|---:|:-:|---|\n| 2250 | 45000 | ![X](a.png) |\n| 0 |",
         "<table>\n<thead><tr><th style=\"text-align: right\">Slider</th><th style=\"text-align: "
         "center\">RPM</th><th>Note</th></tr></thead>\n<tbody>\n<tr><td style=\"text-align: "
         "right\">2250</td><td style=\"text-align: center\">45000</td><td><img "
         "src=\"guide/a.png\" alt=\"X\"></td></tr>\n<tr><td style=\"text-align: "
         "right\">0</td><td style=\"text-align: "
         "center\"></td><td></td></tr>\n</tbody>\n</table>\n"},
        {"inline code keeps its stars and pipes", "`a**b|c` and \\*",
         "<p><code>a**b|c</code> and *</p>\n"},
        {"links within the page and to the web",
         "[back](#the-controls), [site](https://example.org/a?b=1&c=2)",
         "<p><a href=\"#the-controls\">back</a>, <a href=\"https://example.org/a?b=1&amp;c=2\">"
         "site</a></p>\n"},
        {"unclosed marks stay as text", "a ** b ` c [d", "<p>a ** b ` c [d</p>\n"},
        {"Windows line ends", "# T\r\n\r\ntext\r\n", "<h1 id=\"t\">T</h1>\n<p>text</p>\n"},
    };
    // The case name is printed with a failure, since every case runs under this one test.
    for (const Case& c : cases) EXPECT_EQ(Body(c.markdown), c.html) << c.what;
}

// The first heading gives the title even though a paragraph comes before it. Pictures are listed
// in the order they appear, from a paragraph and a table cell alike.
TEST(Markdown, ListsThePicturesAndTakesTheTitleFromTheFirstHeading) {
    const HtmlPage page = MarkdownToHtml("intro\n\n# The <TQ-5>\n\n![a](window.png)\n\n| x "
                                         "|\n|---|\n| ![b](gallery/S.png) |\n\n## Two",
                                         "pics");
    EXPECT_EQ(page.title, "The &lt;TQ-5&gt;");
    // The list keeps the paths as written; only the body's src gets the "pics" folder in front.
    EXPECT_EQ(page.pictures, (std::vector<std::string>{"window.png", "gallery/S.png"}));
    EXPECT_NE(page.body.find("<img src=\"pics/gallery/S.png\""), std::string::npos);
    EXPECT_TRUE(page.problems.empty());
}

// Three pictures (above the folder, from the root, from the web) and two links (to another
// document, and empty) each leave just their text and add one problem, five in all. A web link is
// kept, as the first test shows, but a web picture is not.
TEST(Markdown, RefusesPicturesOutsideTheGuidesFolderAndKeepsOtherDocumentsAsText) {
    const HtmlPage page = MarkdownToHtml("![up](../secret.png) ![root](/etc/x.png) "
                                         "![url](https://a/b.png) see [runs](../runs/README.md)"
                                         " and [empty]()",
                                         "guide");
    EXPECT_TRUE(page.pictures.empty());
    EXPECT_EQ(page.body, "<p>up root url see runs and empty</p>\n");
    EXPECT_EQ(page.problems.size(), 5u);
}

// Anchors lowercase the words, drop quotes and brackets, and join the words with single hyphens.
TEST(Markdown, AnchorsAreTheOnesTheGuidesLinksUse) {
    EXPECT_EQ(HeadingAnchor("What \"ON\" resets and what it keeps"),
              "what-on-resets-and-what-it-keeps");
    EXPECT_EQ(HeadingAnchor("Contrast and backlight"), "contrast-and-backlight");
    EXPECT_EQ(HeadingAnchor("With detection (the factory setting)"),
              "with-detection-the-factory-setting");
}

}  // namespace
