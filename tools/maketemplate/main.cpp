/*
 * Hands the path to TemplateSchema and turns the outcome into an exit code: 0 when the write
 * returned, 1 when it threw a std::exception, 2 when the call was wrong.
 */
#include "frame/TemplateSchema.h"
#include "platform/dao/ErrorText.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <exception>

// Writes the data-file template to the path given as the only argument.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The program's own name is counted too.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: maketemplate <path of TVL.new>\n");
        return 2;
    }
    try {
        TemplateSchema::WriteTemplate(args.at(1));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "maketemplate: %s\n", qPrintable(dao::ErrorText(e)));
        return 1;
    }
    return 0;
}
