/*
 * Tests the conversion between rich text bytes, plain strings and QTextDocument in both
 * directions. Many cases write a document, read the result into a second one and compare text,
 * formats or the bytes of another write. Others feed the reader text in the manner of word
 * processors, broken input, or input past its depth and length limits. Joining, inserting and the
 * plain text converters are checked against the same fixed header, which leaves its outer group
 * open for the body to close.
 */
#include "platform/rtf/Rtf.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

#include <functional>

using namespace rtf;

namespace {

QByteArray H(const char* body)
{
    return RtfHeader() + body;
}

// The character format of the first character of the first occurrence of the word.
QTextCharFormat FormatAt(const QTextDocument& doc, const QString& word)
{
    // The word must be unique or come first in the document, because the search stops at its first
    // occurrence.
    const QTextCursor found = doc.find(word);
    EXPECT_FALSE(found.isNull()) << word.toStdString();
    // QTextCursor takes a non-const document. The cast is used for reading alone, and the document
    // is not changed through it.
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

// Gives an invalid block when the word is not found.
QTextBlock BlockWith(const QTextDocument& doc, const QString& word)
{
    return doc.find(word).block();
}

QStringList Paragraphs(const QTextDocument& doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// Returns the bytes that were written, so that a caller can show them on failure or compare them
// with a second write.
QByteArray RoundTrip(const QTextDocument& doc, QTextDocument& back)
{
    const QByteArray rtf = WriteRtf(doc);
    ReadRtf(rtf, back);
    return rtf;
}

TEST(RtfHeader, TheFixedTextsOfNewRichText)
{
    const QByteArray header =
        "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}}"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}\\plain\\f0\\fs20 \\pard ";
    EXPECT_EQ(RtfHeader(), header);
    // The sizes hang together: the closing "\\par }" adds 6 bytes to 155 and makes 161, and the
    // default tab word adds 11 and makes 166.
    EXPECT_EQ(RtfHeader().size(), 155);
    EXPECT_EQ(EmptyRtf(), header + "\\par }");
    EXPECT_EQ(EmptyRtf().size(), 161);
    EXPECT_EQ(RtfHeaderTabbed().size(), 166);
    EXPECT_EQ(RtfHeaderTabbed(),
              "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 "
              "Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}"
              "\\deftab1134\\plain\\f0\\fs20 \\pard ");
}

TEST(RtfWriter, AnUntouchedNewBodyIsWrittenBackAsTheEmptyRichText)
{
    QTextDocument doc;
    ReadRtf(EmptyRtf(), doc);
    // The closing paragraph mark ends the one paragraph and does not open a second.
    EXPECT_EQ(doc.blockCount(), 1);
    EXPECT_TRUE(doc.toPlainText().isEmpty());
    EXPECT_EQ(WriteRtf(doc), EmptyRtf());

    QTextDocument fresh; // a document nobody has read anything into
    EXPECT_EQ(WriteRtf(fresh), EmptyRtf());
}

TEST(RtfWriter, PlainTypedTextIsWrittenInTheStyleOfTheHeader)
{
    QTextDocument doc;
    doc.setPlainText("one\ntwo");
    const QByteArray rtf = WriteRtf(doc);
    // The default font and size of the header are not repeated in front of the text, so plain
    // typed text gives the same bytes as PlainTextToRtf.
    EXPECT_EQ(rtf, H("one\\par two\\par }"));
    EXPECT_EQ(rtf, PlainTextToRtf("one\r\ntwo"));
    EXPECT_TRUE(rtf.endsWith("\\par }")); // the editor's store rule leaves it alone

    QTextDocument back;
    ReadRtf(rtf, back);
    EXPECT_EQ(Paragraphs(back), QStringList({"one", "two"}));
    EXPECT_EQ(FormatAt(back, "two").fontFamilies().toStringList().value(0), "Arial");
    // The header's \fs20 counts half points, which makes 10 points.
    EXPECT_EQ(FormatAt(back, "two").fontPointSize(), 10.0);
    EXPECT_EQ(WriteRtf(back), rtf);
}

TEST(RtfWriter, SpecialCharactersAreEscapedAndComeBack)
{
    QTextDocument doc;
    doc.setPlainText(QString::fromUtf8("a\\b{c}\td caf\u00e9 \u20ac \u03b1\u4e2d x"));
    const QByteArray rtf = WriteRtf(doc);
    EXPECT_TRUE(rtf.contains("a\\\\b\\{c\\}\\tab d caf\\'e9 \\'80 \\u945 \\u20013  x"))
        << rtf.data();
    // Pure ASCII output reads the same whichever encoding it is later stored in.
    for (char c : rtf)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    QTextDocument back;
    ReadRtf(rtf, back);
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
}

// One formatting as a pair: apply puts it on an empty character or block format, and holds looks
// for it in what was read back.
struct FormatKind
{
    const char* name;
    std::function<void(QTextCharFormat&, QTextBlockFormat&)> apply;
    std::function<bool(const QTextCharFormat&, const QTextBlock&)> holds;
};

TEST(RtfRoundTrip, EveryFormattingTheEditorOffersSurvivesWriteAndRead)
{
    const FormatKind kinds[] = {
        {"bold", [](auto& c, auto&) { c.setFontWeight(QFont::Bold); },
         [](const auto& c, const auto&) { return c.fontWeight() == QFont::Bold; }},
        {"italic", [](auto& c, auto&) { c.setFontItalic(true); },
         [](const auto& c, const auto&) { return c.fontItalic(); }},
        {"underline", [](auto& c, auto&) { c.setFontUnderline(true); },
         [](const auto& c, const auto&) { return c.fontUnderline(); }},
        {"strikeout", [](auto& c, auto&) { c.setFontStrikeOut(true); },
         [](const auto& c, const auto&) { return c.fontStrikeOut(); }},
        {"font", [](auto& c, auto&) { c.setFontFamilies(QStringList{"Times New Roman"}); },
         [](const auto& c, const auto&) {
             return c.fontFamilies().toStringList().value(0) == "Times New Roman";
         }},
        {"size", [](auto& c, auto&) { c.setFontPointSize(14.5); },
         [](const auto& c, const auto&) { return c.fontPointSize() == 14.5; }},
        {"colour", [](auto& c, auto&) { c.setForeground(QColor(200, 10, 20)); },
         [](const auto& c, const auto&) { return c.foreground().color() == QColor(200, 10, 20); }},
        {"black", [](auto& c, auto&) { c.setForeground(QColor(0, 0, 0)); },
         [](const auto& c, const auto&) {
             // A format without a colour also reports black, so the brush style is what tells
             // chosen black from no colour at all.
             return c.foreground().style() != Qt::NoBrush && c.foreground().color() == Qt::black;
         }},
        {"centred", [](auto&, auto& b) { b.setAlignment(Qt::AlignHCenter); },
         [](const auto&, const auto& b) { return b.blockFormat().alignment() & Qt::AlignHCenter; }},
        {"right", [](auto&, auto& b) { b.setAlignment(Qt::AlignRight); },
         [](const auto&, const auto& b) { return b.blockFormat().alignment() & Qt::AlignRight; }},
        {"justified", [](auto&, auto& b) { b.setAlignment(Qt::AlignJustify); },
         [](const auto&, const auto& b) { return b.blockFormat().alignment() & Qt::AlignJustify; }},
        {"indents",
         [](auto&, auto& b) {
             // At 96 dots per inch a pixel is 15 twips, so these margins become whole numbers in
             // rich text and can be compared exactly. The negative indent makes a hanging first
             // line.
             b.setLeftMargin(48);
             b.setRightMargin(24);
             b.setTextIndent(-24);
         },
         [](const auto&, const auto& b) {
             const auto f = b.blockFormat();
             return f.leftMargin() == 48 && f.rightMargin() == 24 && f.textIndent() == -24;
         }},
        {"spacing",
         [](auto&, auto& b) {
             b.setTopMargin(8);
             b.setBottomMargin(4);
         },
         [](const auto&, const auto& b) {
             return b.blockFormat().topMargin() == 8 && b.blockFormat().bottomMargin() == 4;
         }},
        {"tabs",
         [](auto&, auto& b) {
             // Three stops of different kinds, so that a type read for the wrong position would be
             // noticed.
             b.setTabPositions({QTextOption::Tab(96, QTextOption::LeftTab),
                                QTextOption::Tab(192, QTextOption::RightTab),
                                QTextOption::Tab(240, QTextOption::CenterTab)});
         },
         [](const auto&, const auto& b) {
             const auto t = b.blockFormat().tabPositions();
             return t.size() == 3 && t[0].position == 96 && t[1].type == QTextOption::RightTab &&
                    t[1].position == 192 && t[2].type == QTextOption::CenterTab;
         }},
    };
    for (const auto& kind : kinds) {
        QTextDocument doc;
        QTextCursor c(&doc);
        // The blank at the end has to survive as well, as the paragraph check below shows.
        c.insertText("before ");
        QTextCharFormat cf;
        QTextBlockFormat bf;
        kind.apply(cf, bf);
        c.insertBlock(bf);
        c.insertText("marked", cf);
        // Passing empty formats keeps the new paragraph from inheriting those of the marked one.
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        c.insertText("after");

        QTextDocument back;
        const QByteArray rtf = RoundTrip(doc, back);
        EXPECT_EQ(Paragraphs(back), QStringList({"before ", "marked", "after"})) << kind.name;
        EXPECT_TRUE(kind.holds(FormatAt(back, "marked"), BlockWith(back, "marked")))
            << kind.name << "\n"
            << rtf.data();
        // The counter-check: the format must end with its paragraph and not run on into the next.
        // It also shows that the test for the format can fail.
        const QTextCharFormat plain = FormatAt(back, "after");
        EXPECT_FALSE(kind.holds(plain, BlockWith(back, "after"))) << kind.name;
        EXPECT_EQ(WriteRtf(back), rtf) << kind.name; // writing again changes nothing
    }
}

TEST(RtfRoundTrip, BulletedAndNumberedListsSurvive)
{
    for (auto style : {QTextListFormat::ListDisc, QTextListFormat::ListDecimal,
                       QTextListFormat::ListUpperAlpha}) {
        QTextDocument doc;
        QTextCursor c(&doc);
        c.insertText("intro");
        c.insertBlock();
        QTextListFormat lf;
        lf.setStyle(style);
        // Puts the current paragraph into a new list, and the plain insertBlock() after it carries
        // the list on.
        c.createList(lf);
        c.insertText("first");
        c.insertBlock();
        c.insertText("second");
        // A block format without a list reference takes the new paragraph out of the list.
        c.insertBlock(QTextBlockFormat());
        c.insertText("outro");
        // Makes sure that the source really holds one list over both items, since otherwise the
        // comparison after reading would prove nothing.
        ASSERT_EQ(doc.begin().next().next().textList(), doc.begin().next().textList());

        QTextDocument back;
        const QByteArray rtf = RoundTrip(doc, back);
        const QTextBlock first = BlockWith(back, "first");
        const QTextBlock second = BlockWith(back, "second");
        ASSERT_NE(first.textList(), nullptr) << rtf.data();
        EXPECT_EQ(first.textList(), second.textList());
        EXPECT_EQ(first.textList()->format().style(), style);
        EXPECT_EQ(BlockWith(back, "intro").textList(), nullptr);
        EXPECT_EQ(BlockWith(back, "outro").textList(), nullptr);
        // List markers are written for other programs to show, but they must not turn up as text.
        EXPECT_EQ(PlainText(rtf), "intro\r\nfirst\r\nsecond\r\noutro");
    }
}

// New fonts and colours are appended, so the header's own entries keep their numbers. The font
// becomes \f1. The colour becomes \cf3, because 0 is the automatic entry, 1 black and 2 white.
TEST(RtfWriter, FontsAndColoursExtendTheHeaderTables)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat f;
    f.setFontFamilies(QStringList{"Courier New"});
    f.setForeground(QColor(0, 128, 0));
    c.insertText("code", f);
    const QByteArray rtf = WriteRtf(doc);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0\\fswiss"
                               "\\fcharset0\\fprq2 Arial;}{\\f1\\fnil\\fcharset0 Courier New;}}"
                               "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;"
                               "\\red0\\green128\\blue0;}\\plain\\f0\\fs20 \\pard "))
        << rtf.data();
    EXPECT_TRUE(rtf.endsWith("\\f1\\cf3 code\\par }")) << rtf.data();
}

// Reading a table gives text and no table: a tab separates the cells and each row ends in a
// paragraph break. That is why the expected text ends in a break after the last row.
TEST(RtfWriter, TablesAreWrittenAsRtfRowsAndReadBackAsText)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("Title");
    QTextTable* t = c.insertTable(2, 2);
    t->cellAt(0, 0).firstCursorPosition().insertText("A1");
    t->cellAt(0, 1).firstCursorPosition().insertText("B1");
    t->cellAt(1, 0).firstCursorPosition().insertText("A2");
    t->cellAt(1, 1).firstCursorPosition().insertText("B2");
    const QByteArray rtf = WriteRtf(doc);
    EXPECT_TRUE(rtf.contains("\\trowd")) << rtf.data();
    EXPECT_TRUE(rtf.contains("A1\\cell B1\\cell \\row")) << rtf.data();
    EXPECT_EQ(PlainText(rtf), "Title\r\nA1\tB1\r\nA2\tB2\r\n");
}

// The tests use the expected bytes differently: behind the usual header, behind the tabbed one, or
// alone as the whole result of EscapedText.
struct PlainCase
{
    const char* name;
    QString text;
    QByteArray body; // what follows RtfHeader
};

TEST(PlainTextToRtf, ConvertsPlainTextToParagraphs)
{
    const PlainCase cases[] = {
        {"empty", "", "\\par }"},
        {"blanks only", " \r\n \r\n", "\\par }"},
        {"two lines", "one\r\ntwo", "one\\par two\\par }"},
        {"trailing breaks trimmed", "Grass\r\nBrush\r\n\r\n", "Grass\\par Brush\\par }"},
        {"empty line kept", "a\r\n\r\nb", "a\\par \\par b\\par }"},
        {"reserved characters", "C:\\dir {x}", "C:\\\\dir \\{x\\}\\par }"},
        {"lone CR and LF stay", "a\rb\nc", "a\rb\nc\\par }"},
        {"tab and trailing tab stay", "a\tb\t", "a\tb\t\\par }"},
        {"code page 1252", QString::fromUtf8("caf\u00e9 \u20ac\u2019"),
         "caf\\'e9 \\'80\\'92\\par }"},
        {"beyond code page 1252", QString::fromUtf8("\u03b1\u4e2d"), "\\u945 \\u20013 \\par }"},
        {"above 32767", QString(QChar(0xFFFD)), "\\u-3 \\par }"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainTextToRtf(c.text), RtfHeader() + c.body) << c.name;
    EXPECT_EQ(PlainTextToRtf(""), EmptyRtf());
}

TEST(PlainTextToRtf, TheTextReadsBackUnchanged)
{
    const QString texts[] = {
        "Grass\r\nBrush",
        QString::fromUtf8("Caf\u00e9 \u00b1 \u03b1\u03b2 \u20ac 100 \u4e2d\u6587 \\ {braces}"),
        "a\tb",
        QString::fromUtf8("\U0001F525 fire"),
    };
    for (const QString& t : texts)
        EXPECT_EQ(PlainText(PlainTextToRtf(t)), t) << t.toStdString();
    EXPECT_EQ(PlainText(EmptyRtf()), "");
}

TEST(EscapedText, EveryLineEndIsAParagraphAndNothingIsTrimmed)
{
    // Unlike PlainTextToRtf, this one turns a lone CR or LF into a paragraph too and keeps what
    // stands at the end. It writes no header and no closing mark, so the result can be placed
    // inside another document.
    const PlainCase cases[] = {
        {"empty", "", ""},
        {"line ends of every kind", "a\r\nb\nc\rd", "a\\par b\\par c\\par d"},
        {"blanks and a final break kept", "  Other \r\n", "  Other \\par "},
        {"reserved characters", "C:\\dir {x}", "C:\\\\dir \\{x\\}"},
        {"code page 1252 and beyond", QString::fromUtf8("caf\u00e9 \u03b1"), "caf\\'e9 \\u945 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapedText(c.text), c.body) << c.name;
    // Shows that the fragment turns into a complete document once a header and the closing mark
    // are put around it.
    const QString text = QString::fromUtf8("Hot\r\n{dry} \u00e9");
    EXPECT_EQ(PlainText(RtfHeader() + EscapedText(text) + "\\par }"), text);
}

// Hand-written in the manner of WordPad.
const QByteArray kWordPad =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f2\\fnil\\fcharset2 Symbol;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\f0\\fs20 Hello \\b bold\\b0  "
    "and \\cf1 red\\cf0 ,\\f1\\fs28  big\\f0\\fs20\\par\r\n"
    "{\\pntext\\f2\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'B7}}\\fi-720\\li720 "
    "item one\\par\r\n"
    "{\\pntext\\f2\\'B7\\tab}item two\\par\r\n"
    "\\pard\\qc caf\\'e9 \\u8364?\\par\r\n"
    "}\r\n";

// Hand-written in the manner of Word: style sheet, information, list tables, fields, a picture
// and a table.
const QByteArray kWord =
    "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff0\\deff0\\stshfdbch0\\deflang1033"
    "{\\fonttbl{\\f0\\fbidi \\froman\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}Times New "
    "Roman;}{\\f3\\fbidi \\froman\\fcharset2\\fprq2{\\*\\panose 05050102010706020507}Symbol;}}"
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}"
    "{\\stylesheet{\\ql \\li0\\ri0\\widctlpar\\f0\\fs24 \\snext0 Normal;}{\\*\\cs10 \\additive "
    "Default Paragraph Font;}}"
    "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}"
    "{\\levelnumbers;}\\f3\\fi-360\\li720}\\listid7}}"
    "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}"
    "{\\info{\\title Report}{\\author Someone}{\\creatim\\yr2004\\mo7\\dy4}}"
    "{\\*\\rsidtbl \\rsid123}{\\*\\generator Microsoft Word 11.0.5604;}"
    "\\paperw12240\\paperh15840\\margl1800\\margr1800 \\sectd \\pard\\plain \\ql\\f0\\fs24 "
    "See {\\field{\\*\\fldinst {HYPERLINK \"http://x\"}}{\\fldrslt {\\cf2\\ul the link}}}.\\par "
    "{\\*\\shppict{\\pict\\pngblip\\picw10\\pich10 89504e470d0a1a0a}}{\\nonshppict{\\pict "
    "\\wmetafile8 0100}}\\par "
    "{\\listtext\\pard\\plain\\f3\\fs24 \\'b7\\tab}\\ls1\\fi-360\\li720 listed\\par "
    "\\pard\\uc2 \\u945\\'3f\\'3f greek\\uc1 \\u946? \\line next line\\par "
    "\\trowd \\cellx4320\\cellx8640 \\pard\\intbl A1\\cell B1\\cell \\row "
    "\\trowd \\cellx4320\\cellx8640 \\pard\\intbl A2\\cell B2\\cell \\row "
    "\\pard after \\emdash\\~end\\par }";

TEST(RtfReader, ReadsRichTextAsWordPadWritesIt)
{
    QTextDocument doc;
    ReadRtf(kWordPad, doc);
    EXPECT_EQ(Paragraphs(doc), QStringList({"Hello bold and red, big", "item one", "item two",
                                            QString::fromUtf8("caf\u00e9 \u20ac")}));
    EXPECT_EQ(FormatAt(doc, "bold").fontWeight(), QFont::Bold);
    EXPECT_NE(FormatAt(doc, "and").fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(doc, "red").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(FormatAt(doc, "big").fontFamilies().toStringList().value(0), "Times New Roman");
    // \fs28 means 28 half points.
    EXPECT_EQ(FormatAt(doc, "big").fontPointSize(), 14.0);
    EXPECT_EQ(FormatAt(doc, "Hello").fontFamilies().toStringList().value(0), "Arial");
    const QTextBlock one = BlockWith(doc, "item one");
    ASSERT_NE(one.textList(), nullptr);
    EXPECT_EQ(one.textList(), BlockWith(doc, "item two").textList());
    // \li720 is 720 twips or half an inch, which is 48 pixels at 96 dots per inch.
    EXPECT_EQ(one.blockFormat().leftMargin(), 48);
    EXPECT_TRUE(BlockWith(doc, "caf").blockFormat().alignment() & Qt::AlignHCenter);
}

TEST(RtfReader, ReadsRichTextAsWordWritesIt)
{
    QTextDocument doc;
    ReadRtf(kWord, doc);
    const QString plain = PlainText(kWord);
    EXPECT_EQ(plain,
              QString::fromUtf8("See the link.\r\n\r\nlisted\r\n\u03b1 greek\u03b2 "
                                "\r\nnext line\r\nA1\tB1\r\nA2\tB2\r\nafter \u2014\u00a0end"));
    EXPECT_TRUE(FormatAt(doc, "link").fontUnderline());
    EXPECT_EQ(FormatAt(doc, "link").foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(FormatAt(doc, "See").fontFamilies().toStringList().value(0), "Times New Roman");
    ASSERT_NE(BlockWith(doc, "listed").textList(), nullptr);
    // The list type comes from the list table: the paragraph names it by \ls1, and level type 23
    // there stands for a bullet.
    EXPECT_EQ(BlockWith(doc, "listed").textList()->format().style(), QTextListFormat::ListDisc);
    // The \pard before this paragraph ends the list formatting.
    EXPECT_EQ(BlockWith(doc, "after").textList(), nullptr);
}

TEST(RtfReader, ReadsFragmentsAndDocumentsWithoutTheirClosingParagraphMark)
{
    // A fragment needs no \rtf1 at its head, and text behind the closing brace still counts, here
    // the two blanks.
    EXPECT_EQ(PlainText("{\\par\\par\\b Fire Name:}  "), "\r\n\r\nFire Name:  ");
    EXPECT_EQ(PlainText(H("typed}")), "typed");       // as the editor stored it
    EXPECT_EQ(PlainText(H("typed\\par }")), "typed"); // after the store rule
    // One closing paragraph mark belongs to the end of the document, so of the two marks only the
    // first gives a break.
    EXPECT_EQ(PlainText(H("a\\par \\par }")), "a\r\n");
    EXPECT_EQ(PlainText("plain words"), "plain words");
    EXPECT_EQ(PlainText(""), "");
    // Two stored documents one after the other both show.
    EXPECT_EQ(PlainText(PlainTextToRtf("first") + "\r\n" + PlainTextToRtf("second")),
              "first\r\nsecond");
}

// Raw bytes that form valid UTF-8 are read as such, and others by code page. A lone 0xE9 is
// therefore "é", while the pair C3 A9 also gives one "é" and not two characters. Escapes follow
// the character set of the current font if it names one, and otherwise the document's code page.
TEST(RtfReader, BytesAboveAsciiAreReadInTheirEncoding)
{
    // Raw code page bytes, as the older conversion copied them unchanged.
    EXPECT_EQ(PlainText(H("caf\xe9\\par }")), QString::fromUtf8("caf\u00e9"));
    // Escapes in the code page of the font's character set, or of the document.
    EXPECT_EQ(PlainText("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 "
                        "Arial Cyr;}}\\f1 \\'cf\\'f0\\'e8\\f0  \\'e9}"),
              QString::fromUtf8("\u041f\u0440\u0438 \u00e9"));
    EXPECT_EQ(PlainText("{\\rtf1\\ansi\\ansicpg1253 \\'e1\\'e2}"),
              QString::fromUtf8("\u03b1\u03b2"));
    // In this code page two bytes make up one character, so neighbouring escapes have to be
    // gathered before they are decoded.
    EXPECT_EQ(PlainText("{\\rtf1\\ansi\\ansicpg932 \\'93\\'fa}"), QString::fromUtf8("\u65e5"));
    // The same text carried through a UTF-8 text field.
    EXPECT_EQ(PlainText(H("caf\xc3\xa9 \xe2\x82\xac\\par }")),
              QString::fromUtf8("caf\u00e9 \u20ac"));
}

// The name labels a failure, since the input itself may be huge or unprintable.
struct NastyCase
{
    const char* name;
    QByteArray rtf;
};

TEST(RtfReader, HostileInputNeverCrashesHangsOrGrowsWithoutBound)
{
    // Nested far deeper than a reader with one recursive call for each group could be sure to
    // survive on its stack.
    const QByteArray deep = QByteArray(100000, '{') + "x" + QByteArray(100000, '}');
    const NastyCase cases[] = {
        {"open braces", "{{{{"},
        {"close braces", "}}}}abc"},
        {"deep nesting", deep},
        {"deep nesting unclosed", QByteArray(100000, '{') + "\\b x"},
        {"huge bin", "\\bin999999999"},
        {"huge bin in document", "{\\rtf1 \\bin999999999 abc}"},
        {"negative bin", "{\\rtf1 \\bin-5 abc}"},
        {"huge font size", "{\\rtf1 \\fs99999999999999 x}"},
        {"huge numbers everywhere",
         "{\\rtf1 \\f99999999999\\cf99999999999\\li-99999999999\\fi99999999999\\tx99999999999 x}"},
        {"truncated hex", "\\'a"},
        {"truncated hex alone", "\\'"},
        {"lone backslash", "\\"},
        {"truncated unicode", "\\u"},
        {"huge unicode", "\\u-99999999999 x\\u99999999999 y"},
        {"huge fallback count", "\\uc99999999\\u65 abc"},
        {"unfinished font table", "{\\rtf1{\\fonttbl{\\f0"},
        {"unfinished colour table", "{\\rtf1{\\colortbl;\\red255"},
        {"long control word", "\\" + QByteArray(100000, 'a') + " x"},
        {"long number", "\\fs" + QByteArray(100000, '9') + " x"},
        {"many tabs", "{\\rtf1 " + QByteArray("\\tx100").repeated(10000) + " x\\par}"},
        {"many fonts", "{\\rtf1{\\fonttbl" + QByteArray("{\\f1 A;}").repeated(10000) + "}x}"},
        {"many colours", "{\\rtf1{\\colortbl" + QByteArray("\\red1;").repeated(10000) + "}x}"},
        {"stars", QByteArray("{\\*").repeated(1000)},
        {"nul bytes", QByteArray("a\0b\0\\par\0", 9)},
        {"high bytes", QByteArray(1000, '\xff')},
        {"bin in skipped group", "{\\rtf1{\\pict\\bin4 {{{{}x}"},
    };
    for (const auto& c : cases) {
        QTextDocument doc;
        ReadRtf(c.rtf, doc);
        // Ties the size of the document to the size of the input, so no number in the text can
        // make it grow. The allowance of 2 covers short input, as even an empty document counts
        // one character for its final paragraph mark.
        EXPECT_LE(doc.characterCount(), c.rtf.size() + 2) << c.name;
        const QByteArray out = WriteRtf(doc);
        // The first 40 bytes end within the word that opens the font table, so they are the same
        // whatever fonts the input brought in.
        EXPECT_TRUE(out.startsWith(RtfHeader().left(40))) << c.name;
    }
    EXPECT_EQ(PlainText("}}}}abc"), "abc");
    // \bin4 makes the next four bytes raw data, so the four braces open no groups. The brace
    // behind them closes the picture, and the "x" is text again.
    EXPECT_EQ(PlainText("{\\rtf1{\\pict\\bin4 {{{{}x}"), "x");
    // A negative byte count skips nothing.
    EXPECT_EQ(PlainText("{\\rtf1 \\bin-5 abc}"), "abc");
    EXPECT_EQ(PlainText("\\'a"), "");
    // 150 levels are within the depth that is followed, so the text must be there.
    EXPECT_EQ(PlainText(QByteArray(150, '{') + "x" + QByteArray(150, '}')), "x");
}

// Text in groups nested deeper than the reader follows is passed over, and the reader says so:
// the document must not be written back in place of what it was read from. Deep groups in a
// destination whose content is skipped anyway lose nothing.
TEST(RtfReader, TextNestedTooDeeplyIsReportedAsNotReadWhole)
{
    struct Case
    {
        const char* name;
        QByteArray rtf;
        // The reason expected from ReadRtf for not having read the text whole.
        ReadCut cut;
    };
    const auto nested = [](int depth, const QByteArray& inner) {
        return QByteArray(depth, '{') + inner + QByteArray(depth, '}');
    };
    // The header's own group counts as the first level, so 199 more reach level 200, the deepest
    // that is followed, and 200 more go one too far. Formatting without text also counts as lost
    // down there. In a skipped destination nothing is lost, so nothing is reported. If both limits
    // are passed, the length is what gets reported.
    const Case cases[] = {
        {"text at the deepest depth followed", H("a") + nested(199, "b") + "c\\par }",
         ReadCut::None},
        {"text one group deeper", H("a") + nested(200, "b") + "c\\par }", ReadCut::Depth},
        {"formatting alone nested deeply", H("a") + nested(300, "\\b ") + "c\\par }",
         ReadCut::Depth},
        {"deep groups in a picture", H("a{\\pict ") + nested(300, "00ff") + "}c\\par }",
         ReadCut::None},
        {"deep groups in an unknown starred group",
         H("a{\\*\\unknown ") + nested(300, "x") + "}c\\par }", ReadCut::None},
        {"too long and too deep", H("a") + nested(300, "b") + QByteArray("\\par ").repeated(20),
         ReadCut::Length},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        // Starts with a value that most cases do not expect, so a reader that left it untouched
        // would be caught.
        ReadCut cut = ReadCut::Length;
        // The 20 paragraph marks of the last case go past the limit of 10 given here, while the
        // other cases stay within it.
        const bool whole = ReadRtf(c.rtf, doc, {1000, 10}, &cut);
        EXPECT_EQ(cut, c.cut);
        EXPECT_EQ(whole, c.cut == ReadCut::None);
        // What lies after the deep groups is still read.
        if (c.cut != ReadCut::Length) {
            EXPECT_TRUE(doc.toPlainText().endsWith(QLatin1Char('c')));
        }
    }
}

TEST(RtfReader, ManyParagraphsStayProportionalToTheInput)
{
    const QByteArray rtf = H("") + QByteArray("\\par ").repeated(20000) + "}";
    QTextDocument doc;
    ReadRtf(rtf, doc);
    // The count is exact: the last mark closes the last paragraph and adds none.
    EXPECT_EQ(doc.blockCount(), 20000);
}

// Laying out a word costs the square of its length: the limits of a body end the reading where a
// word passes their longest, as they end it past their characters and paragraphs.
TEST(RtfReader, AWordLongerThanTheLimitsTakeEndsTheReadingThere)
{
    const int longest = BodyLimits.longestRun;
    QTextDocument doc;
    EXPECT_FALSE(
        ReadRtf(H("Before ") + QByteArray(500000, 'N') + " after\\par }", doc, BodyLimits));
    // The word is cut after exactly the longest permitted run. Reading stops there, so " after" is
    // missing as well.
    EXPECT_EQ(doc.toPlainText(), "Before " + QString(longest, QChar('N')));
    // Blanks, tabs, hyphens and paragraphs end a word, so the longest ones that fit read whole.
    const QByteArray word(longest, 'w');
    // Five words, each exactly as long as permitted, are divided by a blank, a tab, a hyphen and a
    // paragraph mark. Had one of these not ended the run, the limit would be passed and the
    // reading cut.
    const QByteArray words = word + " " + word + "\\tab " + word + "-" + word + "\\par " + word;
    EXPECT_TRUE(ReadRtf(RtfHeader() + words + "\\par }", doc, BodyLimits));
    // Five words, the four separators between them and the document's own final mark.
    EXPECT_EQ(doc.characterCount(), 5 * longest + 5);
    // Without limits a long word reads whole.
    EXPECT_TRUE(ReadRtf(H("") + QByteArray(500000, 'N') + "\\par }", doc));
    EXPECT_EQ(doc.characterCount(), 500001);
}

TEST(JoinRtf, StoredBodiesBecomeOneDocument)
{
    QTextDocument styled;
    QTextCursor c(&styled);
    QTextCharFormat f;
    f.setFontFamilies(QStringList{"Courier New"});
    f.setForeground(QColor(0, 0, 200));
    c.insertText("second", f);
    const QByteArray joined =
        JoinRtf({PlainTextToRtf("first"), WriteRtf(styled), PlainTextToRtf("third\r\nfourth")});
    // The bodies share one header with merged tables. Simply putting the bytes together would
    // repeat it for each body.
    EXPECT_EQ(joined.count("\\rtf1"), 1);
    EXPECT_EQ(joined.count("\\fonttbl"), 1);
    EXPECT_EQ(joined.count("\\colortbl"), 1);
    EXPECT_TRUE(joined.contains("Courier New"));
    QTextDocument doc;
    ReadRtf(joined, doc);
    EXPECT_EQ(Paragraphs(doc), QStringList({"first", "second", "third", "fourth"}));
    // Font and colour numbers differ from one body to the next, so they must be renumbered for the
    // joined tables. The right colour and font name here show that they still point to the right
    // entries.
    EXPECT_EQ(FormatAt(doc, "second").foreground().color(), QColor(0, 0, 200));
    EXPECT_EQ(FormatAt(doc, "second").fontFamilies().toStringList().value(0), "Courier New");
    // The format of the second body must not run on into the third.
    EXPECT_NE(FormatAt(doc, "third").fontFamilies().toStringList().value(0), "Courier New");

    QTextDocument listed;
    QTextCursor lc(&listed);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    lc.setBlockFormat(centred);
    lc.createList(QTextListFormat::ListDisc);
    lc.insertText("x");
    lc.insertBlock();
    lc.insertText("y");
    QTextDocument both;
    // The same list goes in twice behind plain text, to show that paragraph formats start and end
    // at the borders between the bodies.
    ReadRtf(JoinRtf({PlainTextToRtf("a"), WriteRtf(listed), WriteRtf(listed)}), both);
    EXPECT_EQ(Paragraphs(both), QStringList({"a", "x", "y", "x", "y"}));
    EXPECT_EQ(both.begin().textList(), nullptr);
    // Starts behind the plain first paragraph. The other four all have to be centred list items.
    for (QTextBlock b = both.begin().next(); b.isValid(); b = b.next()) {
        EXPECT_NE(b.textList(), nullptr) << b.text().toStdString();
        EXPECT_TRUE(b.blockFormat().alignment() & Qt::AlignHCenter) << b.text().toStdString();
    }

    // Joining nothing still gives a valid empty document and not an empty string.
    EXPECT_EQ(JoinRtf({}), EmptyRtf());
    EXPECT_EQ(JoinRtf({EmptyRtf()}), EmptyRtf());
    // The border between two bodies is one ordinary paragraph break, so the bytes match those of
    // the same text converted in one go.
    EXPECT_EQ(JoinRtf({PlainTextToRtf("a"), PlainTextToRtf("b")}), PlainTextToRtf("a\r\nb"));
}

TEST(InsertRtf, AFragmentGoesIntoTheTextAtItsPosition)
{
    const QByteArray target = PlainTextToRtf("Fire Name here");
    // "Fire Name " is ten characters long, so the fragment goes in right before "here". It has no
    // header of its own, and its bold must end with its group.
    const QByteArray inserted = InsertRtf(target, 10, "{\\b Big }");
    EXPECT_EQ(inserted.count("\\rtf1"), 1);
    QTextDocument doc;
    ReadRtf(inserted, doc);
    EXPECT_EQ(doc.toPlainText(), "Fire Name Big here");
    EXPECT_EQ(FormatAt(doc, "Big").fontWeight(), QFont::Bold);
    EXPECT_NE(FormatAt(doc, "here").fontWeight(), QFont::Bold);

    // A negative position means the end of the text, and one past the end is brought back to it.
    EXPECT_EQ(PlainText(InsertRtf(target, -1, PlainTextToRtf(" end"))), "Fire Name here end");
    EXPECT_EQ(PlainText(InsertRtf(target, 9999, PlainTextToRtf("!"))), "Fire Name here!");
    // The blank after "b" is already trimmed by PlainTextToRtf, so "b" meets "Fire" directly. The
    // last inserted paragraph runs on into the existing text without a break between them.
    EXPECT_EQ(PlainText(InsertRtf(target, 0, PlainTextToRtf("a\r\nb "))), "a\r\nbFire Name here");
}

// Inputs that once broke the reader stay in the source tree and are replayed here.
TEST(RtfReader, ReplaysEveryInputThatOnceBrokeTheReader)
{
    // Counts the files replayed. With a wrong path the listings would be empty and the loops would
    // pass without testing anything, which the last check prevents.
    int count = 0;
    for (const char* folder : {"/fuzz/regressions/rtf", "/fuzz/corpus/rtf"}) {
        const QDir dir(QStringLiteral(TOVALA_SOURCE_DIR) + QLatin1String(folder));
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            const QByteArray rtf = file.readAll();
            QTextDocument doc;
            ReadRtf(rtf, doc);
            QTextDocument again;
            // Compares the text after writing and reading again and not the bytes, since damaged
            // input need not come back in the form it had.
            ReadRtf(WriteRtf(doc), again);
            EXPECT_EQ(again.toPlainText(), doc.toPlainText()) << name.toStdString();
            ++count;
        }
    }
    EXPECT_GT(count, 0);
}

TEST(PlainTextToTabbedRtf, CarriesAnOldPlainBodyWhole)
{
    // Every kind of line end starts a new paragraph and nothing is trimmed, in contrast to
    // PlainTextToRtf. The text "end \r\n" thus gives "end " and an empty paragraph behind it, each
    // with its own mark.
    const PlainCase cases[] = {
        {"empty: one empty paragraph", "", "\\par }"},
        {"lines of every ending", "one\r\ntwo\nthree\rfour",
         "one\\par two\\par three\\par four\\par }"},
        {"trailing blanks and breaks kept", "end \r\n", "end \\par \\par }"},
        {"reserved characters", "C:\\dir {x}", "C:\\\\dir \\{x\\}\\par }"},
        {"code page 1252", QString::fromUtf8("caf\u00e9"), "caf\\'e9\\par }"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainTextToTabbedRtf(c.text), RtfHeaderTabbed() + c.body) << c.name;
    EXPECT_EQ(RtfHeaderTabbed().size(), 166);
    // The default tab setting in this header is formatting and leaves no trace in the text that is
    // read back.
    EXPECT_EQ(PlainText(PlainTextToTabbedRtf("Grass\r\nBrush {x}")), "Grass\r\nBrush {x}");
}

} // namespace
