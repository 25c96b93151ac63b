#include "platform/rtf/Rtf.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

// Feeds arbitrary bytes to the RTF reader, writes what it read and reads that again: nothing may
// crash, hang or grow without bound, and the written text must read back as the same text.

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument doc;
    rtf::ReadRtf(input, doc);
    const QByteArray written = rtf::WriteRtf(doc);
    QTextDocument again;
    rtf::ReadRtf(written, again);
    if (again.toPlainText() != doc.toPlainText())
        std::abort();
    if (size < 512) {
        (void)rtf::PlainText(input);
        (void)rtf::JoinRtf({input, written});
        (void)rtf::InsertRtf(written, int(size % 7), input);
    }
    return 0;
}
