/*
 * Splits marked-up text into runs of one style each, in a single pass. Parse hands each tag that
 * ReadTag accepts to a RunBuilder and every other character to it as text or a line break. The
 * builder keeps a stack of values per styling tag and one pending run. Style is compared only when
 * the next character arrives, so a tag pair with nothing inside leaves no run. A well-formed tag
 * with an unknown name is dropped without effect, while anything malformed stays in the text.
 */
#include "Engine/UI/RichText.h"

#include <charconv>
#include <optional>
#include <string>

#include "Engine/Text/TextUtil.h"

namespace Engine {

namespace {

// A font-weight from here up counts as bold, as runs carry only a bold flag.
constexpr int BOLD_WEIGHT = 600;

struct Tag {
    bool closing = false;
    std::string name;  // lower case
    // Points into the parsed text, so it must not outlive it.
    std::string_view value;
    bool hasValue = false;
    std::size_t length = 0;  // from '<' to '>' inclusive
};

bool IsNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || Text::IsAsciiDigit(c); }

// A tag is '<', an optional '/', a name starting with a letter, for openers an
// optional "=value" without spaces or angle brackets, and '>'.
std::optional<Tag> ReadTag(std::string_view text, std::size_t at) {
    Tag tag;
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '/') {
        tag.closing = true;
        ++i;
    }
    while (i < text.size() && IsNameChar(text[i])) tag.name.push_back(Text::AsciiLower(text[i++]));
    // Keeps text such as "<3" or "<-" as it is.
    if (tag.name.empty() || Text::IsAsciiDigit(tag.name.front()) || tag.name.front() == '-') return std::nullopt;
    // "<sprite index=N>" is the attribute form of "<sprite=N>".
    if (!tag.closing && tag.name == "sprite" && text.substr(i).starts_with(" index=")) i += 6;
    // After the attribute form, i stands on the '=' as well, so both forms are read alike. A
    // closer with a value is not read here and fails the check for '>' below.
    if (!tag.closing && i < text.size() && text[i] == '=') {
        const std::size_t valueStart = ++i;
        while (i < text.size() && text[i] != '>' && text[i] != '<' && !Text::IsWhiteSpace(text[i])) ++i;
        tag.value = text.substr(valueStart, i - valueStart);
        tag.hasValue = true;
    }
    // A space, another '<' or the end of the text before the '>' means this is no tag, so
    // "<color=red blue>" is shown literally.
    if (i >= text.size() || text[i] != '>') return std::nullopt;
    tag.length = i + 1 - at;
    return tag;
}

std::optional<int> ReadInt(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole string must be a number: "12px" and an empty value are refused. A negative one
    // passes, so callers check the sign where it matters.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<float> ReadFloat(std::string_view digits) {
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<Color32> ReadColor(std::string_view value) {
    if ((value.size() != 7 && value.size() != 9) || value.front() != '#') return std::nullopt;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Seven characters fill three channels and leave alpha at 255, nine fill all four: "#FF8000"
    // gives 255, 128, 0, 255.
    for (std::size_t c = 0; c * 2 + 1 < value.size(); ++c) {
        const char* first = value.data() + 1 + c * 2;
        const auto [end, error] = std::from_chars(first, first + 2, channels[c], 16);
        // The end is checked too, since parsing "1G" stops after one digit without an error.
        if (error != std::errc() || end != first + 2) return std::nullopt;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

// Collects finished runs in order, with at most one text run still open. Whatever adds another
// kind of run must call Flush first, or the open text would land after it.
class RunBuilder {
public:
    explicit RunBuilder(const RichText::Style& base) : base(base) {}

    void Text(char c) {
        // Bytes are added singly, but style changes only at a tag, so the bytes of one UTF-8
        // character stay together.
        if (open && !SameStyle(pending)) Flush();
        if (!open) {
            pending = StyledRun();
            open = true;
        }
        pending.text.push_back(c);
    }

    void LineBreak() {
        Flush();
        // The first break marks the run before it; a break at the start or right after another
        // needs an empty run. "a\n\nb" gives "a" with a break, an empty run with a break, then
        // "b".
        if (!runs.empty() && !runs.back().lineBreakAfter) {
            runs.back().lineBreakAfter = true;
        } else {
            TextRun empty = StyledRun();
            empty.lineBreakAfter = true;
            runs.push_back(std::move(empty));
        }
    }

    void Sprite(int index) {
        Flush();
        TextRun run = StyledRun();
        run.spriteIndex = index;
        runs.push_back(std::move(run));
    }

    void Apply(const Tag& tag) {
        if (tag.name == "br") {
            if (!tag.closing) LineBreak();
        } else if (tag.name == "sprite") {
            if (tag.closing) return;
            // A sprite tag with a missing, unreadable or negative index adds nothing.
            if (const auto index = ReadInt(tag.value); tag.hasValue && index && *index >= 0) Sprite(*index);
        } else if (tag.name == "color") {
            Change(colors, tag, [](std::string_view v) { return ReadColor(v); });
        } else if (tag.name == "size") {
            Change(sizes, tag, [this](std::string_view v) -> std::optional<float> {
                if (!v.empty() && v.back() == '%') {
                    const auto percent = ReadFloat(v.substr(0, v.size() - 1));
                    if (!percent) return std::nullopt;
                    // Percentages refer to the base size, not to an enclosing size tag: with base
                    // 20, "150%" is 30 at any depth.
                    return base.fontSize * *percent / 100.0f;
                }
                const auto units = ReadFloat(v);
                if (!units) return std::nullopt;
                // Plain sizes are scaled, unlike the base size: "24" with a unitScale of 0.5 gives
                // 12.
                return *units * base.unitScale;
            });
        } else if (tag.name == "font-weight") {
            Change(weights, tag, [](std::string_view v) { return ReadInt(v); });
        } else if (tag.name == "link") {
            Change(links, tag, [](std::string_view v) -> std::optional<std::string> {
                // Strips one pair of matching quotes; the length check keeps a lone quote from
                // counting as both ends.
                if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
                return std::string(v);
            });
        } else if (tag.name == "b") {
            if (tag.closing) {
                // A stray closer is ignored, so the depth never goes below 0.
                if (boldDepth > 0) --boldDepth;
            } else if (!tag.hasValue) {
                ++boldDepth;
            }
        }
    }

    std::vector<TextRun> Finish() {
        Flush();
        return std::move(runs);
    }

private:
    // One stack per tag name; an unreadable value repeats the current one.
    template <typename T, typename Read>
    void Change(std::vector<T>& stack, const Tag& tag, Read read) {
        if (tag.closing) {
            // A closer pops only its own tag's stack, so tags may overlap without being properly
            // nested.
            if (!stack.empty()) stack.pop_back();
            return;
        }
        const std::optional<T> value = tag.hasValue ? read(tag.value) : std::nullopt;
        if (value) {
            stack.push_back(*value);
        } else {
            // Something is pushed even for a bad value, so that the matching closer removes this
            // entry and not that of an outer tag.
            stack.push_back(stack.empty() ? Current(stack) : stack.back());
        }
    }

    // The stack's element type picks the overload, giving the base value for a tag that is not
    // open yet.
    Color32 Current(const std::vector<Color32>&) const { return base.color; }
    float Current(const std::vector<float>&) const { return base.fontSize; }
    int Current(const std::vector<int>&) const { return base.bold ? BOLD_WEIGHT : 400; }
    std::string Current(const std::vector<std::string>&) const { return {}; }

    TextRun StyledRun() const {
        TextRun run;
        run.color = colors.empty() ? base.color : colors.back();
        run.fontSize = sizes.empty() ? base.fontSize : sizes.back();
        // An open font-weight overrides the base, so 400 turns a bold base off, but an open b tag
        // still makes the run bold.
        const bool heavy = weights.empty() ? base.bold : weights.back() >= BOLD_WEIGHT;
        run.bold = heavy || boldDepth > 0;
        if (!links.empty()) run.link = links.back();
        return run;
    }

    bool SameStyle(const TextRun& run) const {
        const TextRun now = StyledRun();
        return run.color == now.color && run.fontSize == now.fontSize && run.bold == now.bold && run.link == now.link;
    }

    void Flush() {
        // The moved-from run is not read again, as Text assigns a fresh one before reopening.
        if (open) runs.push_back(std::move(pending));
        open = false;
    }

    RichText::Style base;
    std::vector<Color32> colors;
    std::vector<float> sizes;
    std::vector<int> weights;
    std::vector<std::string> links;
    int boldDepth = 0;
    TextRun pending;
    bool open = false;
    std::vector<TextRun> runs;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const Style& base) {
    RunBuilder builder(base);
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            // A '<' that starts no tag falls through as an ordinary character, and the scan
            // resumes right after it, so "a < b <b>c" still finds the tag.
            if (const std::optional<Tag> tag = ReadTag(text, i)) {
                builder.Apply(*tag);
                i += tag->length;
                continue;
            }
        }
        if (text[i] == '\n') {
            builder.LineBreak();
        } else {
            builder.Text(text[i]);
        }
        ++i;
    }
    // Finish flushes the last open run and moves the list out, so the builder is spent afterwards.
    return builder.Finish();
}

}  // namespace Engine
