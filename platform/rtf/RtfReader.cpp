/*
 * Reads RTF bytes in one pass into a list of paragraphs made of formatted runs, then fills a
 * QTextDocument from that list. Run hands each byte to group, control or text handling; the top of
 * a stack of states holds the formatting and destination in force, and decoded characters all
 * arrive in TextChar, which sends them to a table, the list label or the body. High bytes wait in
 * a buffer that must be flushed before the state changes. Emit and Cut give their results only
 * after Run.
 */
#include "CodePage1252.h"
#include "Rtf.h"

#include <QColor>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextOption>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace rtf {

namespace {

// Limits that keep the reader bounded on hostile input: groups nested deeper than this are
// skipped whole (and the document is then not read whole, unless they lay in a destination
// whose content is skipped anyway); a document never holds more text units (characters and
// paragraphs) than kMaxOutputUnits; tables and tab lists stop growing at their caps.
constexpr int kMaxDepth = 200;
// Counts characters and paragraph marks together, on top of the caller's ReadLimits: 3,000,000
// characters and 1,000,001 marks stop the reader although each number is within its own default
// limit.
constexpr qsizetype kMaxOutputUnits = 4'000'000;
constexpr int kMaxTabs = 64;
constexpr int kMaxTableEntries = 4096;
constexpr int kMaxFontName = 256;
constexpr int kMaxListText = 64;
// A longer control word is consumed whole but compared by its first 32 letters. The words known
// here are all shorter, so it matches none of them.
constexpr int kMaxWordLength = 32;
constexpr int kMaxIndent = 31680; // 22 inches in twips
// 1440 twips to the inch at 96 pixels to the inch: an indent of 720 twips becomes 48 pixels.
constexpr double kTwipsPerPixel = 15.0;

// Where the content of the current group goes. Only Normal reaches the document; the two tables
// are filled from theirs, ListText is kept to tell numbers from bullets, Pn is read for its
// control words alone and Skip is dropped.
enum class Dest { Normal, Skip, FontTable, ColorTable, ListText, Pn };
// FromLs marks a list given by \ls, whose kind is open until EndParagraph decides it from the
// item's label.
enum class ListKind {
    None,
    Bullet,
    Decimal,
    LowerAlpha,
    UpperAlpha,
    LowerRoman,
    UpperRoman,
    FromLs
};

// Font and colour are still table numbers here; Resolve turns them into a name and a colour when
// text arrives.
struct CharProps
{
    int font = -1;      // -1: the document's default font
    int halfPoints = 0; // 0: not set
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0; // 0: automatic
};

struct TabStop
{
    int twips = 0;
    QTextOption::TabType type = QTextOption::LeftTab;
    bool operator==(const TabStop&) const = default;
};

// Measures stay in twips as read, and ToBlockFormat converts them. Tab stops and the list belong
// here so that \pard clears them with the rest.
struct ParaProps
{
    Qt::Alignment align = Qt::AlignLeft;
    int left = 0;
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    std::vector<TabStop> tabs;
    ListKind list = ListKind::None;
};

// What a brace pair saves and restores. OpenGroup pushes a copy and CloseGroup drops it, so a
// change made inside a group ends with it; the font and colour tables live in the reader and
// outlast the group.
struct State
{
    Dest dest = Dest::Normal;
    CharProps chr;
    ParaProps para;
    int uc = 1;
    ListKind pnKind = ListKind::None;
    // The alignment for the next \tx, which uses it up and sets it back to left.
    QTextOption::TabType pendingTab = QTextOption::LeftTab;
};

// Character formatting resolved against the font and colour tables in force when the text came.
struct ResolvedChar
{
    QString family;
    int halfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QColor color;
    bool operator==(const ResolvedChar&) const = default;
};

// A stretch of text in one resolved format; TextChar extends the last run as long as the format
// stays equal.
struct Run
{
    ResolvedChar chr;
    QString text;
};

// The props are provisional, taken at the start of a run, until the paragraph mark sets them for
// good. The mark's format matters only when there are no runs.
struct Para
{
    ParaProps props;
    ResolvedChar mark;
    std::vector<Run> runs;
};

// The charset picks the code page for high bytes set in this font.
struct FontEntry
{
    QString name;
    int charset = 0;
};

bool IsAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Gives -1 for anything but a hex digit, which ControlSymbol takes as a broken escape.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int Clamp(int v, int lo, int hi)
{
    return std::min(std::max(v, lo), hi);
}

// The code page of a font's character set; 0 for the document's own code page.
int CharsetCodePage(int charset)
{
    static const struct
    {
        int charset;
        int codePage;
    } kPages[] = {{77, 10000}, {128, 932},  {129, 949},  {134, 936},  {136, 950},  {161, 1253},
                  {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251},
                  {222, 874},  {238, 1250}, {254, 437},  {255, 850}};
    for (const auto& p : kPages)
        if (p.charset == charset)
            return p.codePage;
    // Charsets not listed, and the -1 that CodePage passes for a font it can't find, end here.
    return 0;
}

// The names QStringDecoder is asked for. Pages without a name of their own take the general form,
// 1251 giving "windows-1251"; Decode copes with a name the decoder doesn't know.
QByteArray CodePageName(int codePage)
{
    switch (codePage) {
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 10000:
        return "macintosh";
    case 437:
        return "IBM437";
    case 850:
        return "IBM850";
    default:
        return "windows-" + QByteArray::number(codePage);
    }
}

// Control words that open a destination whose content is not document text.
bool IsSkippedDestination(const QByteArray& w)
{
    static const char* const kWords[] = {"stylesheet",
                                         "info",
                                         "pict",
                                         "object",
                                         "header",
                                         "headerl",
                                         "headerr",
                                         "headerf",
                                         "footer",
                                         "footerl",
                                         "footerr",
                                         "footerf",
                                         "footnote",
                                         "fldinst",
                                         "xe",
                                         "tc",
                                         "txe",
                                         "themedata",
                                         "datastore",
                                         "filetbl",
                                         "revtbl",
                                         "rsidtbl",
                                         "generator",
                                         "listtable",
                                         "listoverridetable",
                                         "latentstyles",
                                         "shpinst",
                                         "shptxt",
                                         "nonshppict",
                                         "template",
                                         "bkmkstart",
                                         "bkmkend",
                                         "annotation",
                                         "atnid",
                                         "atnauthor",
                                         "ftnsep",
                                         "ftnsepc",
                                         "ftncn",
                                         "aftnsep",
                                         "aftnsepc",
                                         "aftncn",
                                         "userprops",
                                         "docvar",
                                         "xmlnstbl",
                                         "mmathPr",
                                         "pgdsctbl",
                                         "colorschememapping",
                                         "fontemb",
                                         "fontfile",
                                         "objdata",
                                         "result",
                                         "pnseclvl",
                                         "pntxta",
                                         "pntxtb",
                                         "keywords",
                                         "author",
                                         "operator",
                                         "title",
                                         "subject",
                                         "comment",
                                         "doccomm"};
    for (const char* k : kWords)
        if (w == k)
            return true;
    return false;
}

// Good for one input: construct it, call Run once, then Emit and Cut. It refers to the input bytes
// rather than copying them, so they must outlive it. The bottom state is never popped, so Cur
// always has something to return.
class Reader
{
public:
    Reader(const QByteArray& in, const ReadLimits& limits)
        : m_in(in), m_n(in.size()), m_limits(limits)
    {
        // Decided once for the whole input, so a single invalid sequence makes all raw high bytes
        // go by code page. Escaped bytes (\'hh) go by code page in either case.
        m_utf8 = QUtf8StringView(in.constData(), in.size()).isValidUtf8();
        // Room for the bottom state and kMaxDepth groups, the most OpenGroup lets the stack hold.
        m_stack.reserve(kMaxDepth + 1);
        m_stack.push_back(State{});
    }

    void Run()
    {
        while (m_pos < m_n && !m_full) {
            const char c = m_in[m_pos];
            // No state was pushed for a group beyond the depth cap, so its bytes must not reach
            // the handlers below; its closing brace would pop a state that belongs to an outer
            // group.
            if (m_overflowDepth > 0) {
                SkipOverflowByte(c);
                continue;
            }
            switch (c) {
            case '{':
                ++m_pos;
                OpenGroup();
                break;
            case '}':
                ++m_pos;
                CloseGroup();
                break;
            case '\\':
                ParseControl();
                break;
            // A bare line end only lays out the file and is no text. Waiting bytes are not flushed
            // here, so a multi-byte sequence may run across it.
            case '\r':
            case '\n':
                ++m_pos;
                break;
            default:
                ++m_pos;
                TextByte(static_cast<unsigned char>(c));
                break;
            }
        }
        // High bytes that end the input have nothing after them to set off a flush.
        FlushBytes();
    }

    void Emit(QTextDocument& doc) const;
    // What kept the reader from taking the whole of its input: it stopped at a limit, or it
    // passed over groups nested too deeply.
    ReadCut Cut() const
    {
        if (m_full)
            return ReadCut::Length;
        return m_deepTextSkipped ? ReadCut::Depth : ReadCut::None;
    }

private:
    State& Cur() { return m_stack.back(); }

    // Inside groups beyond the depth cap only the braces are followed, so the reader finds its
    // way out; escaped braces do not count.
    void SkipOverflowByte(char c)
    {
        // The extra step after a backslash passes over the escaped byte, so "\}" closes nothing.
        // It can take m_pos one beyond the end, which Run's loop test allows for.
        ++m_pos;
        if (c == '\\')
            ++m_pos;
        else if (c == '{')
            ++m_overflowDepth;
        else if (c == '}')
            --m_overflowDepth;
    }

    void OpenGroup()
    {
        // Waiting bytes belong to the outer group, so they go out before its state is covered by
        // the new one.
        FlushBytes();
        m_skipFallback = 0;
        m_star = false;
        // The bottom state is on the stack too: 200 nested groups are followed, and the 201st
        // starts the skipping. The count starts at 1 for that group itself, so its own closing
        // brace brings it back to 0.
        if (int(m_stack.size()) > kMaxDepth) {
            m_overflowDepth = 1;
            if (Cur().dest != Dest::Skip)
                m_deepTextSkipped = true;
            return;
        }
        State s = Cur();
        m_stack.push_back(std::move(s));
    }

    void CloseGroup()
    {
        FlushBytes();
        m_skipFallback = 0;
        m_star = false;
        if (m_stack.size() <= 1)
            return; // an unbalanced closing brace
        State closed = std::move(m_stack.back());
        m_stack.pop_back();
        State& parent = Cur();
        // The entry being read is shared by nested groups, so it is filed under its number at the
        // brace. For "{\f0 Arial;}" the semicolon has done so already, and the empty name left
        // over adds nothing.
        if (closed.dest == Dest::FontTable)
            EndFontEntry(); // an entry without its closing semicolon
        // The kind was noted in the state just popped, so it is handed to the surrounding
        // paragraph here or lost. The test on the parent lets only the outermost group of the
        // description do this.
        if (closed.dest == Dest::Pn && parent.dest != Dest::Pn)
            parent.para.list = closed.pnKind == ListKind::None ? ListKind::Bullet : closed.pnKind;
    }

    // Splits what follows a backslash into letters, an optional signed number and one blank that
    // belongs to the word: "\fi-360 Text" gives "fi" and -360 and leaves "Text". A second blank
    // would be text. Anything but a letter after the backslash is a symbol of one character.
    void ParseControl()
    {
        ++m_pos; // the backslash
        if (m_pos >= m_n)
            return;
        const char c = m_in[m_pos];
        if (!IsAlpha(c)) {
            ++m_pos;
            ControlSymbol(c);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_n && IsAlpha(m_in[m_pos]))
            ++m_pos;
        const QByteArray word = m_in.mid(start, std::min<qsizetype>(m_pos - start, kMaxWordLength));
        bool hasParam = false;
        bool negative = false;
        long long value = 0;
        // A minus without a digit after it is text, so "\b-x" switches bold on and leaves "-x".
        if (m_pos + 1 < m_n && m_in[m_pos] == '-' && IsDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_n && IsDigit(m_in[m_pos])) {
            hasParam = true;
            // Once the value has reached this size, further digits are consumed but not added, so
            // a number of any length can't overflow. The clamp below then fits it into an int.
            if (value < 10'000'000'000LL)
                value = value * 10 + (m_in[m_pos] - '0');
            ++m_pos;
        }
        if (m_pos < m_n && m_in[m_pos] == ' ')
            ++m_pos;
        if (negative)
            value = -value;
        const int param = int(std::clamp<long long>(value, -2147483647LL, 2147483647LL));
        ControlWord(word, hasParam, param);
    }

    void ControlSymbol(char c)
    {
        if (c == '\'') {
            int hi = m_pos < m_n ? HexValue(m_in[m_pos]) : -1;
            int lo = m_pos + 1 < m_n ? HexValue(m_in[m_pos + 1]) : -1;
            if (hi < 0 || lo < 0) {
                // With only the first digit valid, that digit is dropped and the next byte is read
                // as usual: "\'4x" gives "x", while "\'zz" gives "zz".
                m_pos += hi < 0 ? 0 : 1; // a truncated escape gives nothing
                return;
            }
            m_pos += 2;
            // No flush comes before this, so the bytes of "\'82\'a0" in a Shift_JIS font gather
            // and decode as one character.
            CodePageByte(static_cast<unsigned char>(hi * 16 + lo), false);
            return;
        }
        FlushBytes();
        // The mark from "\*" must last until the control word that follows it; any other symbol in
        // between cancels it.
        if (c != '*')
            m_star = false;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            TextChar(QChar(QLatin1Char(c)));
            break;
        case '~':
            TextChar(QChar(0x00A0));
            break;
        case '_':
            TextChar(QChar(0x2011));
            break;
        case '*':
            m_star = true;
            break;
        case '\r':
        case '\n':
            EndParagraph(); // a backslash before a line end is a paragraph mark
            break;
        case '\t':
            TextChar(QChar('\t'));
            break;
        default:
            break; // \- optional hyphen, \| \: and unknown symbols
        }
    }

    void ControlWord(const QByteArray& w, bool hasParam, int param)
    {
        // Bytes read before this word take the formatting in force before it.
        FlushBytes();
        State& s = Cur();
        if (w == "bin") {
            // Binary data: skip it whatever the destination, so braces in it do not count.
            if (hasParam && param > 0)
                m_pos += std::min<qsizetype>(param, m_n - m_pos);
            return;
        }
        // A starred destination is skipped to the end of its group, with \pn as the only
        // exception. In a font table this keeps the alternate name in "{\*\falt Helvetica}" from
        // being added to the font's own name.
        if (m_star) {
            m_star = false;
            if (w == "pn" && s.dest != Dest::Skip) {
                s.dest = Dest::Pn;
                s.pnKind = ListKind::None;
            } else {
                s.dest = Dest::Skip;
            }
            return;
        }
        if (s.dest == Dest::Skip)
            return;
        if (w == "u") {
            int v = param;
            if (v < 0)
                v += 65536;
            if (v >= 0 && v <= 0xFFFF)
                TextChar(QChar(char16_t(v)));
            m_skipFallback = s.uc;
            return;
        }
        m_skipFallback = 0;
        if (s.dest == Dest::FontTable) {
            FontTableWord(w, param);
            return;
        }
        if (s.dest == Dest::ColorTable) {
            ColorTableWord(w, param);
            return;
        }
        if (s.dest == Dest::Pn) {
            PnWord(w);
            return;
        }
        if (w == "fonttbl") {
            s.dest = Dest::FontTable;
            m_fontEntry = {};
            m_fontNumber = 0;
            return;
        }
        if (w == "colortbl") {
            s.dest = Dest::ColorTable;
            // A second colour table replaces the first, while a second font table adds to the
            // fonts. Text already read is unaffected, since its colours were resolved as it came.
            m_colors.clear();
            m_red = m_green = m_blue = 0;
            m_colorSet = false;
            return;
        }
        if (w == "pntext" || w == "listtext") {
            // The label other programs write out before a list item. It stays out of the text
            // because the document's list draws its own; only EndParagraph looks at it.
            s.dest = Dest::ListText;
            m_listText.clear();
            return;
        }
        if (w == "pn") {
            s.dest = Dest::Pn;
            s.pnKind = ListKind::None;
            return;
        }
        if (IsSkippedDestination(w)) {
            s.dest = Dest::Skip;
            return;
        }
        if (CharWord(w, hasParam, param) || ParaWord(w, param))
            return;
        if (w == "par" || w == "sect") {
            EndParagraph();
        } else if (w == "line") {
            TextChar(QChar(QChar::LineSeparator));
        } else if (w == "tab") {
            TextChar(QChar('\t'));
        } else if (w == "cell" || w == "nestcell") {
            // Each cell leaves a tab behind it, and EndRow takes off the one after the last cell.
            TextChar(QChar('\t'));
        } else if (w == "row" || w == "nestrow") {
            EndRow();
        } else if (w == "uc") {
            s.uc = Clamp(param, 0, 10);
        } else if (w == "ansicpg") {
            m_ansiCodePage = param > 0 ? param : 1252;
        } else if (w == "deff") {
            m_defaultFont = param;
        } else {
            SpecialCharacter(w);
        }
    }

    // A word not found here has no effect, so control words the reader doesn't support pass
    // silently while the text around them is kept.
    void SpecialCharacter(const QByteArray& w)
    {
        static const struct
        {
            const char* word;
            char16_t ch;
        } kChars[] = {{"emdash", 0x2014},    {"endash", 0x2013},  {"bullet", 0x2022},
                      {"lquote", 0x2018},    {"rquote", 0x2019},  {"ldblquote", 0x201C},
                      {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002},
                      {"qmspace", 0x2005}};
        for (const auto& k : kChars)
            if (w == k.word) {
                TextChar(QChar(k.ch));
                return;
            }
    }

    // Changes the current group's character settings; false passes the word on to ParaWord. Sizes
    // are half points: \fs20 is 10 points, and a bare \fs gives 24, which is 12 points.
    bool CharWord(const QByteArray& w, bool hasParam, int param)
    {
        CharProps& c = Cur().chr;
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !hasParam || param != 0;
        if (w == "plain")
            c = CharProps{};
        else if (w == "b")
            c.bold = on;
        else if (w == "i")
            c.italic = on;
        else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" ||
                 w == "ulth" || w == "ulwave")
            c.underline = on;
        else if (w == "ulnone")
            c.underline = false;
        else if (w == "strike" || w == "striked")
            c.strike = on;
        else if (w == "f")
            c.font = Clamp(param, 0, 65535);
        else if (w == "fs")
            c.halfPoints = hasParam ? Clamp(param, 2, 3276) : 24;
        else if (w == "cf")
            c.color = Clamp(param, 0, kMaxTableEntries);
        else
            return false;
        return true;
    }

    // Changes the current group's paragraph settings; false passes the word on to the rest of
    // ControlWord. Spacing above and below can't go under 0, while indents may be negative, as a
    // hanging first line needs.
    bool ParaWord(const QByteArray& w, int param)
    {
        State& s = Cur();
        ParaProps& p = s.para;
        const int twips = Clamp(param, -kMaxIndent, kMaxIndent);
        if (w == "pard")
            p = ParaProps{};
        else if (w == "ql")
            p.align = Qt::AlignLeft;
        else if (w == "qc")
            p.align = Qt::AlignHCenter;
        else if (w == "qr")
            p.align = Qt::AlignRight;
        else if (w == "qj")
            p.align = Qt::AlignJustify;
        else if (w == "li")
            p.left = twips;
        else if (w == "ri")
            p.right = twips;
        else if (w == "fi")
            p.first = twips;
        else if (w == "sb")
            p.before = std::max(0, twips);
        else if (w == "sa")
            p.after = std::max(0, twips);
        else if (w == "tqr")
            s.pendingTab = QTextOption::RightTab;
        else if (w == "tqc")
            s.pendingTab = QTextOption::CenterTab;
        else if (w == "tqdec")
            s.pendingTab = QTextOption::DelimiterTab;
        else if (w == "tx") {
            // A stop that is negative or beyond the cap is dropped, but it still uses up the
            // pending alignment, which would otherwise pass to the next stop.
            if (int(p.tabs.size()) < kMaxTabs && twips >= 0)
                p.tabs.push_back({twips, s.pendingTab});
            s.pendingTab = QTextOption::LeftTab;
        } else if (w == "ls") {
            if (param > 0)
                p.list = ListKind::FromLs;
        } else
            return false;
        return true;
    }

    void FontTableWord(const QByteArray& w, int param)
    {
        // A new \f also closes an entry that had no semicolon. That entry must be filed before the
        // number changes, or it would land under the new font's number.
        if (w == "f") {
            EndFontEntry();
            m_fontNumber = Clamp(param, 0, 65535);
        } else if (w == "fcharset") {
            m_fontEntry.charset = param;
        }
    }

    // Files the entry and clears it, whether or not it was taken. When the table is full, a font
    // already in it can still be replaced; only new numbers are refused.
    void EndFontEntry()
    {
        QString name = m_fontEntry.name.trimmed();
        if (!name.isEmpty() &&
            (m_fonts.size() < kMaxTableEntries || m_fonts.contains(m_fontNumber)))
            m_fonts.insert(m_fontNumber, FontEntry{name, m_fontEntry.charset});
        m_fontEntry = {};
    }

    void ColorTableWord(const QByteArray& w, int param)
    {
        const int v = Clamp(param, 0, 255);
        if (w == "red")
            m_red = v;
        else if (w == "green")
            m_green = v;
        else if (w == "blue")
            m_blue = v;
        else
            return;
        // Tells a black entry from one without components: in "\colortbl;\red0\green0\blue0;" the
        // first semicolon closes an empty entry, stored as an invalid colour, and the second
        // closes black.
        m_colorSet = true;
    }

    void PnWord(const QByteArray& w)
    {
        ListKind& k = Cur().pnKind;
        // \pnlvlbody says only that the items are numbered, so it gives Decimal as a start:
        // \pnlcltr after it changes that to letters, and a kind set before it stays.
        if (w == "pnlvlblt")
            k = ListKind::Bullet;
        else if (w == "pndec" || (w == "pnlvlbody" && k == ListKind::None))
            k = ListKind::Decimal;
        else if (w == "pnlcltr")
            k = ListKind::LowerAlpha;
        else if (w == "pnucltr")
            k = ListKind::UpperAlpha;
        else if (w == "pnlcrm")
            k = ListKind::LowerRoman;
        else if (w == "pnucrm")
            k = ListKind::UpperRoman;
        else if (w == "pntxta" || w == "pntxtb")
            Cur().dest = Dest::Skip;
    }

    void TextByte(unsigned char b)
    {
        m_star = false; // "\*" marks only a destination that follows at once
        if (b >= 0x80) {
            CodePageByte(b, m_utf8);
            return;
        }
        // The waiting bytes stand before this one in the text. Control bytes other than the tab
        // are dropped below.
        FlushBytes();
        if (b == '\t')
            TextChar(QChar('\t'));
        else if (b >= 0x20)
            TextChar(QChar(char16_t(b)));
    }

    // Bytes above 127 wait until the run of them ends, so that multi-byte sequences decode whole.
    void CodePageByte(unsigned char b, bool utf8)
    {
        // A code-page byte counts as one fallback character on its own. UTF-8 bytes are let
        // through, because a character may take several of them; TextChar counts it once it is
        // decoded.
        if (m_skipFallback > 0 && !utf8) {
            --m_skipFallback;
            return;
        }
        const int page = utf8 ? -1 : CodePage();
        if (!m_pending.isEmpty() && (m_pendingPage != page || m_pending.size() >= 4096))
            FlushBytes();
        // Set only after the flush, which still decodes with the old page.
        m_pendingPage = page;
        m_pending += char(b);
    }

    // The page for a high byte at this point. Within the font table it follows the charset of the
    // entry being read, which covers the font's name; elsewhere it follows the current font, or
    // the default one if none was chosen.
    int CodePage()
    {
        const State& s = Cur();
        int charset = -1;
        if (s.dest == Dest::FontTable) {
            charset = m_fontEntry.charset;
        } else {
            const int font = s.chr.font >= 0 ? s.chr.font : m_defaultFont;
            auto it = m_fonts.constFind(font);
            if (it != m_fonts.constEnd())
                charset = it->charset;
        }
        const int page = CharsetCodePage(charset);
        return page ? page : m_ansiCodePage;
    }

    QString Decode(const QByteArray& bytes, int page)
    {
        if (page == -1)
            return QString::fromUtf8(bytes);
        if (page != 1252 && page > 0) {
            auto it = m_decoders.find(page);
            if (it == m_decoders.end())
                it = m_decoders
                         .emplace(page,
                                  std::make_unique<QStringDecoder>(CodePageName(page).constData()))
                         .first;
            // Without a converter for the page, the bytes are read as 1252 below, so some text
            // still comes out.
            if (it->second->isValid()) {
                // The decoder is kept from run to run, so an incomplete sequence at the end of the
                // last run must not spill into this one.
                it->second->resetState();
                return it->second->decode(bytes);
            }
        }
        QString text;
        text.reserve(bytes.size());
        for (char b : bytes)
            text += QChar(cp1252::ToUnicode(static_cast<unsigned char>(b)));
        return text;
    }

    // Cheap when nothing is waiting, so a handler can call it before it adds text or changes the
    // state.
    void FlushBytes()
    {
        if (m_pending.isEmpty())
            return;
        const QByteArray bytes = m_pending;
        m_pending.clear();
        for (QChar ch : Decode(bytes, m_pendingPage))
            TextChar(ch);
    }

    // Takes characters from plain bytes, escapes and control words alike. Fallback characters go
    // first, whatever the destination, then the tables and the label take theirs; only what is
    // left is body text and counts against the limits.
    void TextChar(QChar ch)
    {
        State& s = Cur();
        if (m_skipFallback > 0) {
            --m_skipFallback;
            return;
        }
        switch (s.dest) {
        case Dest::FontTable:
            if (ch == QLatin1Char(';'))
                EndFontEntry();
            else if (m_fontEntry.name.size() < kMaxFontName)
                m_fontEntry.name += ch;
            return;
        case Dest::ColorTable:
            if (ch == QLatin1Char(';')) {
                if (int(m_colors.size()) < kMaxTableEntries)
                    m_colors.push_back(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
                m_red = m_green = m_blue = 0;
                m_colorSet = false;
            }
            return;
        case Dest::ListText:
            if (m_listText.size() < kMaxListText)
                m_listText += ch;
            return;
        case Dest::Normal:
            break;
        default:
            return;
        }
        const char16_t u = ch.unicode();
        if ((u < 0x20 && u != '\t') || u == QChar::ParagraphSeparator ||
            u == QChar::ObjectReplacementCharacter)
            return; // only paragraph marks end paragraphs; objects are not read
        // Places where a line may break start the count again; isSpace covers the tab and the line
        // separator too. With longestRun at 2,000, the 2,001st character in a row stops the
        // reading and is itself left out.
        if (ch.isSpace() || u == '-' || u == 0x200B) {
            m_run = 0;
        } else if (++m_run > m_limits.longestRun) {
            m_full = true;
            return;
        }
        // Must come before CurrentPara, which clears the flag Take uses to see that a paragraph is
        // about to open.
        if (!Take(true))
            return;
        Para& p = CurrentPara();
        const ResolvedChar chr = Resolve(s.chr);
        // The start of a run also notes the paragraph settings, so a last paragraph without a
        // closing \par still gets them.
        if (p.runs.empty() || !(p.runs.back().chr == chr)) {
            p.props = s.para;
            p.runs.push_back({chr, QString()});
        }
        p.runs.back().text += ch;
    }

    bool Reserve(qsizetype units)
    {
        if (m_units + units > kMaxOutputUnits) {
            m_full = true;
            return false;
        }
        m_units += units;
        return true;
    }

    // Counts a character or a paragraph mark against the limits; false, and the reading
    // stops, when it would go beyond one.
    bool Take(bool character)
    {
        // A paragraph counts when it opens, not at its mark. With a limit of 2, the mark that ends
        // the second is still taken, and the next character or mark stops the reading.
        const bool newParagraph = m_paras.empty() || m_needNewPara;
        if ((character && m_characters >= m_limits.characters) ||
            (newParagraph && qsizetype(m_paras.size()) >= m_limits.paragraphs)) {
            m_full = true;
            return false;
        }
        if (!Reserve(1))
            return false;
        if (character)
            ++m_characters;
        return true;
    }

    // A paragraph is opened only when something goes into it, so the \par that usually ends a
    // document leaves no empty paragraph behind.
    Para& CurrentPara()
    {
        if (m_paras.empty() || m_needNewPara) {
            m_paras.emplace_back();
            m_needNewPara = false;
        }
        return m_paras.back();
    }

    void EndParagraph()
    {
        State& s = Cur();
        if (s.dest != Dest::Normal)
            return;
        if (!Take(false))
            return;
        m_run = 0;
        Para& p = CurrentPara();
        // The settings in force at the mark apply to the whole paragraph, so they replace those
        // noted when its runs began.
        p.props = s.para;
        p.mark = Resolve(s.chr);
        // The list tables are skipped, so the label is all there is to go by: "1." holds a digit
        // and gives Decimal, while a bullet sign, or a letter as in "a)", gives Bullet. Only this
        // paragraph's copy changes, so the next item is judged by its own label.
        if (p.props.list == ListKind::FromLs) {
            const bool numbered = std::any_of(m_listText.begin(), m_listText.end(),
                                              [](QChar c) { return c.isDigit(); });
            p.props.list = numbered ? ListKind::Decimal : ListKind::Bullet;
        }
        m_listText.clear();
        m_needNewPara = true;
    }

    // A table row ends: its last cell's separator goes, and the row is one paragraph.
    void EndRow()
    {
        if (Cur().dest != Dest::Normal)
            return;
        // Only a paragraph still open can hold this row's last tab; one already ended belongs to
        // earlier text. A row of the cells "a" and "b" has gathered "a", tab, "b", tab and keeps
        // all but the final tab.
        if (!m_needNewPara && !m_paras.empty()) {
            auto& runs = m_paras.back().runs;
            if (!runs.empty() && runs.back().text.endsWith(QLatin1Char('\t'))) {
                runs.back().text.chop(1);
                if (runs.back().text.isEmpty())
                    runs.pop_back();
            }
        }
        EndParagraph();
    }

    // Done as text arrives, because the tables can still change later. An unknown font leaves the
    // family empty and an unknown colour stays invalid, and ToCharFormat sets neither.
    ResolvedChar Resolve(const CharProps& c) const
    {
        ResolvedChar r;
        const int font = c.font >= 0 ? c.font : m_defaultFont;
        if (font >= 0) {
            auto it = m_fonts.constFind(font);
            if (it != m_fonts.constEnd())
                r.family = it->name;
        }
        r.halfPoints = c.halfPoints;
        r.bold = c.bold;
        r.italic = c.italic;
        r.underline = c.underline;
        r.strike = c.strike;
        // Number 0 means automatic, whatever the table's first entry holds.
        if (c.color > 0 && c.color < int(m_colors.size()))
            r.color = m_colors[c.color];
        return r;
    }

    const QByteArray& m_in;
    const qsizetype m_n;
    const ReadLimits m_limits;
    qsizetype m_characters = 0;
    int m_run = 0; // characters since the last place a line may break
    qsizetype m_pos = 0;
    bool m_utf8 = false;
    std::vector<State> m_stack;
    // Above 0 only within a group beyond the depth cap; m_stack stands still meanwhile.
    int m_overflowDepth = 0;
    bool m_deepTextSkipped = false;
    bool m_star = false;
    int m_skipFallback = 0;
    // High bytes not decoded yet, all for the one page in m_pendingPage.
    QByteArray m_pending;
    int m_pendingPage = 1252; // -1: UTF-8
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
    // Once set it stays set: Run stops at its next test, and Cut reports the length.
    bool m_full = false;
    qsizetype m_units = 0;
    int m_ansiCodePage = 1252;
    int m_defaultFont = -1;

    QHash<int, FontEntry> m_fonts;
    FontEntry m_fontEntry;
    int m_fontNumber = 0;
    std::vector<QColor> m_colors;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colorSet = false;
    QString m_listText;

    std::vector<Para> m_paras;
    // Set by a paragraph mark; CurrentPara opens the next paragraph when something needs it.
    bool m_needNewPara = false;
};

// Sets only what the text asked for, so the rest stays with the document's defaults. Half points
// allow sizes such as 12.5 from \fs25.
QTextCharFormat ToCharFormat(const ResolvedChar& r)
{
    QTextCharFormat f;
    if (!r.family.isEmpty())
        f.setFontFamilies(QStringList{r.family});
    if (r.halfPoints > 0)
        f.setFontPointSize(r.halfPoints / 2.0);
    if (r.bold)
        f.setFontWeight(QFont::Bold);
    if (r.italic)
        f.setFontItalic(true);
    if (r.underline)
        f.setFontUnderline(true);
    if (r.strike)
        f.setFontStrikeOut(true);
    if (r.color.isValid())
        f.setForeground(r.color);
    return f;
}

QTextBlockFormat ToBlockFormat(const ParaProps& p)
{
    QTextBlockFormat f;
    if (p.align != Qt::AlignLeft)
        f.setAlignment(p.align);
    if (p.left)
        f.setLeftMargin(p.left / kTwipsPerPixel);
    if (p.right)
        f.setRightMargin(p.right / kTwipsPerPixel);
    if (p.first)
        f.setTextIndent(p.first / kTwipsPerPixel);
    if (p.before)
        f.setTopMargin(p.before / kTwipsPerPixel);
    if (p.after)
        f.setBottomMargin(p.after / kTwipsPerPixel);
    if (!p.tabs.empty()) {
        QList<QTextOption::Tab> tabs;
        // A decimal tab needs the character it aligns on, here the full stop; the other kinds take
        // none.
        for (const TabStop& t : p.tabs)
            tabs.append(
                QTextOption::Tab(t.twips / kTwipsPerPixel, t.type,
                                 t.type == QTextOption::DelimiterTab ? QChar('.') : QChar()));
        f.setTabPositions(tabs);
    }
    return f;
}

QTextListFormat::Style ListStyle(ListKind k)
{
    switch (k) {
    case ListKind::Decimal:
        return QTextListFormat::ListDecimal;
    case ListKind::LowerAlpha:
        return QTextListFormat::ListLowerAlpha;
    case ListKind::UpperAlpha:
        return QTextListFormat::ListUpperAlpha;
    case ListKind::LowerRoman:
        return QTextListFormat::ListLowerRoman;
    case ListKind::UpperRoman:
        return QTextListFormat::ListUpperRoman;
    default:
        return QTextListFormat::ListDisc;
    }
}

void Reader::Emit(QTextDocument& doc) const
{
    // Undo is off while the document is filled, so the loading itself is no step the user could
    // undo; the former setting returns at the end.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    QTextCursor c(&doc);
    c.beginEditBlock();
    QTextList* list = nullptr;
    ListKind listKind = ListKind::None;
    bool first = true;
    auto emitPara = [&](const Para& p) {
        const QTextBlockFormat bf = ToBlockFormat(p.props);
        const QTextCharFormat mark = ToCharFormat(p.runs.empty() ? p.mark : p.runs.front().chr);
        // A cleared document already has one block. The first paragraph takes it over, as
        // inserting a block would leave an empty line at the top.
        if (first) {
            c.setBlockFormat(bf);
            c.setBlockCharFormat(mark);
            first = false;
        } else {
            c.insertBlock(bf, mark);
        }
        for (const auto& r : p.runs)
            c.insertText(r.text, ToCharFormat(r.chr));
        // FromLs is still here when a last paragraph had no mark to settle it.
        const ListKind kind = p.props.list == ListKind::FromLs ? ListKind::Bullet : p.props.list;
        if (kind == ListKind::None) {
            // A paragraph outside any list ends the current one, so numbering after it starts
            // again; neighbours of the same kind share one list.
            list = nullptr;
        } else if (list && listKind == kind) {
            list->add(c.block());
        } else {
            QTextListFormat lf;
            lf.setStyle(ListStyle(kind));
            lf.setIndent(1);
            list = c.createList(lf);
            listKind = kind;
        }
    };
    // Input without text still gives one formatted paragraph. It uses the bottom state, the one
    // sure to be on the stack after Run.
    if (m_paras.empty()) {
        Para empty;
        empty.mark = Resolve(m_stack.front().chr);
        emitPara(empty);
    }
    for (const Para& p : m_paras)
        emitPara(p);
    c.endEditBlock();
    doc.setUndoRedoEnabled(undo);
}

} // namespace

bool ReadRtf(const QByteArray& rtf, QTextDocument& doc, const ReadLimits& limits, ReadCut* cut)
{
    Reader reader(rtf, limits);
    reader.Run();
    // Emitted even when the reading was cut, so doc gets the part that was read.
    reader.Emit(doc);
    if (cut)
        *cut = reader.Cut();
    return reader.Cut() == ReadCut::None;
}

QByteArray StoredBytes(const QString& stored)
{
    // One character above 0xFF turns the whole text into UTF-8: "é" alone is stored as the single
    // byte 0xE9, but next to a euro sign it takes two bytes.
    for (QChar c : stored)
        if (c.unicode() > 0xFF)
            return stored.toUtf8();
    return stored.toLatin1();
}

} // namespace rtf
