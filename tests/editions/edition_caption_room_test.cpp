// Every caption of every button and box in every edition, measured by its ink where the screens
// draw it, at scale 1 and 2: a caption whose last letter stands in the face's last column reads
// as cut by the frame, though its glyph cells fit. English keeps a clear column of face on each
// side and a clear row above and below; a translation must keep as much, or as little as English
// keeps on a side where English itself runs closer ("<<" on its narrow button, the "+" of the
// counter).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "tests/editions/edition_fixture.h"
#include "tests/texts/edition_texts.h"
#include "texts/texts.h"

namespace {

// Clear pixels between a line's ink and the edges of its button's face; negative where the ink
// runs past the face.
struct Room {
    int left, right, top, bottom;
};

constexpr Room kWanted{1, 1, 1, 1};

Room Least(const Room& a, const Room& b)
{
    return {std::min(a.left, b.left), std::min(a.right, b.right), std::min(a.top, b.top),
            std::min(a.bottom, b.bottom)};
}

bool AllowedBy(const Room& room, const Room& least)
{
    return room.left >= least.left && room.right >= least.right && room.top >= least.top &&
           room.bottom >= least.bottom;
}

// A line of text whose ink lies on a button on show, as one screen case drew it.
struct Measured {
    int button;
    std::string line;
    CvRect ink, face;
    Room room;
};

std::vector<Measured>* measured;

// The smallest button on show whose rectangle holds (x, y), or -1: a caption's button rather than
// the box it stands in (YES on the prompt box).
int ButtonAt(int x, int y)
{
    int found = -1;
    long long area = 0;
    for (int i = 0; i < buttonCount; ++i) {
        const ButtonRecord& b = buttons[i];
        if (b.state == Hidden || x < b.x || x >= b.x + b.width || y < b.y || y >= b.y + b.height) continue;
        const long long a = (long long)b.width * b.height;
        if (found < 0 || a < area) {
            found = i;
            area = a;
        }
    }
    return found;
}

void MeasureLine(const TextDrawRecord& record)
{
    if (record.ink.right <= record.ink.left) return;
    const CvPoint o = CvGetWindowOrigin(backBuffer);
    const CvRect ink{record.ink.left - o.x, record.ink.top - o.y, record.ink.right - o.x,
                     record.ink.bottom - o.y};
    const int button = ButtonAt((ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2);
    if (button < 0) return;
    const ButtonRecord& b = buttons[button];
    const CvRect face{b.x + b.bevel, b.y + b.bevel, b.x + b.width - b.bevel, b.y + b.height - b.bevel};
    measured->push_back({button, std::string(record.text, size_t(record.length)), ink, face,
                         {ink.left - face.left, face.right - ink.right, ink.top - face.top,
                          face.bottom - ink.bottom}});
}

std::string Describe(const CvRect& r)
{
    std::ostringstream out;
    out << r.left << ".." << r.right << " x " << r.top << ".." << r.bottom;
    return out.str();
}

// The lines every button shows in some state: its caption, and the AUTO button's while the replay
// runs. Boxes whose texts the screens supply (the prompt box) have none here.
std::vector<std::string> CaptionLines(int button)
{
    std::vector<std::string> lines;
    for (const char* caption : {edition->buttonCaptions[button],
                                button == BtnReplayAuto ? edition->status.autoReplayStop : nullptr}) {
        std::istringstream in(caption ? caption : "");
        for (std::string line; std::getline(in, line);)
            if (line.find_first_not_of(' ') != std::string::npos) lines.push_back(line);
    }
    return lines;
}

// The faults of every translated edition drawn at scale `s`, one line each; checks on the way that
// every caption in each of its states was drawn by some case.
std::string CaptionRoomFaults(int s)
{
    Room englishLeast[buttonCount];
    std::fill(std::begin(englishLeast), std::end(englishLeast), kWanted);
    std::ostringstream faults;
    std::set<std::string> reported;
    SetEditionClientSize(640 * s, 480 * s);
    for (int e = 0; e < editionProgramCount; ++e) {
        const bool english = e == 0;
        const char* code = editionPrograms[e].code;
        StartEdition(editionPrograms[e].edition);
        std::set<std::pair<int, std::string>> seen;
        for (const ScreenCase& c : ScreenCases()) {
            std::vector<Measured> lines;
            measured = &lines;
            textDrawRecorder = MeasureLine;
            ShowScreenCase(c);
            textDrawRecorder = nullptr;
            measured = nullptr;
            for (const Measured& m : lines) {
                seen.insert({m.button, m.line});
                Room& least = englishLeast[m.button];
                if (english) {
                    least = Least(least, m.room);
                    continue;
                }
                if (AllowedBy(m.room, least)) continue;
                const std::string text = ReadableText(*edition, m.line);
                const std::string key = std::string(code) + "\n" + std::to_string(m.button) + "\n" + text;
                if (!reported.insert(key).second) continue;
                faults << code << " | " << c.name << " | button " << m.button << " \"" << text
                       << "\" | clear left " << m.room.left << ", right " << m.room.right << ", top "
                       << m.room.top << ", bottom " << m.room.bottom << " (wanted " << least.left << ", "
                       << least.right << ", " << least.top << ", " << least.bottom << "); ink "
                       << Describe(m.ink) << ", face " << Describe(m.face) << "\n";
            }
        }
        for (int i = 0; i < buttonCount; ++i)
            for (const std::string& line : CaptionLines(i))
                EXPECT_TRUE(seen.count({i, line}))
                    << code << " button " << i << " \"" << ReadableText(*edition, line)
                    << "\" is drawn on no screen case";
    }
    EndEditions();
    return faults.str();
}

TEST(EditionCaptionRoom, EveryCaptionKeepsAClearColumnAndRowOfFaceAsEnglishDoes)
{
    ASSERT_EQ(editionPrograms[0].edition, &editionEnglish) << "English sets the allowances first";
    for (int s : {1, 2}) {
        const std::string faults = CaptionRoomFaults(s);
        EXPECT_TRUE(faults.empty()) << "edition | screen | caption | room in pixels at scale " << s << "\n"
                                    << faults;
    }
}

// Widening a button for its caption must not push it onto a neighbour: no two buttons on show
// together overlap, unless one holds the other (YES on the prompt box, the replay buttons on
// their panel). Places and sizes grow with the scale alike, so scale 1 speaks for every scale.
TEST(EditionCaptionRoom, ButtonsOnShowTogetherNeverOverlap)
{
    auto rect = [](int i) {
        const ButtonRecord& b = buttons[i];
        return CvRect{b.x, b.y, b.x + b.width, b.y + b.height};
    };
    auto holds = [](const CvRect& a, const CvRect& b) {
        return a.left <= b.left && a.top <= b.top && b.right <= a.right && b.bottom <= a.bottom;
    };
    for (int e = 0; e < editionProgramCount; ++e) {
        StartEdition(editionPrograms[e].edition);
        for (const ScreenCase& c : ScreenCases()) {
            ShowScreenCase(c);
            for (int i = 0; i < buttonCount; ++i) {
                for (int j = i + 1; j < buttonCount; ++j) {
                    if (buttons[i].state == Hidden || buttons[j].state == Hidden) continue;
                    const CvRect a = rect(i), b = rect(j);
                    if (holds(a, b) || holds(b, a)) continue;
                    const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom &&
                                         b.top < a.bottom;
                    EXPECT_FALSE(overlap) << editionPrograms[e].code << " " << c.name << ": button " << i
                                          << " " << Describe(a) << " overlaps button " << j << " "
                                          << Describe(b);
                }
            }
        }
    }
    EndEditions();
}

}  // namespace
