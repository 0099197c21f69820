/*
 * Breaks UTF-8 text into the lines that show in a box. breakLines takes lines off the front of the
 * text through a LineBreaker, which keeps a view of what is left; the line for the last row goes
 * through takeLastLine, where clipping and truncation happen. measureText runs the same breaking,
 * so it measures the same lines for the same box and mode.
 */
#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/media/Text.h"

namespace tib {
namespace {

constexpr std::string_view ellipsis = "…";
constexpr size_t none = std::string_view::npos;

// UTF-8 continuation bytes have the form 10xxxxxx; a cut made just before any other byte does not
// split a character.
bool continuesCharacter(char byte) { return (static_cast<uint8_t>(byte) & 0xC0) == 0x80; }

size_t nextCharacter(std::string_view text, size_t at) {
  do ++at;
  while (at < text.size() && continuesCharacter(text[at]));
  return at;
}

size_t previousCharacter(std::string_view text, size_t at) {
  do --at;
  while (at > 0 && continuesCharacter(text[at]));
  return at;
}

// For text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the result is empty.
std::string_view withoutTrailingBlanks(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// Takes the lines off the front of a text.
class LineBreaker {
public:
  // Neither the text nor the font is copied, so both must outlive the breaker.
  LineBreaker(std::string_view text, const Font& font, double width)
      : _rest(text), _font(font), _width(width) {}

  bool atEnd() const { return _rest.empty(); }

  std::string takeLine(bool atWords) {
    const std::string_view text = paragraph();
    size_t length = text.size();
    if (!fits(text)) length = atWords ? fittingWords(text) : fittingCharacters(text);
    const std::string_view line = text.substr(0, length);
    // Blanks at the break are swallowed, so the rest does not start with them. When nothing else
    // remains the paragraph is over and its line end goes too; an empty paragraph thus yields one
    // empty line.
    const size_t next = text.find_first_not_of(' ', length);
    _rest.remove_prefix(next != none ? next : text.size());
    if (next == none) skipLineEnd();
    return std::string(length < text.size() ? withoutTrailingBlanks(line) : line);
  }

  /// The line after which the box has no room.
  std::string takeLastLine(LineBreakMode mode) {
    if (mode == LineBreakMode::wordWrap || mode == LineBreakMode::characterWrap) {
      return takeLine(mode == LineBreakMode::wordWrap);
    }
    const std::string_view first = paragraph();
    if (mode == LineBreakMode::clip) return std::string(first.substr(0, fittingCharacters(first)));

    // Line ends at the very end do not count as more text, so a fitting "one\n" is shown without
    // an ellipsis.
    const std::string_view all = _rest.substr(0, _rest.find_last_not_of("\r\n") + 1);
    if (all.size() == first.size() && fits(first)) return std::string(first);
    const std::string_view last = all.substr(all.find_last_of("\r\n") + 1);
    // For "one\ntwo", tail truncation gives "one…" even though "one" fits, and middle truncation
    // gives "one…two" when there is room.
    return truncate(mode == LineBreakMode::headTruncation ? "" : first,
                    mode == LineBreakMode::tailTruncation ? "" : last);
  }

private:
  std::string_view paragraph() const { return _rest.substr(0, _rest.find_first_of("\r\n")); }
  bool fits(std::string_view line) const { return _font.widthOf(line) <= _width; }

  void skipLineEnd() {
    if (!_rest.empty()) _rest.remove_prefix(_rest.starts_with("\r\n") ? 2 : 1);
  }

  /// At least one character, or a narrow box would never be done.
  size_t fittingCharacters(std::string_view text) const {
    if (text.empty()) return 0;
    size_t length = nextCharacter(text, 0);
    while (length < text.size() && fits(text.substr(0, nextCharacter(text, length)))) {
      length = nextCharacter(text, length);
    }
    return length;
  }

  /// A word that is wider than the box is broken between characters.
  size_t fittingWords(std::string_view text) const {
    const size_t length = fittingCharacters(text);
    if (length == text.size() || text[length] == ' ') return length;
    // A hyphen stays on the line: if "well-kn" of "well-known" fits, gap is 4 and the cut is at 5.
    // Blanks that only indent the text are no place to break.
    const size_t gap = text.find_last_of(" -", length - 1);
    return gap == none || gap <= text.find_first_not_of(' ') ? length : gap + 1;
  }

  /// As much of the start of `head` and the end of `tail` as fits around an ellipsis.
  std::string truncate(std::string_view head, std::string_view tail) const {
    const auto join = [&](size_t headEnd, size_t tailStart) {
      return std::string(withoutTrailingBlanks(head.substr(0, headEnd)))
          .append(ellipsis)
          .append(tail.substr(tailStart));
    };
    size_t headEnd = 0;
    size_t tailStart = tail.size();
    // Both ends grow in turn by a character until neither can, each trial measured with the
    // ellipsis in place. If not even the ellipsis fits, it is returned alone.
    for (bool grew = true; grew;) {
      grew = false;
      if (headEnd < head.size() && fits(join(nextCharacter(head, headEnd), tailStart))) {
        headEnd = nextCharacter(head, headEnd);
        grew = true;
      }
      if (tailStart > 0 && fits(join(headEnd, previousCharacter(tail, tailStart)))) {
        tailStart = previousCharacter(tail, tailStart);
        grew = true;
      }
    }
    return join(headEnd, tailStart);
  }

  std::string_view _rest;
  const Font& _font;
  double _width;
};

}  // namespace

std::vector<std::string> breakLines(std::string_view text, const Font& font, Size box, LineBreakMode mode) {
  // A partly visible row is not counted: height 50 at line height 20 gives 2 lines.
  const size_t maxLines = std::max<size_t>(1, truncated<size_t>(box.height / font.lineHeight()));
  std::vector<std::string> lines;
  LineBreaker breaker(text, font, box.width);
  while (!breaker.atEnd() && lines.size() < maxLines) {
    const bool isLast = lines.size() + 1 == maxLines;
    lines.push_back(isLast ? breaker.takeLastLine(mode)
                           : breaker.takeLine(mode != LineBreakMode::characterWrap));
  }
  return lines;
}

Size measureText(std::string_view text, const Font& font, Size box, LineBreakMode mode) {
  Size size;
  for (const std::string& line : breakLines(text, font, box, mode)) {
    size.width = std::max<double>(size.width, font.widthOf(line));
    size.height += font.lineHeight();
  }
  return size;
}

}  // namespace tib
