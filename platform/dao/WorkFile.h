#pragma once

#include <QString>

namespace dao {

// A hidden file beside a target that a long write fills before the finished file takes the
// target's place: ".<target's name>.<12 hex digits>.<kind>" ("copy" for the copy of a closed
// database, "converting" for the conversion of an older file), with the journal SQLite keeps
// beside it while it is written. The process that writes it holds it from its creation until
// the write ends; one that nobody holds was left by a write that was killed.
class WorkFile
{
public:
    // Picks a name of the kind that is not in use beside the target; nothing is created yet.
    WorkFile(const QString& target, const QString& kind);
    // Lets go of the file; whoever wrote it removes it, or has renamed it into place.
    ~WorkFile();
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;

    const QString& Path() const { return m_path; }
    // Creates the file empty and holds it; false when that fails.
    bool Create();
    // Holds the file that has been made at Path by other means; false when there is none.
    bool Hold();

private:
    QString m_path;
    int m_fd = -1;
};

// Removes the work files of the target that no running write holds, of every kind, with their
// journals and the work files they had of their own (the copy of the template into a
// conversion's file). Any other file, whatever its name, is left alone; so is a work file that
// another write holds. Never throws: what cannot be removed stays.
void RemoveStaleWorkFiles(const QString& target);

} // namespace dao
