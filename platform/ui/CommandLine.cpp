/*
 * Decodes the arguments from the local encoding; m_qtArgumentCount is at most one.
 */
#include "platform/ui/CommandLine.h"

namespace ui {

CommandLine::CommandLine(int argc, char** argv)
{
    for (int i = 0; i < argc; ++i)
        m_arguments << QString::fromLocal8Bit(argv[i]);
    m_qtArgumentCount = argc > 0 ? 1 : 0;
}

} // namespace ui
