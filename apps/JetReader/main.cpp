#include "platform/dao/JetDatabase.h"

// The reader of outside Jet databases: the programs run it on every Jet file they read, so
// that a file that crashes or hangs mdbtools ends this process and never theirs.
int main(int argc, char** argv)
{
    return dao::JetDatabase::RunReader(argc, argv);
}
