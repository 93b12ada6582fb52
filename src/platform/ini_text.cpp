/*
 * Reads and edits INI text held as bytes, decoding only what a lookup or edit needs. `value` walks
 * the lines, tracking whether the latest header names the wanted section, and decodes the raw
 * value of a matching key. `withSection` returns the edited file as a list of views: runs of the
 * old text, plus new lines kept in `edit.added`. The caller can then compare those views with the
 * old bytes, or write them out one by one. Names pass through escapedName and unescapedName, and
 * values through escapedValue and unescapedValue; each reader takes back what its writer makes.
 */
#include "ini_text.h"

#include <QSet>

namespace platform::ini {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

QByteArrayView trimmed(QByteArrayView line)
{
    // Strips the six blank bytes from both ends by narrowing the view; nothing is copied.
    while (!line.isEmpty() && isBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && isBlank(line.back()))
        line.chop(1);
    return line;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// Section and key names: letters, digits, '_', '-' and '.' as they are,
/// '/' as '\', other characters as %XX or %UXXXX.
QByteArray escapedName(const QString& name)
{
    QByteArray escaped;
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == '.';
        // Each UTF-16 unit is written on its own: a space becomes %20, 'é' (0xE9) becomes %E9, and
        // 'Ā' (0x100) becomes %U0100.
        if (plain)
            escaped += char(c);
        else if (c == '/')
            escaped += '\\';
        else if (c <= 0xFF)
            escaped += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        else
            escaped += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
    }
    return escaped;
}

QString unescapedName(QByteArrayView escaped)
{
    QString name;
    QByteArray bytes; // UTF-8 not yet decoded
    const auto flush = [&] {
        name += QString::fromUtf8(bytes);
        bytes.clear();
    };
    // Plain bytes collect in `bytes` and are decoded as UTF-8 only when an escape or the end
    // comes, so a multi-byte character stays whole.
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c == '\\') {
            bytes += '/';
            continue;
        }
        if (c == '%') {
            // '%U' takes four hex digits and a bare '%' takes two, so "%U0100" gives 'Ā' and "%E9"
            // gives 'é'.
            const bool wide = i + 1 < escaped.size() && escaped[i + 1] == 'U';
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype start = wide ? i + 2 : i + 1;
            if (start + digits <= escaped.size()) {
                int code = 0;
                bool valid = true;
                for (qsizetype d = start; d < start + digits; ++d) {
                    const int digit = hexDigit(escaped[d]);
                    valid = valid && digit >= 0;
                    code = code * 16 + digit;
                }
                // With too few digits, or with digits that are not hex, the '%' falls through and
                // is kept as a byte: "%zz" reads back as "%zz".
                if (valid) {
                    flush();
                    name += QChar(char16_t(code));
                    i = start + digits - 1;
                    continue;
                }
            }
        }
        bytes += c;
    }
    flush();
    return name;
}

/// Values: '"' and '\' escaped, control characters as \x.., other characters
/// as UTF-8, a whole surrogate pair as the one character it stands for; quoted
/// when they hold ';', ',' or '=' or start or end with a blank; a leading '@'
/// doubled. Runs of characters written as UTF-8 are converted whole: a long
/// value costs one pass.
QByteArray escapedValue(const QString& text)
{
    // A leading '@' is doubled, because the reader strips one '@' from "@@" and unwraps
    // "@String(...)".
    QByteArray escaped = text.startsWith(QLatin1Char('@')) ? QByteArray("@") : QByteArray();
    escaped.reserve(escaped.size() + text.size() + 2);
    bool needsQuotes = false;
    // Set just after a \x escape: a hex digit next would be read as more of that escape's code, so
    // it is escaped too.
    bool hexFollows = false;
    qsizetype runStart = 0; // the first character not yet written
    const auto escape = [&](qsizetype at, const QByteArray& escapeText) {
        escaped += QStringView(text).sliced(runStart, at - runStart).toUtf8();
        escaped += escapeText;
        runStart = at + 1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        needsQuotes = needsQuotes || c == ';' || c == ',' || c == '=';
        // For example, U+0001 followed by 'a' gives \x1\x61; hexFollows stays set, so each hex
        // digit of a run is escaped in turn.
        if (hexFollows && c < 0x80 && hexDigit(char(c)) >= 0) {
            escape(i, "\\x" + QByteArray::number(c, 16));
            continue;
        }
        hexFollows = false;
        const bool wholePair =
            QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (c == '"' || c == '\\') {
            escape(i, QByteArray("\\") + char(c));
        }
        // Half a pair has no UTF-8 form: its escape keeps it as it was.
        else if (c <= 0x1F || (QChar::isSurrogate(c) && !wholePair)) {
            // Written as lowercase hex without padding: a tab is \x9 and a lone 0xD800 is \xd800,
            // which the reader's four-digit limit takes back whole.
            escape(i, "\\x" + QByteArray::number(c, 16));
            hexFollows = true;
        }
        else if (wholePair) {
            // A whole pair stays in the plain run, so toUtf8 writes it as one four-byte character.
            ++i;
        }
    }
    escaped += QStringView(text).sliced(runStart).toUtf8();
    // Quotes keep the end spaces, which keyLineOf trims off, and keep ';' from being read as the
    // start of a comment.
    if (needsQuotes || text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' ')))
        escaped.prepend('"').append('"');
    return escaped;
}

char escapeMeaning(char c)
{
    switch (c) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    default:
        return c;
    }
}

bool isValueSign(char c)
{
    return c == '"' || c == ';' || c == '\\';
}

/// The inverse of `escapedValue`, and forgiving: an unknown escape stands for
/// its character, an unquoted ';' starts a comment, a quote left open ends
/// with the line. Runs of plain bytes are taken whole: a long value costs one
/// pass.
QString unescapedValue(QByteArrayView raw)
{
    QByteArray bytes;
    bytes.reserve(raw.size());
    QString text;
    const auto flush = [&] {
        text += QString::fromUtf8(bytes);
        bytes.clear();
    };
    bool quoted = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (!isValueSign(c)) {
            // A run of ordinary bytes is copied in one step, and `i` jumps to its last byte.
            qsizetype end = i + 1;
            while (end < raw.size() && !isValueSign(raw[end]))
                ++end;
            bytes += raw.sliced(i, end - i);
            i = end - 1;
        }
        else if (c == '"') {
            // Quotes are dropped and only toggle whether ';' ends the value, so a quoted "a;b"
            // reads back as a;b.
            quoted = !quoted;
        }
        else if (c == ';' && !quoted) {
            break;
        }
        else if (c == '\\' && i + 1 < raw.size()) {
            const char next = raw[++i];
            if (next == 'x') {
                int code = 0;
                qsizetype end = i + 1;
                // Up to four hex digits follow the 'x', matching the writer's widest escape; an \x
                // with no digits gives U+0000.
                while (end < raw.size() && end < i + 5 && hexDigit(raw[end]) >= 0)
                    code = code * 16 + hexDigit(raw[end++]);
                flush();
                text += QChar(char16_t(code));
                i = end - 1;
            }
            else if (next >= '0' && next <= '7') {
                int code = 0;
                qsizetype end = i;
                // An octal escape starts at the digit right after the backslash and takes at most
                // three digits, so \101 gives 'A'.
                while (end < raw.size() && end < i + 3 && raw[end] >= '0' && raw[end] <= '7')
                    code = code * 8 + (raw[end++] - '0');
                flush();
                text += QChar(char16_t(code));
                i = end - 1;
            }
            else {
                bytes += escapeMeaning(next);
            }
        }
        else {
            // Reached by a ';' inside quotes and by a backslash that is the last byte; both are
            // kept as bytes.
            bytes += c;
        }
    }
    flush();
    // "@@" loses one '@', undoing the writer's doubling, and "@String(x)" gives x.
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    if (text.startsWith(QLatin1String("@String(")) && text.endsWith(QLatin1Char(')')))
        return text.mid(8, text.size() - 9);
    return text;
}

/// The unescaped name of a section header line ("[name]"), or nothing.
std::optional<QString> sectionOf(QByteArrayView line)
{
    line = trimmed(line);
    if (line.isEmpty() || line.front() != '[')
        return std::nullopt;
    // The last ']' ends the name, so "[a]b]" names "a]b"; with no ']', the rest of the line is the
    // name.
    const qsizetype close = line.lastIndexOf(']');
    return unescapedName(close > 0 ? line.sliced(1, close - 1) : line.sliced(1));
}

struct KeyLine {
    QString key;
    QByteArrayView rawValue;
};

/// The key and raw value of a "key=value" line, or nothing for comments and
/// lines without '='.
std::optional<KeyLine> keyLineOf(QByteArrayView line)
{
    line = trimmed(line);
    if (line.isEmpty() || line.front() == ';' || line.front() == '#')
        return std::nullopt;
    const qsizetype equals = line.indexOf('=');
    // An '=' in first place would give an empty key, so such a line is skipped like one with no
    // '='.
    if (equals <= 0)
        return std::nullopt;
    return KeyLine{unescapedName(trimmed(line.first(equals))), trimmed(line.sliced(equals + 1))};
}

/// Calls `visit(line)` for each line, its '\n' included.
template <class Visit> void forEachLine(QByteArrayView text, Visit visit)
{
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype newline = text.indexOf('\n', start);
        // A last line with no '\n' is still visited and ends at the end of the text.
        const qsizetype end = newline < 0 ? text.size() : newline + 1;
        visit(text.sliced(start, end - start));
        start = end;
    }
}

} // namespace

std::optional<QString> value(QByteArrayView text, const QString& section, const QString& key)
{
    std::optional<QString> found;
    bool inSection = false;
    forEachLine(text, [&](QByteArrayView line) {
        if (const std::optional<QString> header = sectionOf(line)) {
            // Every header resets the flag, so a section split in two is searched in both parts,
            // and the last matching line wins.
            inSection = *header == section;
            return;
        }
        if (!inSection)
            return;
        if (const std::optional<KeyLine> entry = keyLineOf(line); entry && entry->key == key)
            found = unescapedValue(entry->rawValue);
    });
    return found;
}

SectionEdit withSection(QByteArrayView text, const QString& section, const SectionValues& values)
{
    QSet<QString> written;
    SectionEdit edit;
    for (const auto& [key, value] : values) {
        // `written` holds the keys being set so that their old lines can be left out below; the
        // new lines are encoded in the given order.
        written.insert(key);
        // Appended piece by piece: a long value is copied once.
        edit.added += escapedName(key);
        edit.added += '=';
        edit.added += escapedValue(value);
        edit.added += '\n';
    }
    const qsizetype linesSize = edit.added.size();
    // The separator and header share the buffer with the new lines; `added` is not changed after
    // the views into it are taken.
    edit.added += "\n\n[" + escapedName(section) + "]\n";
    const QByteArrayView added(edit.added);
    const QByteArrayView newLines = added.first(linesSize);
    const QByteArrayView lineBreak = added.sliced(linesSize, 1);
    const QByteArrayView blankLine = added.sliced(linesSize, 2);
    const QByteArrayView header = added.sliced(linesSize + 2);

    const auto keep = [&](QByteArrayView piece) {
        // Runs of kept lines stay one piece.
        if (!edit.pieces.empty() && edit.pieces.back().data() + edit.pieces.back().size() == piece.data())
            edit.pieces.back() =
                QByteArrayView(edit.pieces.back().data(), edit.pieces.back().size() + piece.size());
        else
            edit.pieces.push_back(piece);
    };
    bool inSection = false;
    bool placed = false;
    forEachLine(text, [&](QByteArrayView line) {
        if (const std::optional<QString> name = sectionOf(line)) {
            inSection = *name == section;
            keep(line);
            // A header that is the last line and has no '\n' gets one, so the new lines start on a
            // line of their own.
            if (!line.endsWith('\n'))
                edit.pieces.push_back(lineBreak);
            // The new lines go right after the first matching header; a repeat of the section gets
            // none.
            if (inSection && !placed) {
                edit.pieces.push_back(newLines);
                placed = true;
            }
            return;
        }
        // Old lines for the keys being set are dropped in every matching section. For example,
        // "[a]\nx=1\ny=2\n" with x set to 3 becomes "[a]\n" then "x=3\n" then "y=2\n".
        if (inSection) {
            if (const std::optional<KeyLine> entry = keyLineOf(line); entry && written.contains(entry->key))
                return;
        }
        keep(line);
    });
    if (!placed) {
        // A blank line comes before the appended section: "\n" after text that ends in a newline,
        // or "\n\n" when the last line is unended.
        if (!text.isEmpty())
            edit.pieces.push_back(text.endsWith('\n') ? lineBreak : blankLine);
        edit.pieces.push_back(header);
        edit.pieces.push_back(newLines);
    }
    return edit;
}

} // namespace platform::ini
