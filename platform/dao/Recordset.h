#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Schema.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

namespace dao {

// A DAO-style recordset: a current record in an ordered set of rows. Table-type recordsets
// are ordered by their current index (Index/SetIndex) and support Seek; recordsets from a
// SELECT keep the order of the query. Text keys, filters and field names compare without
// regard to letter case, as Jet's do.
//
// Position rules follow DAO: after AddNew+Update the current record is the one it was before
// AddNew; after Edit+Update it stays on the edited record; after Delete there is no current
// record until a Move. Reading a field with no current record throws err::NoCurrentRecord.
//
// Values read: int for Byte, Integer, Long and Counter, and for Boolean (-1 or 0); float for
// Single; double for Double and for Currency (four decimal places); QDateTime for Date;
// QString for Text and Memo; an invalid QVariant for null. Values written are checked against
// the field (err::Overflow, err::FieldTooSmall, err::TypeMismatch) when SetField is called.
// After AddNew a Counter field already holds the key the row will get.
//
// A table-type recordset sees every change that goes through its Database, also those of
// other recordsets and of Execute. A recordset from a SELECT keeps the rows it selected (rows
// it adds show at its end, rows it deletes leave it) and reads their current values; one
// that reads more than one table, or groups or computes, is a read-only snapshot, as is one
// opened as a snapshot (RecordsetType::Snapshot), which reads the values as they stood then.
class Recordset
{
public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Table-type only: the name of the current index ("PrimaryKey", or another index of the
    // table). Setting it reorders the rows and leaves the position on the first record.
    QString Index() const;
    void SetIndex(const QString& name);

    // Keyed seek on the current index: op is "=", ">=", ">", "<=" or "<"; keys are the first
    // one or more key fields. Sets NoMatch; on no match the position is undefined (as DAO).
    void Seek(const QString& op, const QVariantList& keys);
    void Seek(const QString& op, const QVariant& key) { Seek(op, QVariantList{key}); }
    bool NoMatch() const;

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool IsBOF() const;
    bool IsEOF() const; // EOF itself is a C macro
    int RecordCount() const;
    // The position of the current record from 0, -1 when there is none. Setting it makes the
    // record at that position current; a position outside 0 to RecordCount - 1 is
    // err::InvalidArgument.
    int AbsolutePosition() const;
    void SetAbsolutePosition(int position);

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    // Whether an AddNew or Edit is pending.
    bool EditMode() const;

    // Field access by name, case-insensitive; a null field is an invalid QVariant.
    QVariant Field(const QString& name) const;
    void SetField(const QString& name, const QVariant& value);
    bool IsNull(const QString& name) const { return Field(name).isNull(); }
    QStringList FieldNames() const;

    // A field of the current record as a snapshot holds it, for readers of numbers that need no
    // QVariant: Null, the int of a Byte, Integer, Long or Counter field, the float of a Single
    // one, or the double of a Double or Currency one (as Field gives them). Any other value,
    // and every field of a recordset that is no snapshot, is Other: read it with Field. A
    // snapshot checks the name and the current record as Field does.
    struct HeldValue
    {
        enum class Kind : quint8 { Other, Null, Int, Float, Double };
        Kind kind = Kind::Other;
        union {
            qint32 i = 0;
            float f;
            double d;
        };
    };
    HeldValue Held(const QString& name) const;
    // A snapshot's values of the field in every row, in order, as Held gives them; empty for a
    // recordset that is no snapshot. Moves nothing.
    std::vector<HeldValue> HeldColumn(const QString& name) const;

    // Table-type and dynaset: the change mark of the recordset's table (Database.h), for a cache
    // of what was read from it.
    ChangeMark TableChangeMark() const;

    void Close();

private:
    friend class Database;
    Recordset();
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace dao
