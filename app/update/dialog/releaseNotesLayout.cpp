#include "app/update/dialog/releaseNotesLayout.h"

namespace {

constexpr char16_t cr = u'\r';
constexpr char16_t lf = u'\n';
constexpr const char16_t* lineBreak = u"\r\n";

std::int32_t truncatedWidth(const releaseNotesMeasure& measure, const OvString& text) {
    return static_cast<std::int32_t>(measure(text));
}

// The source line wrapped, or the line itself when one of its words cannot be placed.
OvString sourceLineLayout(const OvString& line, std::int32_t width, const releaseNotesMeasure& measure) {
    if (truncatedWidth(measure, line) <= width) {
        return line;
    }
    const OvString indent(releaseNotesIndent);
    const auto limit = static_cast<std::int32_t>(static_cast<float>(width) - measure(indent));
    OvString wrapped;
    std::int32_t room = limit;
    std::uint32_t position = 0;
    while (position < line.length()) {
        std::uint32_t space = line.find(u' ', position);
        if (space == ovNpos) {
            space = line.length();
        }
        // The word with the one blank behind it; the last word has none.
        const OvString word = line.substr(position, space - position + 1);
        const std::int32_t wordWidth = truncatedWidth(measure, word);
        position = space + 1;
        if (wordWidth < room) {
            wrapped += word;
            room -= wordWidth;
        } else if (wordWidth == room) {
            wrapped += word;
            wrapped += indent;
            room = limit;
        } else if (wordWidth < limit) {
            wrapped += indent;
            wrapped += word;
            room = limit - wordWidth;
        } else {
            return line;
        }
    }
    return wrapped;
}

// The memo's own line rule: a text read back is its lines joined by CR LF.
OvString memoTextJoin(const OvStringArray& lines) {
    return OvString::fromStringArray(lines, lineBreak, OvString(), OvString());
}

// The lines the memo keeps of a text written to it.
OvStringArray memoLinesSplit(const OvString& text) {
    OvStringArray lines;
    OvString line;
    bool endsWithBreak = false;
    bool endsWithPair = false;
    for (std::uint32_t at = 0; at < text.length(); ++at) {
        const char16_t unit = text[at];
        endsWithBreak = unit == cr || unit == lf;
        endsWithPair = endsWithBreak && unit == cr && at + 1 < text.length() && text[at + 1] == lf;
        if (!endsWithBreak) {
            line += unit;
            continue;
        }
        if (endsWithPair) {
            ++at;
        }
        lines.push_back(line);
        line.clear();
    }
    if (!text.empty() && (!endsWithBreak || endsWithPair)) {
        lines.push_back(line);
    }
    return lines;
}

void memoAppend(OvStringArray& lines, const OvString& text) {
    lines = memoLinesSplit(memoTextJoin(lines) + text);
}

} // namespace

std::int32_t releaseNotesWidthGet(float memoWidth) {
    return static_cast<std::int32_t>(memoWidth - releaseNotesRightMargin);
}

OvString releaseNoteLayout(const OvString& document, std::int32_t width, const releaseNotesMeasure& measure) {
    OvString laidOut;
    std::uint32_t start = 0;
    while (start < document.length()) {
        const std::uint32_t pair = document.find(lineBreak, start);
        const std::uint32_t end = pair == ovNpos ? document.length() : pair;
        laidOut += sourceLineLayout(document.substr(start, end - start), width, measure);
        if (pair == ovNpos) {
            break;
        }
        // The next source line starts with the pair's LF, its line break.
        start = pair + 1;
    }
    return laidOut;
}

OvStringArray releaseNotesLines(const OvStringArray& notes, float memoWidth, const releaseNotesMeasure& measure) {
    OvStringArray lines;
    for (std::size_t index = 0; index < notes.size(); ++index) {
        memoAppend(lines, releaseNoteLayout(notes[index], releaseNotesWidthGet(memoWidth), measure));
        if (index + 1 < notes.size()) {
            memoAppend(lines, lineBreak);
        }
    }
    return lines;
}
