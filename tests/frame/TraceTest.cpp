/*
 * Checks the u91Trace writers by letting them write real log files and reading the text back line
 * by line. The lines are compared as patterns, because the clock time, date and screen size differ
 * from run to run. Two files are involved: Tovala.LOG starts over at each program start, while
 * ERROR.LOG keeps growing across starts. The program folder set in ProgramFolder decides where a
 * line goes, and the later tests change that folder between two calls.
 */
#include "DatafileFixture.h"

#include "frame/ProgramFolder.h"
#include "frame/u91Trace.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>

using namespace framefixture;

namespace {

// Checks only the shape of a clock time, not its range: 99:99:99 would match as well.
const QString Time = QStringLiteral("\\d\\d:\\d\\d:\\d\\d");

// Each line must match its pattern (anchored); "" stands for an empty line.
void ExpectLines(const QStringList& lines, const QStringList& patterns)
{
    // A fatal failure leaves only this helper, not the calling test, but it keeps the loop from
    // reading past the shorter list.
    ASSERT_EQ(lines.size(), patterns.size()) << lines.join(QStringLiteral("|")).toStdString();
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpression re(QRegularExpression::anchoredPattern(patterns[i]));
        EXPECT_TRUE(re.match(lines[i]).hasMatch())
            << "line " << i << ": \"" << lines[i].toStdString() << "\" against "
            << patterns[i].toStdString();
    }
}

class TraceTest : public FrameTest
{
};

TEST_F(TraceTest, ProgramStartEmptiesTheLogAndWritesTheSevenLineStartBlock)
{
    // The leftover line must vanish: if the start block were appended to it, the log would have
    // eight lines and fail the count.
    QFile old(PathOf(QStringLiteral("Tovala.LOG")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("left over from the last run\r\n");
    old.close();

    u91Trace::TraceProgramStart(QStringLiteral("Tovala 04.4"));

    // The folder is escaped because a path may hold characters with a meaning in a pattern, such
    // as the dot or the backslash. The two empty strings are the blank lines that open and close
    // the block.
    ExpectLines(TraceLog(),
                {QString(), QStringLiteral("\\* \\* \\* \\* \\* Program Start \\* \\* \\* \\* \\*"),
                 QStringLiteral("\\d\\d/\\d\\d/\\d{4}"),
                 QStringLiteral("App\\.Path = ") + QRegularExpression::escape(Folder()),
                 QStringLiteral("Screen: \\d+ x \\d+"),
                 Time + QStringLiteral(" Start Tovala 04\\.4"), QString()});
}

TEST_F(TraceTest, EachWriterAppendsItsLines)
{
    struct Case
    {
        const char* name;
        // The writers share one signature, so a single loop can run them all.
        std::function<void(const QString&)> writer;
        QString text;
        // Patterns, not plain text, so a literal dot or star in them must be escaped.
        QStringList lines;
    };
    // The number of blanks after the time is part of the format: three before a plain line or a
    // form message, two before a warning, one before start, finished and program end text. A line
    // break inside the text starts a new log line without a time, so "one\r\ntwo" gives a timed
    // "one" and a bare "two".
    const std::vector<Case> cases = {
        {"line",
         u91Trace::TraceLine,
         QStringLiteral("u11Datafile.QueryOpenDatafile"),
         {Time + QStringLiteral("   u11Datafile\\.QueryOpenDatafile")}},
        {"empty line text", u91Trace::TraceLine, QString(), {Time + QStringLiteral("   ")}},
        {"form load",
         u91Trace::TraceFormLoad,
         QStringLiteral("frm01Start"),
         {Time + QStringLiteral("   Load frm01Start")}},
        {"form unload",
         u91Trace::TraceFormUnload,
         QStringLiteral("frm22General"),
         {Time + QStringLiteral("   Unloaded frm22General")}},
        {"start",
         u91Trace::TraceStart,
         QStringLiteral("Convert4to41"),
         {QString(), Time + QStringLiteral(" Start Convert4to41")}},
        {"finished",
         u91Trace::TraceFinished,
         QStringLiteral("Convert4to41"),
         {Time + QStringLiteral(" Finished Convert4to41"), QString()}},
        {"warning",
         u91Trace::TraceWarning,
         QStringLiteral("no folder"),
         {QString(), Time + QStringLiteral("  Warning! no folder"), QString()}},
        {"program end",
         u91Trace::TraceProgramEnd,
         QStringLiteral("Tovala"),
         {QString(), Time + QStringLiteral(" Tovala"),
          QStringLiteral("\\* \\* \\* \\* \\* Program End \\* \\* \\* \\* \\*"), QString()}},
        {"text with a line break",
         u91Trace::TraceLine,
         QStringLiteral("one\r\ntwo"),
         {Time + QStringLiteral("   one"), QStringLiteral("two")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the writer under test a log that already has content; mid(1) below drops this line
        // again.
        u91Trace::TraceLine(QStringLiteral("before"));
        c.writer(c.text);
        QStringList lines = TraceLog();
        ASSERT_FALSE(lines.isEmpty());
        // The earlier lines stay: the writers append.
        EXPECT_TRUE(lines.first().endsWith(QStringLiteral("   before")));
        ExpectLines(lines.mid(1), c.lines);
        // Each case needs a fresh log, or the lines of the case before would be counted with its
        // own.
        QFile::remove(PathOf(QStringLiteral("Tovala.LOG")));
    }
    // None of these writers touches the error log, not even the one for warnings.
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("ERROR.LOG"))));
}

TEST_F(TraceTest, ErrorGoesToBothLogsAndOnlyTheErrorLogCarriesTheDate)
{
    u91Trace::TraceProgramStart(QStringLiteral("Tovala 04.4"));
    ASSERT_FALSE(QFile::exists(PathOf(QStringLiteral("ERROR.LOG"))));

    u91Trace::TraceError(QStringLiteral("Error during startup 53"));

    const QStringList trace = TraceLog();
    // Seven lines of the start block and four of the error block, which has no date line here.
    ASSERT_EQ(trace.size(), 7 + 4);
    ExpectLines(trace.mid(7), {QString(), QStringLiteral("\\* \\* \\* ERROR \\* \\* \\*"),
                               Time + QStringLiteral("   Error during startup 53"), QString()});
    ExpectLines(ErrorLog(), {QString(), QStringLiteral("\\* \\* \\* ERROR \\* \\* \\*"),
                             QStringLiteral("\\d\\d/\\d\\d/\\d{4}"),
                             Time + QStringLiteral("   Error during startup 53"), QString()});

    // The error log only grows: a new program start leaves it alone.
    u91Trace::TraceProgramStart(QStringLiteral("Tovala 04.4"));
    u91Trace::TraceError(QStringLiteral("second"));
    // An error block in this log has five lines, so two errors make ten. The trace log was emptied
    // by the second start and is back at 7 + 4.
    EXPECT_EQ(ErrorLog().size(), 10);
    EXPECT_EQ(TraceLog().size(), 7 + 4);
}

TEST_F(TraceTest, ALineLandsInTheLogThePathNamesAfterTheOldLogWasMovedOrTheFolderChanged)
{
    const QString log = PathOf(QStringLiteral("Tovala.LOG"));
    u91Trace::TraceLine(QStringLiteral("first"));
    // A writer that held on to the file it first opened would put "second" into Moved.LOG, and the
    // fresh log would keep a single line.
    ASSERT_TRUE(QFile::rename(log, PathOf(QStringLiteral("Moved.LOG"))));
    QFile fresh(log);
    ASSERT_TRUE(fresh.open(QIODevice::WriteOnly));
    fresh.write("begun anew\r\n");
    fresh.close();
    u91Trace::TraceLine(QStringLiteral("second"));
    ExpectLines(TraceLog(), {QStringLiteral("begun anew"), Time + QStringLiteral("   second")});

    // The folder has to exist before the switch, since the writers do not create a missing one, as
    // the next test shows.
    QDir(Folder()).mkpath(QStringLiteral("other"));
    ProgramFolder::SetPath(PathOf(QStringLiteral("other")));
    u91Trace::TraceLine(QStringLiteral("third"));
    EXPECT_EQ(TraceLog().size(), 2) << "the line went to the other folder's log";
    // PathOf still counts from the fixture's first folder, so the subfolder must be named here.
    QFile other(PathOf(QStringLiteral("other/Tovala.LOG")));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    // The file is opened without the text flag, so the bytes show the real line end, CR and LF.
    EXPECT_TRUE(other.readAll().endsWith("   third\r\n"));
}

TEST_F(TraceTest, AnUnwritableProgramFolderDoesNotStopTheProgram)
{
    // The parent folders are missing too, so no log can be opened. The three calls pass by
    // returning normally; an exception from one of them would fail the test.
    ProgramFolder::SetPath(PathOf(QStringLiteral("no/such/folder")));
    u91Trace::TraceProgramStart(QStringLiteral("Tovala 04.4"));
    u91Trace::TraceLine(QStringLiteral("x"));
    u91Trace::TraceError(QStringLiteral("y"));
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("no/such/folder/Tovala.LOG"))));
}

} // namespace
