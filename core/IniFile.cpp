/*
 * Parses the bytes of an INI file into an IniFile. Each key, prefixed with its section, maps to a
 * classified value, and two flags record whether every line was understood and whether any value
 * holds serialized data. parseIniFile reads the data once with nextLine only to find section
 * headers. It then hands each stretch between headers to readSection, which reads the same lines
 * again with nextLine and splits each at its first unquoted '='. Keys go through unescapedKey;
 * values go through unescapedItems and then valueOf, which tells text from Qt's typed and
 * serialized forms.
 */
#include "IniFile.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

// Every rule below follows Qt's own INI reader to the letter, quirks included, so that a stored value reads here
// exactly as QSettings reads it.

namespace {

bool isLineSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

bool endsLine(char ch)
{
    return ch == '\n' || ch == '\r';
}

// Returns -1 for anything that is not a digit of base: '9' in base 8 gives 9, which is not below
// 8, and any other character takes the value base itself and fails the same test.
int digitValue(char ch, int base)
{
    const int value = ch >= '0' && ch <= '9' ? ch - '0'
        : ch >= 'a' && ch <= 'f'             ? ch - 'a' + 10
        : ch >= 'A' && ch <= 'F'             ? ch - 'A' + 10
                                             : base;
    return value < base ? value : -1;
}

struct Line {
    QByteArrayView text;
    qsizetype equals = -1; // the first "=" outside quotes, within text
};

// The next line from `at` on. Quotes and a backslash carry a line on past its end; a ";" at its start makes a
// comment, and one outside quotes ends it.
std::optional<Line> nextLine(QByteArrayView data, qsizetype& at)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    qsizetype equals = -1;
    qsizetype start = at;
    // Leading spaces and line breaks are skipped, so blank lines never start a line.
    while (start < size && isLineSpace(data[start]))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char ch = data[i++];
        if (ch == '=') {
            if (!inQuotes && equals == -1)
                equals = i - 1;
        } else if (endsLine(ch)) {
            // A break right at start only moves the start forward, so a run of breaks such as \r\n
            // is skipped.
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                // Outside quotes a break ends the line; stepping back leaves it for the next call
                // to skip.
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                // The escaped character is taken as it is, and an escaped \r\n or \n\r pair is
                // consumed together, joining the next line to this one.
                if (i < size && endsLine(escaped) && endsLine(data[i]) && data[i] != escaped)
                    ++i;
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ';') {
            // A ';' first on the line makes the rest of it a comment: it and the spaces after it
            // are skipped, and the line starts afresh behind them.
            if (i == start + 1) {
                while (i < size && !endsLine(data[i]))
                    ++i;
                while (i < size && isLineSpace(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                // Stepping back leaves the ';' for the next call, where it stands first and is
                // skipped as a comment.
                --i;
                break;
            }
        }
    }
    at = i;
    // Only spaces and comments were left, which ends both readers' loops.
    if (i == start)
        return std::nullopt;
    // equals was found as an offset into data and is made relative to the line's text here.
    return Line {data.sliced(start, i - start), equals < 0 ? -1 : equals - start};
}

// A key or section name: "\" stands for "/", and "%XX" or "%UXXXX" for a character.
QString unescapedKey(QByteArrayView key)
{
    // Decoded from UTF-8 first, so the escapes work on characters rather than bytes.
    const QString decoded = QString::fromUtf8(key);
    QString result;
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar ch = decoded[i];
        if (ch == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        // A '%' at the very end is copied like any other character.
        if (ch != u'%' || i == decoded.size() - 1) {
            result += ch;
            ++i;
            continue;
        }
        // After "%U" four hex digits follow, otherwise two: "%41" gives 'A'.
        const bool wide = decoded[i + 1] == u'U';
        const qsizetype first = wide ? i + 2 : i + 1;
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = first + digits <= decoded.size()
            ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16)
            : ushort {0};
        // Too few or bad digits keep the '%' literal and go on with the next character, so "%zz"
        // stays "%zz".
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

QString sectionPrefix(QByteArrayView name)
{
    // [general] is the root section, whose keys get no prefix; [%general] names a section really
    // called general.
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1)) + u'/';
    return unescapedKey(name) + u'/';
}

struct Items {
    QStringList items;
    bool isList = false;
};

void chopTrailingSpaces(QString& text, qsizetype limit)
{
    // limit is the length that escapes and skipped spaces have fixed; nothing before it is
    // chopped.
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
}

// A value's text unescaped: C escapes, quotes, and commas outside quotes that make it a list. Spaces around an
// unquoted item are dropped, except those an escape protects.
Items unescapedItems(QByteArrayView text)
{
    static constexpr std::pair<char, char16_t> Escapes[] = {{'a', u'\a'}, {'b', u'\b'},  {'f', u'\f'}, {'n', u'\n'},
                                                            {'r', u'\r'}, {'t', u'\t'},  {'v', u'\v'}, {'"', u'"'},
                                                            {'?', u'?'},  {'\'', u'\''}, {'\\', u'\\'}};
    const qsizetype size = text.size();
    Items result;
    QString current;
    bool inQuotes = false;
    bool currentIsQuoted = false;
    // Qt chops trailing spaces only when the text does not end inside an escape.
    bool chopAtEnd = true;
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    qsizetype i = 0;
    qsizetype chopLimit = 0;
    const auto skipSpaces = [&] {
        while (i < size && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        // Spaces skipped here never enter current, and what current already holds can no longer be
        // chopped.
        chopLimit = current.size();
    };
    // Digits of a numeric escape, gathered in one UTF-16 code unit that wraps around as in C.
    const auto numericEscape = [&](int base, char16_t value) {
        int digit = 0;
        while (i < size && (digit = digitValue(text[i], base)) >= 0) {
            // For example, \x10000 makes 1 × 16⁴ = 65536, which wraps to 0.
            value = static_cast<char16_t>(value * base + digit);
            ++i;
        }
        current += QChar(value);
        // When the digits run to the end of the text, the trailing spaces are not chopped.
        chopAtEnd = i < size;
        chopLimit = current.size();
    };

    skipSpaces();
    while (i < size) {
        const char ch = text[i];
        if (ch == '\\') {
            ++i;
            // A backslash last in the text is dropped, and trailing spaces stay.
            if (i >= size) {
                chopAtEnd = false;
                break;
            }
            const char code = text[i++];
            const auto* escape = std::find_if(std::begin(Escapes), std::end(Escapes),
                                              [code](const auto& entry) { return entry.first == code; });
            if (escape != std::end(Escapes)) {
                current += QChar(escape->second);
            } else if (code == 'x' && i >= size) {
                chopAtEnd = false;
                break;
            } else if (code == 'x' && digitValue(text[i], 16) >= 0) {
                numericEscape(16, 0);
                continue;
            } else if (digitValue(code, 8) >= 0) {
                numericEscape(8, static_cast<char16_t>(digitValue(code, 8)));
                continue;
            } else if (endsLine(code) && i < size && endsLine(text[i]) && text[i] != code) {
                ++i;
            }
            chopLimit = current.size();
        } else if (ch == '"') {
            ++i;
            // An item with any quote in it is never chopped at its end.
            currentIsQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (ch == ',' && !inQuotes) {
            // Any comma outside quotes makes the value a list, even a trailing one: "a," gives the
            // item "a" and an empty one.
            if (!currentIsQuoted)
                chopTrailingSpaces(current, chopLimit);
            result.isList = true;
            result.items.append(std::exchange(current, {}));
            currentIsQuoted = false;
            ++i;
            skipSpaces();
        } else {
            // A plain run lasts up to the next backslash, quote or comma and is decoded in one
            // piece.
            qsizetype end = i + 1;
            while (end < size && text[end] != '\\' && text[end] != '"' && text[end] != ',')
                ++end;
            current += fromUtf8(text.sliced(i, end - i));
            i = end;
        }
    }
    if (chopAtEnd && !currentIsQuoted)
        chopTrailingSpaces(current, chopLimit);
    // The last item is always appended, so empty text yields one empty item.
    result.items.append(current);
    return result;
}

bool isSerialized(const QString& item)
{
    return item.endsWith(u')') && (item.startsWith(u"@Variant(") || item.startsWith(u"@DateTime("));
}

// How many arguments Qt finds in "@Rect(1 2 3 4)" and its kin: one for each space or ")" after the "(".
qsizetype argumentCount(const QString& item, qsizetype open)
{
    // For "@Rect(1 2 3 4)", with '(' at index 5, this counts three spaces and the ')', giving 4.
    return std::count_if(item.cbegin() + open + 1, item.cend(), [](QChar ch) { return ch == u' ' || ch == u')'; });
}

IniValue valueOf(const QString& item)
{
    using Kind = IniValue::Kind;
    if (item.startsWith(u'@') && item.endsWith(u')')) {
        if (item.startsWith(u"@ByteArray("))
            return {item == u"@ByteArray()" ? Kind::Empty : Kind::Typed, {}};
        if (item.startsWith(u"@String("))
            return {Kind::Text, item.sliced(8).chopped(1)};
        if (isSerialized(item))
            return {Kind::Serialized, {}};
        if ((item.startsWith(u"@Rect(") && argumentCount(item, 5) == 4)
            || (item.startsWith(u"@Size(") && argumentCount(item, 5) == 2)
            || (item.startsWith(u"@Point(") && argumentCount(item, 6) == 2))
            return {Kind::Typed, {}};
        if (item == u"@Invalid()")
            return {Kind::Empty, {}};
    }
    // A leading "@@" stands for a literal '@', so "@@x" reads as "@x"; any other @-form not
    // recognized above stays as text.
    return {Kind::Text, item.startsWith(u"@@") ? item.sliced(1) : item};
}

IniValue valueOf(const Items& value)
{
    // A single item is classified by its own form; a list is never text.
    if (!value.isList)
        return valueOf(value.items.first());
    return {std::any_of(value.items.cbegin(), value.items.cend(), isSerialized) ? IniValue::Kind::Serialized
                                                                                : IniValue::Kind::Typed,
            {}};
}

void readSection(QByteArrayView data, const QString& prefix, IniFile& file)
{
    qsizetype at = 0;
    while (const std::optional<Line> line = nextLine(data, at)) {
        if (line->equals < 0) {
            // A line without an unquoted '=' marks the file as not whole unless it starts with
            // ';'.
            file.whole = file.whole && line->text.startsWith(';');
            continue;
        }
        const IniValue value = valueOf(unescapedItems(line->text.sliced(line->equals + 1)));
        // One serialized value anywhere clears safeForQt for the whole file.
        file.safeForQt = file.safeForQt && value.kind != IniValue::Kind::Serialized;
        // The key is trimmed before it is unescaped, so spaces around it are lost but escaped ones
        // inside it stay.
        file.values.insert(prefix + unescapedKey(line->text.first(line->equals).trimmed()), value);
    }
}

} // namespace

IniFile parseIniFile(QByteArrayView data)
{
    IniFile file;
    QString section;
    qsizetype sectionStart = 0;
    // Qt 6.4 steps over a byte order mark while it looks for sections, but leaves it in what comes before the first.
    qsizetype at = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    while (const std::optional<Line> line = nextLine(data, at)) {
        // This pass only looks for headers; the lines between them are read again by readSection.
        if (!line->text.startsWith('['))
            continue;
        // The previous section runs from its start up to the first byte of this header.
        readSection(data.sliced(sectionStart, line->text.data() - data.data() - sectionStart), section, file);
        qsizetype close = line->text.indexOf(']');
        // A header without ']' takes the rest of its line as its name and marks the file as not
        // whole.
        if (close < 0) {
            file.whole = false;
            close = line->text.size();
        }
        section = sectionPrefix(line->text.first(close).sliced(1).trimmed());
        // The new section's lines begin after its header line.
        sectionStart = at;
    }
    // The last section runs to the end of the data.
    readSection(data.sliced(sectionStart), section, file);
    return file;
}
