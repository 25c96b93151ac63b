/*
 * Generates two data files from code in one run, returning 2 for a wrong argument count and 1 when
 * a writer throws.
 */
#include "platform/dao/ErrorText.h"
#include "frame/PrepSchema.h"
#include "prep/UnitNames.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <exception>

// Writes the prep-file template and the unit names file to the two paths given.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: makepreptemplates <path of FCD.new> <path of fcdname.dat>\n");
        return 2;
    }
    try {
        PrepSchema::WriteFcdTemplate(args.at(1));
        // Runs second, so if it fails the template has already been written.
        UnitNames::WriteUnitNames(args.at(2));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "makepreptemplates: %s\n", qPrintable(dao::ErrorText(e)));
        return 1;
    }
    return 0;
}
