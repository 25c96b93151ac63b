#pragma once

#include <QString>
#include <stdexcept>

namespace dao {

// The numbers callers test for, as the Jet engine numbers them.
namespace err {
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int FileInUse = 3045;     // "Could not use ...; file already in use."
constexpr int NotADatabase = 3343;  // unrecognized database format
constexpr int ItemNotFound = 3265;  // no field, index or table of that name
constexpr int FieldTooSmall = 3163; // text longer than the field's size
constexpr int NoUpdateOrAddNew = 3020;
constexpr int IndexNotSet = 3251; // operation not supported for this type of object
constexpr int TableExists = 3010;
constexpr int TableNotFound = 3078;
constexpr int SyntaxError = 3075;
constexpr int NullNotAllowed = 3314;
constexpr int ReadOnly = 3027;
constexpr int General = 3000;
constexpr int FileExists = 3204;        // Create on a path that exists
constexpr int NotInTransaction = 3034;  // Commit or Rollback without BeginTrans
constexpr int IndexNullKey = 3058;      // a field of the primary index left empty
constexpr int FieldInIndex = 3280;      // a field that an index uses cannot be deleted
constexpr int FieldExists = 3191;       // a table cannot hold two fields of one name
constexpr int IndexExists = 3284;       // an index of that name, or a second primary index
constexpr int InvalidName = 3125;       // not a valid name for a table, field or index
constexpr int RecordDeleted = 3167;     // the current record was deleted by another handle
constexpr int InvalidOperation = 3219;  // e.g. a write on a read-only recordset
constexpr int FieldNotUpdatable = 3164; // a Counter field of a stored row
constexpr int ObjectClosed = 3420;      // the recordset or its database is closed
constexpr int NoCurrentIndex = 3019;    // Seek before SetIndex
constexpr int InvalidArgument = 3001;   // e.g. a position outside the recordset
constexpr int NotAFile = 3044;          // the path names a folder, not a file
constexpr int Damaged = 3049;           // the file's pages fail SQLite's integrity check
constexpr int FolderReadOnly = 3051;    // the file's folder cannot be written, so no change can be
constexpr int PathTooLong = 3055;       // the path is longer than the system accepts
constexpr int DiskFull = 3026;          // no room left on the disk for the change or the copy
constexpr int FileReplaced = 3400;      // another program put a new file where the open one was
} // namespace err

// Every failure of the data layer: a number a caller can trap on and a message for the user.
class DaoError : public std::runtime_error
{
public:
    DaoError(int number, const QString& message)
        : std::runtime_error(message.toStdString()), m_number(number), m_message(message)
    {
    }
    int Number() const { return m_number; }
    QString Description() const { return m_message; }

private:
    int m_number;
    QString m_message;
};

} // namespace dao
