#pragma once

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/FaultInjection.h"
#include "platform/dao/Recordset.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

// Helpers for the cases that make the data layer fail part-way through a change (only in a
// build with dao::faults enabled; the cases skip themselves otherwise).
namespace writefaults {

// Every row of every table of the file, one line of text each, sorted: two calls give the same
// list exactly when the file holds the same rows.
inline QStringList FileRows(dao::Database& db)
{
    QStringList rows;
    for (const QString& table : db.TableNames()) {
        auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM [") + table + QLatin1Char(']'));
        const QStringList fields = rs->FieldNames();
        while (!rs->IsEOF()) {
            QString line = table;
            for (const QString& field : fields) {
                const QVariant value = rs->Field(field);
                line += QLatin1Char('|') +
                        (value.isNull() ? QStringLiteral("<null>") : value.toString());
            }
            rows << line;
            rs->MoveNext();
        }
        rs->Close();
    }
    rows.sort();
    return rows;
}

// Whether two row lists of FileRows are the same; when not, the rows that differ.
inline testing::AssertionResult SameRows(const QStringList& expected, const QStringList& actual)
{
    if (expected == actual)
        return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure();
    for (const QString& row : expected)
        if (!actual.contains(row))
            failure << "\n  lost:   " << row.toStdString();
    for (const QString& row : actual)
        if (!expected.contains(row))
            failure << "\n  gained: " << row.toStdString();
    return failure;
}

// Runs an operation with the data layer failing at its first write, then (after the checks)
// again failing at its second write, and so on until a run completes. The start of a
// transaction counts as a write: it takes the file's write lock, which can fail too. The run
// says whether it failed. After each failure no transaction may be left open and the file must
// hold the rows it held before; afterFailure then checks what the model and the screen show.
// Returns the number of writes of the run that completed.
inline int FailAtEachWriteOfRun(dao::Database& db, const std::function<bool()>& runFailed,
                                const std::function<void()>& afterFailure = {})
{
    const QStringList before = FileRows(db);
    const bool failedBefore = testing::Test::HasFailure();
    for (int allowed = 0; allowed < 500; ++allowed) {
        bool failed = false;
        {
            dao::faults::ScopedFault fault(allowed);
            failed = runFailed();
        }
        if (!failed)
            return allowed;
        SCOPED_TRACE(testing::Message() << "failed at write " << allowed + 1);
        EXPECT_EQ(db.TransactionDepth(), 0);
        EXPECT_TRUE(SameRows(before, FileRows(db)));
        if (afterFailure)
            afterFailure();
        if (!failedBefore && testing::Test::HasFailure())
            return -1; // one report of a broken change is enough
    }
    ADD_FAILURE() << "the operation never completed";
    return -1;
}

// The same for an operation of the data model, whose failure must reach the caller as the
// data layer's error.
inline int FailAtEachWrite(dao::Database& db, const std::function<void()>& operation,
                           const std::function<void()>& afterFailure = {})
{
    return FailAtEachWriteOfRun(
        db,
        [&operation] {
            try {
                operation();
            } catch (const dao::DaoError& error) {
                EXPECT_EQ(error.Description(), QStringLiteral("Injected write failure."));
                return true;
            }
            return false;
        },
        afterFailure);
}

} // namespace writefaults
