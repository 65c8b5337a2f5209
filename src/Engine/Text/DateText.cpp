/*
 * Converts dates to and from three texts: month/day/year, ISO 8601, and the binary form as a
 * decimal number. The parsers for the first two trim the text, walk a Cursor from left to right to
 * collect the fields, and leave the date and time ranges to Build, so result changes only when the
 * whole text is accepted. Their formatters put the text together from zero-padded fields.
 */
#include "Engine/Text/DateText.h"

#include <charconv>
#include <cstdint>

#include "Engine/Text/TextUtil.h"
#include "Engine/Time/Clock.h"

namespace Engine::Text {

namespace {

// Pads on the left and does not cut: 7 at width 2 is 07, 123 stays 123.
void AppendPadded(std::string& text, int value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) text.append(width - digits.size(), '0');
    text += digits;
}

// Walks a text for the date parsers.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text(text) {}

    bool AtEnd() const { return position == text.size(); }
    // The '\0' at the end is neither a digit nor a separator, so the loops and tests below stop
    // there without a bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : text[position]; }

    // A mismatch leaves the position alone, so callers can try one character after another.
    bool Accept(char c) {
        if (Peek() != c) return false;
        ++position;
        return true;
    }

    // Between minDigits and maxDigits decimal digits.
    bool Digits(int minDigits, int maxDigits, int& value) {
        value = 0;
        int count = 0;
        // Stops at maxDigits and leaves the rest: 123 with a maximum of 2 reads 12, and the 3 is
        // left for the caller's next test.
        while (count < maxDigits && IsAsciiDigit(Peek())) {
            value = value * 10 + (text[position++] - '0');
            ++count;
        }
        return count >= minDigits;
    }

    // Any number of digits after a decimal point, as ticks (the first seven count).
    bool Fraction(std::int64_t& ticks) {
        ticks = 0;
        std::int64_t unit = TimeSpan::TICKS_PER_SECOND;
        int count = 0;
        while (IsAsciiDigit(Peek())) {
            // The unit reaches 1 at the seventh digit and 0 after it, so further digits are cut,
            // not rounded; .25 gives 2,500,000 ticks.
            unit /= 10;
            ticks += (text[position++] - '0') * unit;
            ++count;
        }
        return count > 0;
    }

    bool SkipWhiteSpace() {
        const std::size_t start = position;
        while (IsWhiteSpace(Peek())) ++position;
        return position > start;
    }

private:
    std::string_view text;
    std::size_t position = 0;
};

// The zeros stand for parts the text leaves out, so a bare date is midnight.
struct TimeFields {
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fractionTicks = 0;
};

// "H:m[:s[.f]]" with one or two digits per field (two exactly when `strict`).
bool ParseTime(Cursor& cursor, bool strict, TimeFields& time) {
    // Digits are counted but ranges are not checked: 99:99 passes here and is left to Build.
    const int minDigits = strict ? 2 : 1;
    if (!cursor.Digits(minDigits, 2, time.hour) || !cursor.Accept(':') ||
        !cursor.Digits(minDigits, 2, time.minute)) {
        return false;
    }
    if (cursor.Accept(':')) {
        if (!cursor.Digits(minDigits, 2, time.second)) return false;
        if (cursor.Accept('.') && !cursor.Fraction(time.fractionTicks)) return false;
    }
    return true;
}

bool Build(int year, int month, int day, const TimeFields& time, DateTimeKind kind, DateTime& result) {
    // Checked before the constructor runs. The fraction is less than a second, so adding it cannot
    // carry into the next one.
    if (!DateTime::IsValid(year, month, day, time.hour, time.minute, time.second)) return false;
    result = DateTime(year, month, day, time.hour, time.minute, time.second, kind).AddTicks(time.fractionTicks);
    return true;
}

void AppendTime(std::string& text, const DateTime& value) {
    AppendPadded(text, value.Hour(), 2);
    text += ':';
    AppendPadded(text, value.Minute(), 2);
    text += ':';
    AppendPadded(text, value.Second(), 2);
}

}  // namespace

// Leaves out the fraction and the kind, so reading the text back gives whole seconds and an
// unspecified kind.
std::string FormatInvariantDate(const DateTime& value) {
    std::string text;
    AppendPadded(text, value.Month(), 2);
    text += '/';
    AppendPadded(text, value.Day(), 2);
    text += '/';
    AppendPadded(text, value.Year(), 4);
    text += ' ';
    AppendTime(text, value);
    return text;
}

// Looser than the format written above: 3/5/2024 4:07 is 5 March at 04:07:00.
bool TryParseInvariantDate(std::string_view text, DateTime& result) {
    Cursor cursor(TrimWhiteSpace(text));
    int month = 0;
    int day = 0;
    int year = 0;
    if (!cursor.Digits(1, 2, month) || !cursor.Accept('/') || !cursor.Digits(1, 2, day) || !cursor.Accept('/') ||
        !cursor.Digits(4, 4, year)) {
        return false;
    }
    TimeFields time;
    if (!cursor.AtEnd()) {
        if (!cursor.SkipWhiteSpace() || !ParseTime(cursor, false, time) || !cursor.AtEnd()) return false;
    }
    return Build(year, month, day, time, DateTimeKind::UNSPECIFIED, result);
}

namespace {

// Both ISO 8601 forms; the round-trip one always has seven fraction digits.
std::string Iso8601(const DateTime& value, bool roundTrip) {
    std::string text;
    AppendPadded(text, value.Year(), 4);
    text += '-';
    AppendPadded(text, value.Month(), 2);
    text += '-';
    AppendPadded(text, value.Day(), 2);
    text += 'T';
    AppendTime(text, value);
    const auto fraction = static_cast<int>(value.Ticks() % TimeSpan::TICKS_PER_SECOND);
    if (fraction != 0 || roundTrip) {
        std::string digits;
        // Seven places keep the leading zeros: 50,000 ticks is 0050000, trimmed to 005. The
        // trimmed form gets here with a nonzero fraction, so digits cannot run empty.
        AppendPadded(digits, fraction, 7);
        while (!roundTrip && digits.back() == '0') digits.pop_back();
        text += '.';
        text += digits;
    }
    if (value.Kind() == DateTimeKind::UTC) {
        text += 'Z';
    } else if (value.Kind() == DateTimeKind::LOCAL) {
        const std::int64_t offsetMinutes = Clock::LocalOffset().Ticks() / TimeSpan::TICKS_PER_MINUTE;
        text += offsetMinutes < 0 ? '-' : '+';
        // The sign is already written, so the division works on a positive number: -210 minutes is
        // -03:30.
        const auto absolute = static_cast<int>(offsetMinutes < 0 ? -offsetMinutes : offsetMinutes);
        AppendPadded(text, absolute / 60, 2);
        text += ':';
        AppendPadded(text, absolute % 60, 2);
    }
    return text;
}

}  // namespace

std::string FormatIso8601(const DateTime& value) { return Iso8601(value, false); }

std::string FormatRoundTrip(const DateTime& value) { return Iso8601(value, true); }

// A text with Z or an offset gives a UTC date; one without gives the fields as they stand, of
// unspecified kind.
bool TryParseIso8601(std::string_view text, DateTime& result) {
    Cursor cursor(TrimWhiteSpace(text));
    int year = 0;
    int month = 0;
    int day = 0;
    if (!cursor.Digits(4, 4, year) || !cursor.Accept('-') || !cursor.Digits(2, 2, month) || !cursor.Accept('-') ||
        !cursor.Digits(2, 2, day)) {
        return false;
    }
    TimeFields time;
    if (cursor.AtEnd()) return Build(year, month, day, time, DateTimeKind::UNSPECIFIED, result);
    if (!(cursor.Accept('T') || cursor.Accept(' ')) || !ParseTime(cursor, true, time)) return false;
    if (cursor.AtEnd()) return Build(year, month, day, time, DateTimeKind::UNSPECIFIED, result);

    std::int64_t offsetTicks = 0;
    if (!cursor.Accept('Z')) {
        const char sign = cursor.Peek();
        if (!(cursor.Accept('+') || cursor.Accept('-'))) return false;
        int hours = 0;
        int minutes = 0;
        if (!cursor.Digits(2, 2, hours)) return false;
        if (!cursor.AtEnd()) {
            // The colon and the minutes are optional: +05:30, +0530 and +05 are all read.
            cursor.Accept(':');
            if (!cursor.Digits(2, 2, minutes)) return false;
        }
        if (hours > 14 || minutes > 59) return false;
        offsetTicks = hours * TimeSpan::TICKS_PER_HOUR + minutes * TimeSpan::TICKS_PER_MINUTE;
        if (sign == '-') offsetTicks = -offsetTicks;
    }
    if (!cursor.AtEnd()) return false;
    DateTime local;
    if (!Build(year, month, day, time, DateTimeKind::UTC, local)) return false;
    // The text names local time at the offset; UTC is that minus the offset.
    const std::int64_t utcTicks = local.Ticks() - offsetTicks;
    // 2024-01-01T01:00+02:00 becomes 23:00 on 31 December 2023. Near the first or last date the
    // shift can leave the range.
    if (utcTicks < 0 || utcTicks > DateTime::MAX_TICKS) return false;
    result = DateTime(utcTicks, DateTimeKind::UTC);
    return true;
}

std::string FormatBinaryDate(const DateTime& value) { return std::to_string(value.ToBinary()); }

bool TryParseBinaryDate(std::string_view text, DateTime& result) {
    text = TrimWhiteSpace(text);
    std::int64_t data = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), data);
    // The number must fill the whole text and fit 64 bits: 12x, +5 and an empty text fail.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return false;
    return DateTime::TryFromBinary(data, result);
}

}  // namespace Engine::Text
