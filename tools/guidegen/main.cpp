// guidegen: makes the pilot's guide a page of the site: the Markdown as HTML in a page of its own,
// with the pictures it shows copied beside it.
// Usage: guidegen GUIDE.md OUT.html PICTURES   (PICTURES: a folder beside OUT.html)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/guidegen/markdown.h"

namespace {

namespace fs = std::filesystem;

// The page round the guide: readable on a phone, pictures never wider than the screen, and the
// way back to the instrument.
std::string Page(const HtmlPage& guide) {
    return "<!DOCTYPE html>\n<!-- Made from the pilot's guide (docs/guide.md) by the page's build. "
           "-->\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>" +
           guide.title +
           "</title>\n"
           "<link rel=\"icon\" href=\"icon.svg\" type=\"image/svg+xml\">\n"
           "<style>\n"
           "body { max-width: 46em; margin: 0 auto; padding: 0 16px 32px; color: #1a1a1a;\n"
           "  font: 16px/1.5 \"Liberation Sans\", Arial, sans-serif; }\n"
           "img { max-width: 100%; height: auto; }\n"
           "table { border-collapse: collapse; display: block; overflow-x: auto; }\n"
           "th, td { border: 1px solid #c0c0c0; padding: 4px 8px; vertical-align: top; }\n"
           "pre { overflow-x: auto; background: #f4f4f4; padding: 8px; }\n"
           "code { font-size: 15px; }\n"
           "a { color: #0b4fb3; }\n"
           "nav { padding: 12px 0; }\n"
           "</style>\n</head>\n<body>\n"
           "<nav><a href=\"index.html\">Back to the instrument</a></nav>\n<main>\n" +
           guide.body + "</main>\n</body>\n</html>\n";
}

bool Read(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return static_cast<bool>(in);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: guidegen GUIDE.md OUT.html PICTURES\n");
        return 2;
    }
    const fs::path guidePath = argv[1], outPath = argv[2];
    std::string markdown;
    if (!Read(guidePath, markdown)) {
        std::fprintf(stderr, "guidegen: cannot read %s\n", argv[1]);
        return 1;
    }
    const HtmlPage guide = MarkdownToHtml(markdown, argv[3]);
    for (const std::string& problem : guide.problems)
        std::fprintf(stderr, "guidegen: %s: %s\n", argv[1], problem.c_str());
    int status = 0;
    for (const std::string& picture : guide.pictures) {
        const fs::path to = outPath.parent_path() / argv[3] / picture;
        std::error_code error;
        fs::create_directories(to.parent_path(), error);
        if (!error)
            fs::copy_file(guidePath.parent_path() / picture, to,
                          fs::copy_options::overwrite_existing, error);
        if (error) {
            std::fprintf(stderr, "guidegen: cannot copy the picture %s: %s\n", picture.c_str(),
                         error.message().c_str());
            status = 1;
        }
    }
    std::ofstream out(outPath, std::ios::binary);
    out << Page(guide);
    if (!out.flush()) {
        std::fprintf(stderr, "guidegen: cannot write %s\n", argv[2]);
        return 1;
    }
    return status;
}
