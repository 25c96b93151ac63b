#include "platform/dao/Recordset.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/DatabaseImpl.h"
#include "platform/dao/FieldValue.h"
#include "platform/dao/SelectText.h"
#include "platform/dao/SqlStatement.h"
#include "platform/text/SameText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <new>
#include <sqlite3.h>

namespace dao {

namespace {

bool IsNumber(const QVariant& v)
{
    return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double;
}

// Orders stored values as SQLite does (null, numbers, text), text without regard to case.
int CompareValues(const QVariant& a, const QVariant& b)
{
    // Whole numbers, which most keys are, at once.
    if (a.typeId() == QMetaType::LongLong && b.typeId() == QMetaType::LongLong && !a.isNull() &&
        !b.isNull()) {
        const qint64 x = a.value<qint64>(), y = b.value<qint64>();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const bool an = !a.isValid() || a.isNull();
    const bool bn = !b.isValid() || b.isNull();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    if (IsNumber(a) && IsNumber(b)) {
        if (a.typeId() == QMetaType::LongLong && b.typeId() == QMetaType::LongLong) {
            const qint64 x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (IsNumber(a) != IsNumber(b))
        return IsNumber(a) ? -1 : 1;
    const int c = QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareKeys(const QVariantList& a, const QVariantList& b, int n)
{
    static const QVariant none;
    for (int i = 0; i < n; ++i) {
        const int c = CompareValues(i < a.size() ? a[i] : none, i < b.size() ? b[i] : none);
        if (c != 0)
            return c;
    }
    return 0;
}

} // namespace

RowList::RowList(std::vector<TableRow> rows) : m_size(rows.size())
{
    for (size_t at = 0; at < rows.size(); at += ChunkRows) {
        const size_t end = std::min(rows.size(), at + ChunkRows);
        m_chunks.emplace_back(std::make_move_iterator(rows.begin() + qsizetype(at)),
                              std::make_move_iterator(rows.begin() + qsizetype(end)));
        m_starts.push_back(at);
    }
}

void RowList::Renumber(size_t fromChunk)
{
    for (size_t c = fromChunk; c < m_chunks.size(); ++c)
        m_starts[c] = c == 0 ? 0 : m_starts[c - 1] + m_chunks[c - 1].size();
}

void RowList::insert(size_t at, TableRow row)
{
    if (m_chunks.empty()) {
        m_chunks.emplace_back();
        m_starts.push_back(0);
    }
    // A row at the end goes into the last chunk.
    const auto [chunk, offset] =
        at >= m_size ? std::pair{m_chunks.size() - 1, m_chunks.back().size()} : Locate(at);
    std::vector<TableRow>& rows = m_chunks[chunk];
    rows.insert(rows.begin() + qsizetype(offset), std::move(row));
    ++m_size;
    if (rows.size() >= 2 * ChunkRows) {
        std::vector<TableRow> upper(std::make_move_iterator(rows.begin() + ChunkRows),
                                    std::make_move_iterator(rows.end()));
        rows.resize(ChunkRows);
        m_chunks.insert(m_chunks.begin() + qsizetype(chunk) + 1, std::move(upper));
        m_starts.insert(m_starts.begin() + qsizetype(chunk) + 1, 0);
    }
    Renumber(chunk + 1);
}

void RowList::erase(size_t at)
{
    const auto [chunk, offset] = Locate(at);
    std::vector<TableRow>& rows = m_chunks[chunk];
    rows.erase(rows.begin() + qsizetype(offset));
    --m_size;
    if (rows.empty()) {
        m_chunks.erase(m_chunks.begin() + qsizetype(chunk));
        m_starts.erase(m_starts.begin() + qsizetype(chunk));
    }
    Renumber(chunk);
}

void RowList::resize(size_t n)
{
    *this = RowList(std::vector<TableRow>(n));
}

size_t RowList::Find(qint64 rowid, size_t near) const
{
    if (near < m_size && (*this)[near].rowid == rowid)
        return near;
    size_t at = 0;
    for (const std::vector<TableRow>& chunk : m_chunks)
        for (const TableRow& row : chunk) {
            if (row.rowid == rowid)
                return at;
            ++at;
        }
    return m_size;
}

// The values of a snapshot, one after another, in blocks that stay where they are: the store
// grows without moving what it holds.
class CellStore
{
public:
    CellStore() = default;
    CellStore(const CellStore&) = delete;
    CellStore& operator=(const CellStore&) = delete;
    ~CellStore() { Clear(); }

    // Appends the value make() gives, made in its place.
    template <typename Make> void AppendWith(Make&& make)
    {
        if (m_size % Block == 0)
            m_blocks.push_back(std::make_unique_for_overwrite<Slot[]>(Block));
        new (&m_blocks.back()[m_size % Block]) QVariant(make());
        ++m_size;
    }
    const QVariant& operator[](size_t i) const
    {
        return *std::launder(reinterpret_cast<const QVariant*>(&m_blocks[i / Block][i % Block]));
    }
    void Clear()
    {
        for (size_t i = 0; i < m_size; ++i)
            std::launder(reinterpret_cast<QVariant*>(&m_blocks[i / Block][i % Block]))->~QVariant();
        m_blocks.clear();
        m_size = 0;
    }

private:
    static constexpr size_t Block = 1024;
    struct Slot
    {
        alignas(QVariant) unsigned char bytes[sizeof(QVariant)];
    };
    std::vector<std::unique_ptr<Slot[]>> m_blocks;
    size_t m_size = 0;
};

struct Recordset::Impl : RecordsetLink
{
    enum class Kind { Table, Dynaset, Snapshot };
    enum class Pending { None, Adding, Editing };
    using Row = TableRow;

    Database::Impl* db = nullptr;
    Kind kind = Kind::Table;
    QString table;    // stored name; empty for a snapshot
    QString tableKey; // its lower-case name
    quint64* versionSlot = nullptr;
    std::vector<FieldDef> fields;
    QStringList columnNames;   // Dynaset and Snapshot: the names the select gave its columns
    std::vector<int> columnOf; // Dynaset: the table field each column reads (-1: none)
    QStringList columnOrigins; // Dynaset: the name of that field
    QString indexName;
    std::vector<int> keyFields;
    QString listKey; // ListKey() of the key fields
    // The ordered rows. A table-type recordset shares the list its database keeps for the table
    // and index until it changes the list itself, when it takes a copy of its own (ownRows).
    std::shared_ptr<const RowList> rowList = std::make_shared<RowList>();
    std::shared_ptr<RowList> ownRows;
    // Table: the rows are not read yet (see RecordsetLink::ReadIfUnread); the current record is
    // the first row, of those not added through this recordset since it was opened.
    bool unread = false;
    std::vector<qint64> addedUnread;
    qint64 seenOutside = 0;   // the outside version (Database::Impl::OutsideVersion) of the list
    qint64 pos = 0;           // -1: BOF; rows.size(): EOF
    bool currentGone = false; // current record deleted; pos is where the next one stands
    Row goneRow;
    bool noMatch = false;
    quint64 seen = 0;
    quint64 seenSchema = 0;
    // Dynaset: the table's version when the rows' values were read with them; 0 when they must
    // be read afresh (the file is shared, so others may change them).
    quint64 valuesVersion = 0;
    Pending pending = Pending::None;
    QVariantList buffer;
    std::vector<bool> touched;
    qint64 editRowid = 0;
    mutable qint64 cacheRowid = -1;
    mutable quint64 cacheVersion = 0;
    mutable QVariantList cache;
    // What adding a row needs of the fields as they stand, worked out once for them rather than
    // for every row: the buffer an AddNew starts from (each default in its stored form, Null
    // elsewhere), the counter fields, and the fields an Update checks for Null.
    struct FieldState
    {
        bool ready = false;
        QVariantList fresh;
        std::vector<int> counters;
        std::vector<int> required;
        std::vector<int> primary; // the fields of the primary key, in the index's order
    };
    FieldState fieldState;
    QByteArray written; // the fields the pending row writes, one byte a field
    // The table's version, and the outside one, when AddNew took the counters' next keys.
    quint64 countersVersion = 0;
    qint64 countersOutside = 0;
    // Snapshot: the values of every row, row after row, one per column: held as they are when
    // Field gives them as Null, an int or a float, else as Field gives them in cells (the
    // held value's i tells which).
    std::vector<Recordset::HeldValue> held;
    CellStore cells;
    size_t heldColumns = 0;
    qint64 heldRows = 0; // a snapshot's rows never change: it takes no AddNew and no Delete
    bool closed = false;

    ~Impl() override
    {
        if (db) {
            ForgetUnread();
            db->recordsets.erase(this);
        }
    }
    void Detach() override
    {
        if (db)
            ForgetUnread();
        db = nullptr;
        closed = true;
        rowList = std::make_shared<RowList>();
        ownRows.reset();
        held.clear();
        cells.Clear();
    }

    void SetTable(const QString& storedName)
    {
        table = storedName;
        tableKey = FoldName(storedName);
        versionSlot = db->VersionSlot(tableKey);
        listKey = tableKey;
    }
    // The table's version: it moves with every change of its rows through the database.
    quint64 Version() const { return db->epoch + *versionSlot; }
    void SetKeyFields(std::vector<int> keys)
    {
        keyFields = std::move(keys);
        listKey = ListKey();
    }

    const RowList& Rows() const { return *rowList; }
    // Whether the database keeps the list in the current order as the table stands.
    bool KeptFresh() const
    {
        return db->KeptRows(listKey, Version(), db->OutsideVersion()) != nullptr;
    }
    void ForgetUnread()
    {
        if (!unread)
            return;
        unread = false;
        addedUnread.clear();
        --db->unreadRecordsets;
    }
    void ReadIfUnread(const QString& key) override
    {
        if (unread && !closed && db && (key.isEmpty() || key == tableKey))
            ReadNow();
    }
    // Reads the rows of a recordset opened without reading them, the current record the first
    // of those it did not add itself.
    void ReadNow()
    {
        const std::vector<qint64> added = std::move(addedUnread);
        ForgetUnread();
        Load();
        pos = 0;
        const RowList& rows = Rows();
        while (pos < qint64(rows.size()) &&
               std::find(added.begin(), added.end(), rows[size_t(pos)].rowid) != added.end())
            ++pos;
    }

    // The list to change in place: the recordset's own, copied first when another recordset
    // may read it. The database's kept entry does not count: the change makes it stale anyway.
    RowList& MutableRows()
    {
        // A list that only the database keeps besides this recordset is nobody else's: it is
        // taken over rather than copied.
        if (!ownRows && db && rowList.use_count() == 2 && db->ForgetRows(listKey, rowList.get()))
            ownRows = std::const_pointer_cast<RowList>(rowList);
        if (ownRows && db && ownRows.use_count() == 3)
            db->ForgetRows(listKey, ownRows.get());
        if (!ownRows || ownRows.use_count() > 2) { // rowList and ownRows are this recordset's
            ownRows = std::make_shared<RowList>(*rowList);
            rowList = ownRows;
        }
        return *ownRows;
    }
    // The key under which the database keeps this table's rows in the current index's order.
    QString ListKey() const
    {
        QString key = tableKey;
        for (int k : keyFields)
            key += QLatin1Char('\n') + FoldName(fields[k].name);
        return key;
    }
    // After a change of its own to a list that was up to date, the list is again the table as
    // it stands: hand it to the database for the recordsets opened next.
    void Publish() { db->KeepRows(listKey, seen, Version(), seenOutside, rowList); }

    // The checks on every call stay small; what they throw is made out of their way.
    [[noreturn, gnu::cold, gnu::noinline]] static void ThrowClosed()
    {
        throw DaoError(err::ObjectClosed, "Object invalid or no longer set.");
    }
    [[noreturn, gnu::cold, gnu::noinline]] static void ThrowNoCurrent()
    {
        throw DaoError(err::NoCurrentRecord, "No current record.");
    }
    void CheckUsable() const
    {
        if (closed || !db || !db->db) [[unlikely]]
            ThrowClosed();
    }
    void CheckUpdatable() const
    {
        CheckUsable();
        if (kind == Kind::Snapshot)
            throw DaoError(err::InvalidOperation, "This recordset is not updatable.");
        if (db->mode == OpenMode::ReadOnly)
            throw DaoError(err::ReadOnly, "The database is open read-only.");
    }

    // Names are mostly given as they are stored: the exact ones are looked for first.
    int FieldIndex(const QString& name) const
    {
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].name == name)
                return int(i);
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }
    // The names looked up last, with the field each named. A name is looked for first in the
    // slot of its text's address, which holds the entry found last for that address (callers
    // mostly pass the same literals row after row), then among all kept names; an entry is the
    // name's only when SameText says so, wherever it was found.
    static constexpr int KeptNames = 12;
    mutable std::array<std::pair<QString, int>, KeptNames> keptNames;
    mutable int nextKeptName = 0;
    static constexpr int Slots = 16;
    mutable std::array<int, Slots> lastKept{};
    void ForgetNames() const
    {
        keptNames = {};
        nextKeptName = 0;
        lastKept = {};
    }
    static int SlotOf(const QString& name)
    {
        return int((reinterpret_cast<quintptr>(name.constData()) >> 4) % Slots);
    }
    bool IsKept(int k, const QString& name) const
    {
        const QString& kept = keptNames[size_t(k)].first;
        return !kept.isNull() && SameText(kept, name);
    }
    int FieldIndexOrThrow(const QString& name) const
    {
        const int last = lastKept[size_t(SlotOf(name))];
        if (IsKept(last, name)) [[likely]]
            return keptNames[size_t(last)].second;
        return FieldIndexKeeping(name);
    }
    [[gnu::noinline]] int FieldIndexKeeping(const QString& name) const
    {
        int& last = lastKept[size_t(SlotOf(name))];
        // The same characters first, which another name's slot may hold, then the same text.
        for (int k = 0; k < KeptNames; ++k) {
            const QString& kept = keptNames[size_t(k)].first;
            if (!kept.isNull() && SameCharacters(kept, name)) {
                last = k;
                return keptNames[size_t(k)].second;
            }
        }
        for (int k = 0; k < KeptNames; ++k)
            if (IsKept(k, name)) {
                last = k;
                return keptNames[size_t(k)].second;
            }
        const int i = LookUpField(name);
        keptNames[size_t(nextKeptName)] = {name, i};
        last = nextKeptName;
        nextKeptName = (nextKeptName + 1) % KeptNames;
        return i;
    }
    int LookUpField(const QString& name) const
    {
        int i = -1;
        if (kind == Kind::Snapshot) {
            // A snapshot's own column.
            for (int c = 0; c < columnNames.size(); ++c)
                if (columnNames[c].compare(name, Qt::CaseInsensitive) == 0)
                    return c;
            throw DaoError(err::ItemNotFound, "Item not found in this collection: '" + name + "'.");
        }
        if (kind == Kind::Dynaset) {
            for (int c = 0; c < columnNames.size() && i < 0; ++c)
                if (columnNames[c] == name)
                    i = columnOf[c];
            for (int c = 0; c < columnNames.size() && i < 0; ++c)
                if (columnNames[c].compare(name, Qt::CaseInsensitive) == 0)
                    i = columnOf[c];
        }
        if (i < 0)
            i = FieldIndex(name);
        if (i < 0)
            throw DaoError(err::ItemNotFound, "Item not found in this collection: '" + name + "'.");
        return i;
    }

    bool Less(const Row& a, const Row& b) const
    {
        const int c = CompareKeys(a.keys, b.keys, int(keyFields.size()));
        return c != 0 ? c < 0 : a.rowid < b.rowid;
    }

    // Whether the list holds whole rows, so that the fields of the current record need no read
    // of their own: on a file open exclusively, where the table's version tells every change.
    bool WholeRows() const { return kind == Kind::Table && db->mode == OpenMode::Exclusive; }

    // The columns of a list entry: the rowid, then the whole row or else the key fields.
    TableTexts& Texts() const { return db->Texts(tableKey, table, fields); }
    QString KeySelect() const
    {
        if (WholeRows())
            return "_rowid_, " + Texts().fieldList;
        QString cols = "_rowid_";
        for (int k : keyFields)
            cols += ", " + QuoteName(fields[k].name);
        return cols;
    }
    // The order the rows are read in: the current index's, ties by rowid as Less orders them.
    // Only text is compared without regard to case: SQLite walks the index of other keys rather
    // than sorting the table (a number field that holds text anyway is sorted after the read).
    QString KeyOrder() const
    {
        QString order = " ORDER BY ";
        for (int k : keyFields)
            order += QuoteName(fields[k].name) +
                     (fieldValue::IsText(fields[k].type) ? " COLLATE NOCASE, " : ", ");
        return order + "_rowid_";
    }
    // The list entry of the statement's row, which selects KeySelect().
    Row RowOf(const SqlStatement& st) const
    {
        Row r;
        r.rowid = st.ColumnInt(0);
        if (WholeRows()) {
            r.values.reserve(qsizetype(fields.size()));
            for (int i = 0; i < int(fields.size()); ++i)
                r.values << st.Column(i + 1);
            r.keys.reserve(qsizetype(keyFields.size()));
            for (int k : keyFields)
                r.keys << r.values[k];
        } else {
            for (size_t k = 0; k < keyFields.size(); ++k)
                r.keys << st.Column(int(k) + 1);
        }
        return r;
    }

    // The ordered list of rows of a table-type recordset: the database's list when the table
    // has not changed since it was read, else read (and kept for the next ones) now.
    void Load()
    {
        const QString& key = listKey;
        const qint64 outside = db->OutsideVersion();
        seen = Version();
        seenOutside = outside;
        ownRows.reset();
        if (auto kept = db->KeptRows(key, seen, outside)) {
            rowList = std::move(kept);
            return;
        }
        std::vector<Row> rows;
        // Whole rows in table order, as opening the table read them, hold the keys already.
        const auto all =
            WholeRows() && !keyFields.empty() ? db->KeptRows(tableKey, seen, outside) : nullptr;
        if (all) {
            rows.reserve(all->size());
            for (size_t i = 0; i < all->size(); ++i) {
                const Row& a = (*all)[i];
                Row r;
                r.rowid = a.rowid;
                r.values = a.values;
                for (int k : keyFields)
                    r.keys << r.values[k];
                rows.push_back(std::move(r));
            }
        } else {
            SqlStatement st(db->db, "SELECT " + KeySelect() + " FROM " + Texts().name + KeyOrder(),
                            db->Statements());
            while (st.Step())
                rows.push_back(RowOf(st));
        }
        // SQLite gives the rows in the index's order as a rule, which one pass confirms; the
        // order stays this layer's own (texts compared without regard to case beyond ASCII).
        const auto less = [this](const Row& a, const Row& b) { return Less(a, b); };
        if (!keyFields.empty() && !std::is_sorted(rows.begin(), rows.end(), less))
            std::sort(rows.begin(), rows.end(), less);
        ownRows = std::make_shared<RowList>(std::move(rows));
        rowList = ownRows;
        db->KeepRows(key, seen, Version(), seenOutside, rowList);
    }

    Row ReadKeys(qint64 rowid) const
    {
        Row r;
        r.rowid = rowid;
        SqlStatement st(db->db,
                        WholeRows() ? Texts().entryByRowid
                                    : "SELECT " + KeySelect() + " FROM " + Texts().name +
                                          " WHERE _rowid_ = ?1",
                        db->Statements());
        st.BindAll({rowid});
        if (st.Step())
            r = RowOf(st);
        return r;
    }

    qint64 LowerBound(const Row& r) const
    {
        return qint64(Rows().PartitionPoint([&](const Row& a) { return Less(a, r); }));
    }

    // A field added or deleted, or an index rebuilt, while the recordset is open: take the new
    // definition, keeping a pending edit's values by field name.
    void RefreshSchema()
    {
        if (kind == Kind::Snapshot || seenSchema == db->schema)
            return;
        const TableMeta& meta = db->Meta(table);
        seenSchema = db->schema;
        if (pending != Pending::None) {
            QVariantList newBuffer;
            std::vector<bool> newTouched;
            for (const FieldDef& f : meta.fields) {
                const int old = FieldIndex(f.name);
                newBuffer << (old >= 0 ? buffer[old] : QVariant());
                newTouched.push_back(old >= 0 && touched[old]);
            }
            buffer = newBuffer;
            touched = newTouched;
        }
        fields = meta.fields;
        ForgetNames();
        fieldState = FieldState();
        for (int c = 0; c < columnOrigins.size(); ++c)
            columnOf[c] = meta.FieldIndex(columnOrigins[c]);
        std::vector<int> keys;
        const int ix = indexName.isEmpty() ? -1 : meta.IndexIndex(indexName);
        if (ix >= 0)
            for (const QString& f : meta.indexes[ix].fields)
                keys.push_back(FieldIndex(f));
        if (ix < 0)
            indexName.clear();
        if (keys != keyFields) {
            SetKeyFields(std::move(keys));
            seen = 0; // the order changed: read the list again
        }
        cacheRowid = -1;
    }

    // A table-type recordset sees every change of its table, whoever made it: when the table
    // changed since the list was read, read it again and find the current record in it.
    void EnsureFresh()
    {
        CheckUsable();
        RefreshSchema();
        if (unread) {
            if (pending != Pending::Adding)
                ReadNow();
            return;
        }
        if (kind != Kind::Table || seen == Version())
            return;
        const qint64 n = qint64(Rows().size());
        const bool bof = pos < 0, eof = pos >= n && !currentGone;
        Row current;
        if (currentGone)
            current = goneRow;
        else if (!bof && !eof)
            current = Rows()[pos];
        Load();
        if (bof) {
            pos = -1;
        } else if (eof) {
            pos = qint64(Rows().size());
        } else {
            const RowList& rows = Rows();
            const size_t at = rows.Find(current.rowid, size_t(std::max<qint64>(0, pos)));
            if (at < rows.size() && !currentGone) {
                pos = qint64(at);
            } else {
                goneRow = current;
                currentGone = true;
                pos = LowerBound(current);
            }
        }
    }

    bool HasCurrent() const { return !currentGone && pos >= 0 && pos < qint64(Rows().size()); }

    void CheckCurrent() const
    {
        if (!HasCurrent()) [[unlikely]]
            ThrowNoCurrent();
    }

    // Snapshot: the field of the current record as held, checked as Field checks it.
    const Recordset::HeldValue& HeldCell(const QString& name) const
    {
        CheckUsable();
        const int i = FieldIndexOrThrow(name);
        if (currentGone || pos < 0 || pos >= heldRows) [[unlikely]]
            ThrowNoCurrent();
        return held[size_t(pos) * heldColumns + size_t(i)];
    }

    // The stored values of the current record (Table and Dynaset): those read with the list
    // while the table has not changed since, else read once per change.
    const QVariantList& CurrentValues() const
    {
        const Row& row = Rows()[pos];
        const qint64 rowid = row.rowid;
        const quint64 version = Version();
        if (row.values.size() == qsizetype(fields.size()) &&
            (kind == Kind::Dynaset ? valuesVersion == version : WholeRows() && seen == version))
            return row.values;
        if (cacheRowid == rowid && cacheVersion == version)
            return cache;
        SqlStatement st(db->db, Texts().rowByRowid, db->Statements());
        st.BindAll({rowid});
        if (!st.Step())
            throw DaoError(err::RecordDeleted, "Record is deleted.");
        cache.clear();
        for (int i = 0; i < int(fields.size()); ++i)
            cache << st.Column(i);
        cacheRowid = rowid;
        cacheVersion = version;
        return cache;
    }

    void DropPending()
    {
        if (pending == Pending::None)
            return; // nothing to drop: the buffer is empty outside an AddNew or Edit
        pending = Pending::None;
        buffer.clear();
        touched.clear();
    }

    static bool IsNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

    // The field state for the fields as they stand (RefreshSchema forgets it).
    const FieldState& StateOfFields()
    {
        if (fieldState.ready)
            return fieldState;
        FieldState state;
        state.fresh.reserve(qsizetype(fields.size()));
        for (size_t i = 0; i < fields.size(); ++i) {
            const FieldDef& f = fields[i];
            if (f.type == FieldType::Counter)
                state.counters.push_back(int(i));
            if (f.type != FieldType::Counter && !IsNullValue(f.defaultValue))
                state.fresh << fieldValue::ToStorage(f, f.defaultValue);
            else
                state.fresh << QVariant();
            if (f.required)
                state.required.push_back(int(i));
        }
        for (const IndexDef& ix : db->Meta(table).indexes) {
            if (!ix.primary)
                continue;
            for (const QString& name : ix.fields)
                if (const int i = FieldIndex(name); i >= 0)
                    state.primary.push_back(i);
        }
        state.ready = true;
        fieldState = std::move(state);
        return fieldState;
    }

    void CheckPrimaryAndRequired()
    {
        const FieldState& state = StateOfFields();
        for (int i : state.required)
            if (IsNullValue(std::as_const(buffer)[i]))
                throw DaoError(err::NullNotAllowed, "The field '" + fields[size_t(i)].name +
                                                        "' cannot contain a Null value.");
        for (int i : state.primary)
            if (IsNullValue(std::as_const(buffer)[i]))
                throw DaoError(err::IndexNullKey,
                               "Index or primary key cannot contain a Null value.");
    }

    // The INSERT of the fields `written` marks, made once for the table.
    const QString& InsertText()
    {
        TableTexts& texts = Texts();
        QString& sql = texts.inserts[written];
        if (sql.isEmpty()) {
            QStringList cols, marks;
            for (size_t i = 0; i < fields.size(); ++i)
                if (written[qsizetype(i)] == '1') {
                    cols << QuoteName(fields[i].name);
                    marks << "?" + QString::number(marks.size() + 1);
                }
            sql = cols.isEmpty() ? "INSERT INTO " + texts.name + " DEFAULT VALUES"
                                 : "INSERT INTO " + texts.name + " (" + cols.join(", ") +
                                       ") VALUES (" + marks.join(", ") + ")";
        }
        return sql;
    }
};

Recordset::Recordset() : d(std::make_unique<Impl>()) {}

Recordset::~Recordset() = default;

std::unique_ptr<Recordset> Database::OpenTable(const QString& table)
{
    d->CheckOpen();
    const TableMeta& meta = d->Meta(table);
    std::unique_ptr<Recordset> rs(new Recordset);
    Recordset::Impl& r = *rs->d;
    r.db = d.get();
    r.kind = Recordset::Impl::Kind::Table;
    r.SetTable(meta.name);
    r.fields = meta.fields;
    r.seenSchema = d->schema;
    r.pos = 0;
    d->recordsets.insert(&r);
    // The rows are read when they are first needed, in the order of the index that is nearly
    // always set first; the database's list of them as they stand is taken at once.
    if (r.KeptFresh()) {
        r.Load();
    } else {
        r.unread = true;
        ++d->unreadRecordsets;
    }
    return rs;
}

namespace {

// More than the programs' own distinct selects; past it the shapes are learnt again.
constexpr int MaxKeptShapes = 256;

// What the text of a select says of its shape: whether it opens with SELECT and reads one
// table without grouping, and where its SELECT word ends. It depends on the text alone, so it
// is worked out once per text (a file opened again asks for the same texts).
struct SelectText
{
    bool plain = false;
    qsizetype selectEnd = 0;
};

SelectText ReadSelectText(const QString& sql)
{
    thread_local QHash<QString, SelectText> known;
    const auto it = known.constFind(sql);
    if (it != known.cend())
        return *it;
    SelectText text;
    const qsizetype selectEnd = SelectWordEnd(sql);
    text.plain = selectEnd >= 0 && !HasAggregateShape(sql);
    text.selectEnd = std::max<qsizetype>(selectEnd, 0);
    if (known.size() >= MaxKeptShapes)
        known.clear();
    known.insert(sql, text);
    return text;
}

} // namespace

// A select of one table's own columns is updatable: SQLite tells where each result column comes
// from.
SelectShape Database::Impl::ShapeOfSelect(const QString& sql)
{
    Impl& d = *this;
    if (d.shapesSchema != d.schema) {
        d.shapes.clear();
        d.shapesSchema = d.schema;
    }
    const auto kept = d.shapes.constFind(sql);
    if (kept != d.shapes.cend())
        return *kept;
    SelectShape shape;
    QString origin;
    {
        SqlStatement probe(d.db, sql, d.Statements());
        if (!probe.ReadOnly())
            throw DaoError(err::InvalidOperation, "OpenRecordset takes a SELECT statement.");
        const SelectText text = ReadSelectText(sql);
        shape.updatable = probe.ColumnCount() > 0 && text.plain;
        for (int c = 0; c < probe.ColumnCount() && shape.updatable; ++c) {
            const QString t = probe.ColumnTableName(c);
            if (t.isEmpty() || (!origin.isEmpty() && t.compare(origin, Qt::CaseInsensitive) != 0))
                shape.updatable = false;
            origin = t;
        }
        if (shape.updatable && (origin.startsWith("_dao_") || origin.startsWith("sqlite_")))
            shape.updatable = false;
        for (int c = 0; c < probe.ColumnCount(); ++c) {
            shape.columnNames << probe.ColumnName(c);
            if (shape.updatable) {
                shape.columnOrigins << probe.ColumnOriginName(c);
                continue;
            }
            const QString decl = probe.ColumnDeclType(c);
            FieldDef f = fieldValue::FieldFromDeclaration(probe.ColumnName(c), decl);
            if (decl.isEmpty())
                f.size = -1; // an expression: its value is kept as SQLite computed it
            shape.snapshotFields.push_back(f);
        }
        shape.sql = sql;
    }
    if (shape.updatable) {
        // The rows' rowids and whole values come in the same pass as the select's own columns:
        // a select of every field in the table's order (SELECT *) reads them as they are, any
        // other has them read ahead of its own.
        const TableMeta& meta = d.Meta(origin);
        shape.table = meta.name;
        bool fieldsInOrder = shape.columnOrigins.size() == qsizetype(meta.fields.size());
        for (qsizetype c = 0; c < shape.columnOrigins.size(); ++c) {
            shape.columnOf.push_back(meta.FieldIndex(shape.columnOrigins[c]));
            fieldsInOrder = fieldsInOrder && shape.columnOf.back() == int(c);
        }
        QString leading = QStringLiteral(" _rowid_ AS _dao_rowid,");
        shape.leading = 1;
        if (!fieldsInOrder) {
            for (const FieldDef& f : meta.fields)
                leading += ' ' + QuoteName(f.name) + ',';
            shape.leading = 1 + int(meta.fields.size());
        }
        shape.sql.insert(ReadSelectText(sql).selectEnd, leading);
    }
    if (d.shapes.size() >= MaxKeptShapes)
        d.shapes.clear();
    d.shapes.insert(sql, shape);
    return shape;
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& sql, const QVariantList& params)
{
    return OpenRecordset(sql, params, RecordsetType::Dynaset);
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& sql, const QVariantList& params,
                                                   RecordsetType type)
{
    d->CheckOpen();
    std::unique_ptr<Recordset> rs(new Recordset);
    Recordset::Impl& r = *rs->d;
    r.db = d.get();
    const SelectShape shape = d->ShapeOfSelect(sql);
    r.columnNames = shape.columnNames;
    if (shape.updatable && type == RecordsetType::Dynaset) {
        const TableMeta& meta = d->Meta(shape.table);
        r.kind = Recordset::Impl::Kind::Dynaset;
        r.SetTable(meta.name);
        r.fields = meta.fields;
        r.seenSchema = d->schema;
        r.columnOf = shape.columnOf;
        r.columnOrigins = shape.columnOrigins;
        // On a file held exclusively the table's version tells every change, so the values read
        // now serve until it moves; on a shared one each record is read when it is current.
        const bool keepValues = d->mode == OpenMode::Exclusive;
        const int n = int(r.fields.size());
        SqlStatement st(d->db, shape.sql, d->Statements());
        st.BindAll(params);
        RowList& rows = r.MutableRows();
        while (st.Step()) {
            Recordset::Impl::Row row;
            row.rowid = st.ColumnInt(0);
            if (keepValues) {
                row.values.reserve(n);
                for (int i = 0; i < n; ++i)
                    row.values << st.Column(1 + i);
            }
            rows.push_back(std::move(row));
        }
        r.valuesVersion = keepValues ? r.Version() : 0;
    } else {
        r.kind = Recordset::Impl::Kind::Snapshot;
        if (shape.updatable) {
            // A view of one table's own columns: each reads as its field does in a dynaset.
            const TableMeta& meta = d->Meta(shape.table);
            for (int field : shape.columnOf) {
                FieldDef expression;
                expression.size = -1;
                r.fields.push_back(field >= 0 ? meta.fields[size_t(field)] : expression);
            }
        } else {
            r.fields = shape.snapshotFields;
        }
        // The select as given: a snapshot needs no rowids.
        SqlStatement st(d->db, sql, d->Statements());
        st.BindAll(params);
        const int columns = std::min(int(r.fields.size()), st.ColumnCount());
        r.fields.resize(size_t(columns));
        // The values as Field gives them, converted once here instead of at every read; the
        // numbers and Nulls of the fields are held as they are, without a QVariant.
        using Held = Recordset::HeldValue;
        int count = 0;
        size_t others = 0;
        const auto other = [&](QVariant value) {
            Held cell;
            cell.i = qint32(others++);
            r.held.push_back(cell);
            r.cells.AppendWith([&] { return std::move(value); });
        };
        while (st.Step()) {
            for (int c = 0; c < columns; ++c) {
                const FieldDef& f = r.fields[size_t(c)];
                if (f.size != -1) {
                    Held cell;
                    sqlite3_value* value = st.ColumnValue(c);
                    switch (sqlite3_value_type(value)) {
                    case SQLITE_NULL:
                        cell.kind = Held::Kind::Null;
                        break;
                    case SQLITE_INTEGER:
                        if (f.type == FieldType::Long || f.type == FieldType::Integer ||
                            f.type == FieldType::Byte || f.type == FieldType::Counter) {
                            cell.kind = Held::Kind::Int;
                            cell.i = fieldValue::NearestWhole(f.type, sqlite3_value_int64(value));
                        }
                        break;
                    case SQLITE_FLOAT:
                        if (f.type == FieldType::Single) {
                            cell.kind = Held::Kind::Float;
                            cell.f = fieldValue::NearestSingle(sqlite3_value_double(value));
                        } else if (f.type == FieldType::Double || f.type == FieldType::Currency) {
                            // Currency as fieldValue::FromStoredReal gives it: four decimals.
                            const double stored = sqlite3_value_double(value);
                            cell.kind = Held::Kind::Double;
                            cell.d = f.type == FieldType::Currency
                                         ? fieldValue::NearestCurrency(stored)
                                         : fieldValue::NearestDouble(stored);
                        }
                        break;
                    default:
                        break;
                    }
                    if (cell.kind != Held::Kind::Other)
                        r.held.push_back(cell);
                    else
                        other(st.FieldColumn(c, f));
                    continue;
                }
                // An expression: as SQLite computed it, a whole number that fits as an int.
                QVariant v = st.Column(c);
                if (v.typeId() == QMetaType::LongLong && v.toLongLong() >= INT32_MIN &&
                    v.toLongLong() <= INT32_MAX)
                    v = QVariant(int(v.toLongLong()));
                other(std::move(v));
            }
            ++count;
        }
        r.MutableRows().resize(size_t(count));
        r.heldColumns = size_t(columns);
        r.heldRows = count;
    }
    r.pos = 0;
    d->recordsets.insert(&r);
    return rs;
}

QString Recordset::Index() const
{
    return d->indexName;
}

void Recordset::SetIndex(const QString& name)
{
    d->CheckUsable();
    if (d->kind != Impl::Kind::Table)
        throw DaoError(err::IndexNotSet, "Operation is not supported for this type of object.");
    const TableMeta& meta = d->db->Meta(d->table);
    const int i = meta.IndexIndex(name);
    if (i < 0)
        throw DaoError(err::ItemNotFound, "'" + name + "' isn't an index in this table.");
    std::vector<int> keys;
    for (const QString& f : meta.indexes[i].fields) {
        const int fi = d->FieldIndex(f);
        if (fi < 0)
            throw DaoError(err::ItemNotFound, "Item not found in this collection: '" + f + "'.");
        keys.push_back(fi);
    }
    d->DropPending();
    d->indexName = meta.indexes[i].name;
    d->SetKeyFields(std::move(keys));
    d->pos = 0;
    d->currentGone = false;
    // Rows not read yet are read in the new order when they are needed, unless the database
    // keeps them in that order already.
    if (d->unread) {
        d->addedUnread.clear();
        if (!d->KeptFresh())
            return;
        d->ForgetUnread();
    }
    d->Load();
}

void Recordset::Seek(const QString& op, const QVariantList& keys)
{
    d->CheckUsable();
    if (d->kind != Impl::Kind::Table)
        throw DaoError(err::IndexNotSet, "Operation is not supported for this type of object.");
    if (d->keyFields.empty())
        throw DaoError(err::NoCurrentIndex, "Operation invalid without a current index.");
    if (keys.isEmpty() || keys.size() > int(d->keyFields.size()))
        throw DaoError(err::General, "Seek takes one to " + QString::number(d->keyFields.size()) +
                                         " key values.");
    const QStringView o = QStringView(op).trimmed();
    if (o != u"=" && o != u">=" && o != u">" && o != u"<=" && o != u"<")
        throw DaoError(err::SyntaxError, "Invalid comparison '" + op + "' for Seek.");
    d->EnsureFresh();
    d->DropPending();
    Impl::Row probe;
    probe.keys.reserve(keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        const FieldDef& f = d->fields[d->keyFields[i]];
        if (fieldValue::IsText(f.type))
            probe.keys << (keys[i].isNull() ? QVariant() : QVariant(keys[i].toString()));
        else
            probe.keys << fieldValue::ToStorage(f, keys[i]);
    }
    const int n = int(keys.size());
    const auto& rows = d->Rows();
    // Over the given key prefix: the first row not below (for "=", ">=" and "<"), or the
    // first row above (for ">" and "<="); one binary search either way, unless the row is next
    // to the current one.
    const qint64 size = qint64(rows.size());
    const size_t near = size_t(std::max<qint64>(0, d->pos));
    qint64 found = -1;
    if (o == u"=" || o == u">=" || o == u"<") {
        const qint64 lower = qint64(rows.PartitionPointNear(
            [&](const Impl::Row& a) { return CompareKeys(a.keys, probe.keys, n) < 0; }, near));
        if (o == u"=")
            found = lower < size && CompareKeys(rows[lower].keys, probe.keys, n) == 0 ? lower : -1;
        else if (o == u">=")
            found = lower < size ? lower : -1;
        else
            found = lower - 1;
    } else {
        const qint64 upper = qint64(rows.PartitionPointNear(
            [&](const Impl::Row& a) { return CompareKeys(probe.keys, a.keys, n) >= 0; }, near));
        found = o == u">" ? (upper < size ? upper : -1) : upper - 1;
    }
    d->currentGone = false;
    if (found >= 0 && found < size) {
        d->pos = found;
        d->noMatch = false;
    } else {
        d->pos = size;
        d->noMatch = true;
    }
}

bool Recordset::NoMatch() const
{
    return d->noMatch;
}

void Recordset::MoveFirst()
{
    d->EnsureFresh();
    d->DropPending();
    d->currentGone = false;
    d->pos = 0;
}

void Recordset::MoveLast()
{
    d->EnsureFresh();
    d->DropPending();
    d->currentGone = false;
    d->pos = d->Rows().empty() ? 0 : qint64(d->Rows().size()) - 1;
}

void Recordset::MoveNext()
{
    d->EnsureFresh();
    d->DropPending();
    if (d->currentGone) {
        d->currentGone = false;
        return;
    }
    if (IsEOF())
        throw DaoError(err::NoCurrentRecord, "No current record.");
    ++d->pos;
}

void Recordset::MovePrevious()
{
    d->EnsureFresh();
    d->DropPending();
    if (d->currentGone) {
        d->currentGone = false;
        --d->pos;
        return;
    }
    if (IsBOF())
        throw DaoError(err::NoCurrentRecord, "No current record.");
    --d->pos;
}

bool Recordset::IsBOF() const
{
    const_cast<Impl&>(*d).EnsureFresh();
    if (d->currentGone)
        return false;
    return d->Rows().empty() || d->pos < 0;
}

bool Recordset::IsEOF() const
{
    const_cast<Impl&>(*d).EnsureFresh();
    if (d->currentGone)
        return false;
    return d->Rows().empty() || d->pos >= qint64(d->Rows().size());
}

int Recordset::RecordCount() const
{
    const_cast<Impl&>(*d).EnsureFresh();
    return int(d->Rows().size());
}

int Recordset::AbsolutePosition() const
{
    const_cast<Impl&>(*d).EnsureFresh();
    return d->HasCurrent() ? int(d->pos) : -1;
}

void Recordset::SetAbsolutePosition(int position)
{
    if (d->kind == Impl::Kind::Snapshot && !d->closed && d->db && d->db->db && position >= 0 &&
        position < d->heldRows) {
        // A snapshot's rows stay as they were read, and it has no edit to drop.
        d->pos = position;
        return;
    }
    d->EnsureFresh();
    if (position < 0 || position >= int(d->Rows().size()))
        throw DaoError(err::InvalidArgument, "Invalid argument: no record at position " +
                                                 QString::number(position) + ".");
    d->DropPending();
    d->currentGone = false;
    d->pos = position;
}

void Recordset::AddNew()
{
    d->CheckUpdatable();
    // Adding needs no rows: a recordset that has not read them yet goes on without.
    if (d->unread)
        d->RefreshSchema();
    else
        d->EnsureFresh();
    const Impl::FieldState& state = d->StateOfFields();
    // Copied into the buffer's own room, which rows added one after another use again.
    d->buffer.clear();
    d->buffer.append(state.fresh);
    d->touched.assign(d->fields.size(), false);
    for (int i : state.counters)
        d->buffer[i] = QVariant(d->db->PeekCounter(d->table, d->fields[size_t(i)].name));
    if (!state.counters.empty()) {
        d->countersVersion = d->Version();
        d->countersOutside = d->db->OutsideVersion();
    }
    d->pending = Impl::Pending::Adding;
}

void Recordset::Edit()
{
    d->CheckUpdatable();
    d->EnsureFresh();
    d->CheckCurrent();
    d->buffer = d->CurrentValues();
    d->touched.assign(d->fields.size(), false);
    d->editRowid = d->Rows()[d->pos].rowid;
    d->pending = Impl::Pending::Editing;
}

void Recordset::Update()
{
    d->CheckUpdatable();
    d->RefreshSchema();
    if (d->pending == Impl::Pending::None)
        throw DaoError(err::NoUpdateOrAddNew, "Update or CancelUpdate without AddNew or Edit.");
    d->CheckPrimaryAndRequired();
    Database::Impl& db = *d->db;
    db.BeforeRowsChange(d->tableKey, d.get());
    const quint64 before = d->Version();
    const bool listFresh = d->kind != Impl::Kind::Table || (!d->unread && d->seen == before);
    // A dynaset's own write changes only the row written: the others' values stay good.
    const bool valuesFresh = d->kind == Impl::Kind::Dynaset && d->valuesVersion == before;
    if (d->pending == Impl::Pending::Adding) {
        // A counter nobody set takes the next number as it stands now, should another handle
        // have added a row since AddNew; while nothing has changed, it stands where AddNew
        // found it.
        const std::vector<int>& counters = d->StateOfFields().counters;
        if (!counters.empty() &&
            (d->countersVersion != d->Version() || d->countersOutside != db.OutsideVersion()))
            for (int i : counters)
                if (!d->touched[size_t(i)])
                    d->buffer[i] = QVariant(db.PeekCounter(d->table, d->fields[size_t(i)].name));
        const QVariantList& buffer = d->buffer;
        const size_t n = d->fields.size();
        d->written.resize(qsizetype(n));
        for (size_t i = 0; i < n; ++i)
            d->written[qsizetype(i)] =
                d->touched[i] || !Impl::IsNullValue(buffer[qsizetype(i)]) ? '1' : '0';
        SqlStatement st(db.db, d->InsertText(), db.Statements());
        for (size_t i = 0, mark = 0; i < n; ++i)
            if (d->written[qsizetype(i)] == '1')
                st.Bind(int(++mark), buffer[qsizetype(i)]);
        st.Run();
        const qint64 rowid = sqlite3_last_insert_rowid(db.db);
        ++*d->versionSlot;
        d->DropPending();
        if (d->unread)
            d->addedUnread.push_back(rowid);
        if (d->kind == Impl::Kind::Dynaset) {
            // A dynaset shows added rows at its end (their values read when current); the
            // current record stays.
            const bool eof = !d->currentGone && d->pos >= qint64(d->Rows().size());
            Impl::Row r;
            r.rowid = rowid;
            d->MutableRows().push_back(r);
            if (eof)
                d->pos = qint64(d->Rows().size());
            if (valuesFresh)
                d->valuesVersion = d->Version();
        } else if (listFresh) {
            const Impl::Row r = d->ReadKeys(rowid);
            const qint64 at = d->LowerBound(r);
            RowList& rows = d->MutableRows();
            rows.insert(size_t(at), r);
            if (d->pos >= at)
                ++d->pos;
            d->seen = d->Version();
            d->Publish();
        }
    } else {
        QByteArray written(qsizetype(d->fields.size()), '0');
        QVariantList values;
        for (size_t i = 0; i < d->fields.size(); ++i) {
            if (!d->touched[i])
                continue;
            values << d->buffer[int(i)];
            written[qsizetype(i)] = '1';
        }
        const qint64 rowid = d->editRowid;
        const bool anySet = !values.isEmpty();
        if (anySet) {
            values << rowid;
            TableTexts& texts = d->Texts();
            QString& update = texts.updates[written];
            if (update.isEmpty()) {
                QStringList sets;
                for (size_t i = 0; i < d->fields.size(); ++i)
                    if (written[qsizetype(i)] == '1')
                        sets << QuoteName(d->fields[i].name) + " = ?" +
                                    QString::number(sets.size() + 1);
                update = "UPDATE " + texts.name + " SET " + sets.join(", ") + " WHERE _rowid_ = ?" +
                         QString::number(sets.size() + 1);
            }
            SqlStatement st(db.db, update, db.Statements());
            st.BindAll(values);
            st.Run();
            ++*d->versionSlot;
        }
        d->DropPending();
        if (valuesFresh && anySet) {
            // The edited row's values are read again when it is current.
            RowList& rows = d->MutableRows();
            const size_t at = rows.Find(rowid, size_t(std::max<qint64>(0, d->pos)));
            if (at < rows.size())
                rows[at].values.clear();
            d->valuesVersion = d->Version();
        }
        if (d->kind == Impl::Kind::Table && listFresh && anySet) {
            // The edited record stays current, wherever its new key puts it.
            RowList& rows = d->MutableRows();
            const size_t was = rows.Find(rowid, size_t(std::max<qint64>(0, d->pos)));
            if (was < rows.size())
                rows.erase(was);
            const Impl::Row r = d->ReadKeys(rowid);
            const qint64 at = d->LowerBound(r);
            rows.insert(size_t(at), r);
            d->pos = at;
            d->currentGone = false;
            d->seen = d->Version();
            d->Publish();
        }
    }
    d->cacheRowid = -1;
}

void Recordset::CancelUpdate()
{
    d->CheckUsable();
    d->DropPending();
}

void Recordset::Delete()
{
    d->CheckUpdatable();
    d->EnsureFresh();
    d->DropPending();
    d->CheckCurrent();
    Database::Impl& db = *d->db;
    db.BeforeRowsChange(d->tableKey, d.get());
    const quint64 before = d->Version();
    const bool listFresh = d->kind != Impl::Kind::Table || d->seen == before;
    const bool valuesFresh = d->kind == Impl::Kind::Dynaset && d->valuesVersion == before;
    const Impl::Row row = d->Rows()[d->pos];
    SqlStatement st(db.db, d->Texts().deleteByRowid, db.Statements());
    st.BindAll({row.rowid});
    st.Run();
    ++*d->versionSlot;
    RowList& rows = d->MutableRows();
    rows.erase(size_t(d->pos));
    d->goneRow = row;
    d->currentGone = true;
    if (d->kind == Impl::Kind::Table && listFresh) {
        d->seen = d->Version();
        d->Publish();
    }
    if (valuesFresh)
        d->valuesVersion = d->Version();
    d->cacheRowid = -1;
}

bool Recordset::EditMode() const
{
    return d->pending != Impl::Pending::None;
}

QVariant Recordset::Field(const QString& name) const
{
    if (d->kind == Impl::Kind::Snapshot) {
        const HeldValue& cell = d->HeldCell(name);
        switch (cell.kind) {
        case HeldValue::Kind::Null:
            return QVariant();
        case HeldValue::Kind::Int:
            return QVariant(cell.i);
        case HeldValue::Kind::Float:
            return QVariant(cell.f);
        case HeldValue::Kind::Double:
            return QVariant(cell.d);
        default:
            return d->cells[size_t(cell.i)];
        }
    }
    d->CheckUsable();
    // Row after row of the same list, nothing has changed in between: only check that.
    if (d->seenSchema != d->db->schema || (d->kind == Impl::Kind::Table && d->seen != d->Version()))
        const_cast<Impl&>(*d).EnsureFresh();
    const int i = d->FieldIndexOrThrow(name);
    if (d->pending != Impl::Pending::None)
        return fieldValue::FromStorage(d->fields[i], d->buffer[i]);
    d->CheckCurrent();
    return fieldValue::FromStorage(d->fields[i], d->CurrentValues()[i]);
}

Recordset::HeldValue Recordset::Held(const QString& name) const
{
    if (d->kind != Impl::Kind::Snapshot)
        return HeldValue();
    const HeldValue& cell = d->HeldCell(name);
    return cell.kind == HeldValue::Kind::Other ? HeldValue() : cell;
}

std::vector<Recordset::HeldValue> Recordset::HeldColumn(const QString& name) const
{
    std::vector<HeldValue> column;
    if (d->kind != Impl::Kind::Snapshot)
        return column;
    d->CheckUsable();
    const size_t i = size_t(d->FieldIndexOrThrow(name));
    const size_t columns = d->fields.size();
    const size_t rows = d->Rows().size();
    column.reserve(rows);
    for (size_t row = 0; row < rows; ++row) {
        const HeldValue& cell = d->held[row * columns + i];
        column.push_back(cell.kind == HeldValue::Kind::Other ? HeldValue() : cell);
    }
    return column;
}

void Recordset::SetField(const QString& name, const QVariant& value)
{
    d->CheckUpdatable();
    d->RefreshSchema();
    const int i = d->FieldIndexOrThrow(name);
    if (d->pending == Impl::Pending::None)
        throw DaoError(err::NoUpdateOrAddNew, "Update or CancelUpdate without AddNew or Edit.");
    const FieldDef& f = d->fields[i];
    if (f.type == FieldType::Counter && d->pending == Impl::Pending::Editing)
        throw DaoError(err::FieldNotUpdatable, "Field '" + f.name + "' cannot be updated.");
    d->buffer[i] = fieldValue::ToStorage(f, value);
    d->touched[i] = true;
}

QStringList Recordset::FieldNames() const
{
    if (d->kind != Impl::Kind::Table)
        return d->columnNames;
    QStringList names;
    for (const FieldDef& f : d->fields)
        names << f.name;
    return names;
}

ChangeMark Recordset::TableChangeMark() const
{
    d->CheckUsable();
    if (d->kind == Impl::Kind::Snapshot)
        throw DaoError(err::InvalidOperation, "A snapshot has no table of its own.");
    return ChangeMark{d->db->serial, d->Version(), d->db->OutsideVersion()};
}

void Recordset::Close()
{
    if (d->db)
        d->db->recordsets.erase(d.get());
    d->Detach();
}

} // namespace dao
