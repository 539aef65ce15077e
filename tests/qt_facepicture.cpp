// The face picture: the committed JPEG as the window needs it, and damaged or truncated bytes
// reported in one line and a non-zero exit code, never a crash.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <random>
#include <string>
#include <vector>

#include "window/startup.h"
#include "window/facepicture.h"
#include "tests/qt_app.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Each call returns a fresh copy of the embedded bytes, so a test can damage its copy without
// touching FaceJpeg or the tests after it.
Bytes Face() {
    return Bytes(FaceJpeg, FaceJpeg + FaceJpegSize);
}

// Offset of the first marker `code` (0xFF code), or -1.
long FindMarker(const Bytes& bytes, unsigned char code) {
    // Stopping at i + 1 < size keeps bytes[i + 1] in range; an empty or one-byte vector skips the
    // loop and gives -1.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == code) return static_cast<long>(i);
    return -1;
}

// The sum of the absolute channel differences: (255,255,255) against (245,250,255) gives 10 + 5 +
// 0 = 15, which fails a tolerance of 12.
int Distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

TEST(FacePicture, IsABaselineThreeComponentJpegOfAboutTwelveKilobytes) {
    const Bytes face = Face();
    EXPECT_GE(face.size(), 10000u);
    EXPECT_LE(face.size(), 15000u);
    // In the JPEG standard, 0xC0 starts a baseline frame header and 0xC2 a progressive one.
    const long sof0 = FindMarker(face, 0xC0);
    ASSERT_GE(sof0, 0) << "no baseline frame header";
    EXPECT_EQ(FindMarker(face, 0xC2), -1) << "progressive";
    // SOF0: length (2), precision, height (2), width (2), components.
    EXPECT_EQ(face[sof0 + 4], 8);
    // Height and width are big-endian pairs after the marker's two bytes, the length's two and the
    // precision's one: 0x01, 0x36 reads 256 + 54 = 310.
    EXPECT_EQ((face[sof0 + 5] << 8) | face[sof0 + 6], 310);
    EXPECT_EQ((face[sof0 + 7] << 8) | face[sof0 + 8], 310);
    EXPECT_EQ(face[sof0 + 9], 3);
}

TEST(FacePicture, ShowsItsFeaturesWhereTheOverlaysLie) {
    TestApplication();
    const QImage face = DecodeJpeg(FaceJpeg, FaceJpegSize);
    // The decoded size must agree with the frame header checked above.
    ASSERT_EQ(face.size(), QSize(310, 310));
    struct Feature {
        const char* name;
        QPoint at;
        QColor colour;
        int tolerance;
    };
    const Feature features[] = {
        {"white square, top left corner", {3, 3}, QColor(255, 255, 255), 12},
        {"white square, bottom right corner", {306, 306}, QColor(255, 255, 255), 12},
        {"black dial beside the LCD window", {25, 160}, QColor(20, 20, 20), 45},
        {"red LED under Shape1", {156, 28}, QColor(235, 20, 20), 90},
        {"grey LCD window under Panel1", {154, 160}, QColor(0xC6, 0xCA, 0xC0), 15},
        {"white arrow on F1", {90, 259}, QColor(240, 240, 240), 40},
        {"white arrow on F2", {219, 258}, QColor(240, 240, 240), 40},
        {"grey knob", {155, 271}, QColor(190, 190, 192), 60},
    };
    // A feature passes when its sampled pixel lies within that feature's own tolerance of the
    // expected colour.
    for (const Feature& f : features)
        EXPECT_LE(Distance(face.pixelColor(f.at), f.colour), f.tolerance) << f.name;
    // F1's arrow points up and F2's down: near the top of the key F1's is narrow, F2's wide.
    EXPECT_LT(face.pixelColor(85, 255).value(), 120);
    EXPECT_GT(face.pixelColor(214, 255).value(), 200);
    EXPECT_GT(face.pixelColor(85, 263).value(), 200);
    EXPECT_LT(face.pixelColor(214, 263).value(), 120);
}

struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
};

const std::vector<Damage>& Damages() {
    // Built once on first use and shared by every test that walks it.
    static const std::vector<Damage> damages = {
        {"empty", [](Bytes& b) { b.clear(); }},
        {"not a JPEG", [](Bytes& b) { b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}; }},
        {"start marker overwritten", [](Bytes& b) { b[0] = 0x00; }},
        {"truncated in the header", [](Bytes& b) { b.resize(100); }},
        {"truncated in the picture data", [](Bytes& b) { b.resize(b.size() / 2); }},
        {"end marker missing", [](Bytes& b) { b.resize(b.size() - 2); }},
        {"frame header precision damaged", [](Bytes& b) { b[FindMarker(b, 0xC0) + 4] = 0; }},
        {"picture data overwritten with markers",
         [](Bytes& b) {
             // Twenty bytes, 40 to 59 past the start-of-scan marker, become 0xFF.
             const long scan = FindMarker(b, 0xDA);
             for (long i = scan + 40; i < scan + 60; ++i) b[i] = 0xFF;
         }},
    };
    return damages;
}

TEST(DecodeJpeg, DamagedBytesThrowOneClearLine) {
    for (const Damage& d : Damages()) {
        SCOPED_TRACE(d.name);
        Bytes bytes = Face();
        d.apply(bytes);
        // Each damage must throw FacePictureError; a decode that returns is a failure, and any
        // other exception leaves the test.
        try {
            DecodeJpeg(bytes.data(), bytes.size());
            ADD_FAILURE() << "decoded without an error";
        } catch (const FacePictureError& error) {
            const std::string message = error.what();
            const std::string prefix = "the face picture cannot be decoded: ";
            // rfind with position 0 is a starts-with test, and the size check asks for a reason
            // longer than five characters after the prefix.
            EXPECT_EQ(message.rfind(prefix, 0), 0u) << message;
            EXPECT_GT(message.size(), prefix.size() + 5) << "no reason given";
            EXPECT_EQ(message.find('\n'), std::string::npos);
        }
    }
}

TEST(DecodeJpeg, EveryTruncationIsAnError) {
    const Bytes face = Face();
    // Lengths 0, 97, 194 and so on stay below the full size, so every length tried cuts the file.
    for (std::size_t length = 0; length < face.size(); length += 97) {
        EXPECT_THROW(DecodeJpeg(face.data(), length), FacePictureError) << length;
    }
}

TEST(DecodeJpeg, RandomDamageIsAnErrorOrAPictureNeverACrash) {
    // A fixed seed gives the same 300 damaged copies on every run.
    std::mt19937 random(20240611);
    int errors = 0;
    for (int round = 0; round < 300; ++round) {
        Bytes bytes = Face();
        // Four random bytes per round; a random byte can equal the one it replaces, so some rounds
        // may decode.
        for (int i = 0; i < 4; ++i)
            bytes[random() % bytes.size()] = static_cast<unsigned char>(random());
        try {
            EXPECT_FALSE(DecodeJpeg(bytes.data(), bytes.size()).isNull());
        } catch (const FacePictureError&) {
            ++errors;
        }
    }
    // At least one error in 300 rounds shows that the damage reached the decoder.
    EXPECT_GT(errors, 0);
}

// The program's start with a damaged picture: one line on stderr and exit code 1. The message box
// needs a screen to be answered on, so on the offscreen platform it must not appear at all.
TEST(Startup, DamagedFacePictureIsReportedAndFailsTheProgram) {
    TestApplication();
    ResetProgram();
    Bytes bytes = Face();
    // Keeping a third cuts the file inside its picture data, which yields the reason expected
    // below.
    bytes.resize(bytes.size() / 3);
    QString boxText;
    QTimer dismiss;  // answers a message box, should one appear, so that the test cannot hang
    // Polls every 10 ms for a modal message box, keeps its text and accepts it.
    QObject::connect(&dismiss, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxText = box->text();
            box->accept();
        }
    });
    dismiss.start(10);
    ::testing::internal::CaptureStderr();
    const int exitCode = RunForm1(bytes.data(), bytes.size());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, 1);
    std::vector<std::string> ours;
    std::size_t start = 0;
    // Only complete lines are split off, and of them only those starting "tq5: " are kept, so
    // other output on stderr does not count.
    for (std::size_t end; (end = err.find('\n', start)) != std::string::npos; start = end + 1)
        if (err.compare(start, 5, "tq5: ") == 0) ours.push_back(err.substr(start, end - start));
    ASSERT_EQ(ours.size(), 1u) << err;
    EXPECT_EQ(ours[0], "tq5: the face picture cannot be decoded: Premature end of JPEG file");
    EXPECT_TRUE(boxText.isEmpty()) << boxText.toStdString();
    // After RunForm1 returns, no top-level widget may be a Form1.
    for (QWidget* widget : QApplication::topLevelWidgets())  // no window was left behind
        EXPECT_EQ(qobject_cast<Form1*>(widget), nullptr);
}

}  // namespace
