/*
 * Fills a small mounted disk to check that a failed write reports the full disk and leaves the
 * earlier file intact.
 */
#include "platform/text/WholeFile.h"
#include "tests/support/SmallDisk.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A file that can't be opened also gives empty bytes, so the comparisons below use non-empty
// contents.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(WholeFile, AFileIsWrittenWholeOrNotAtAllAndAFullDiskIsSaidToBeFull)
{
    SmallDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    const QString path = disk.Path(QStringLiteral("Report.rtf"));
    EXPECT_EQ(text::WriteWholeFile(path, "{\\rtf1 first}"), QString());
    EXPECT_EQ(Bytes(path), QByteArray("{\\rtf1 first}"));

    disk.Fill();
    EXPECT_EQ(text::WriteWholeFile(path, QByteArray(64 * 1024, 'r')),
              QStringLiteral("The disk is full."));
    // The file there is kept as it was, and nothing else is left beside it.
    EXPECT_EQ(Bytes(path), QByteArray("{\\rtf1 first}"));
    // A leftover temporary file would appear in this list.
    EXPECT_EQ(disk.Files(), QStringList{QStringLiteral("Report.rtf")});
}

} // namespace
