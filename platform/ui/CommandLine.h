#pragma once

#include <QStringList>

namespace ui {

// A program's command line, taken before Qt sees it. The programs read their whole command
// line as the path of a data file, so nothing on it may also be taken for one of Qt's own
// options (a file named "-reverse" or "-style=..."): QApplication is given the program's name
// alone, and Qt's settings come only from the environment (QT_QPA_PLATFORM, QT_STYLE_OVERRIDE).
class CommandLine
{
public:
    CommandLine(int argc, char** argv);

    // The arguments as given, the program itself first.
    const QStringList& Arguments() const { return m_arguments; }
    // The argument count for QApplication, which keeps a reference to it.
    int& QtArgumentCount() { return m_qtArgumentCount; }

private:
    QStringList m_arguments;
    int m_qtArgumentCount = 1;
};

} // namespace ui
