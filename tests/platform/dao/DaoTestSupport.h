#pragma once

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace daotest {

// A scratch folder per test with a fresh database file in it.
class DaoTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path(const QString& name = "test.tvl") const { return m_dir.filePath(name); }
    std::unique_ptr<dao::Database> NewDatabase(const QString& name = "test.tvl")
    {
        return dao::Database::Create(Path(name));
    }
    QTemporaryDir m_dir;
};

// The error number a call throws, or 0 when it throws none.
inline int ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const dao::DaoError& e) {
        return e.Number();
    }
    return 0;
}

// A table of Long keys with a text name and a second text key, as most tables of a data file.
inline void CreateKeyedTable(dao::Database& db, const QString& table)
{
    db.CreateTable(table,
                   {{"ItemKey", dao::FieldType::Long},
                    {"Name", dao::FieldType::Text, 50},
                    {"Body", dao::FieldType::Memo}},
                   {{"PrimaryKey", {"ItemKey"}, true}, {"ByName", {"Name"}, false, false}});
}

inline void AddKeyed(dao::Recordset& rs, int key, const QString& name)
{
    rs.AddNew();
    rs.SetField("ItemKey", key);
    rs.SetField("Name", name);
    rs.Update();
}

} // namespace daotest
