#pragma once

#include "platform/dao/Schema.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace legacyfixture {

// A data file of the older edition (format "3.00.00"), described in memory and written through
// the data layer: the base case holds every table the conversion reads, each with a few rows
// that a fire team would have entered; a case changes the description before it is written.
class LegacyFile
{
public:
    LegacyFile(); // the base case

    // The row of the table whose primary-key fields hold key, to be changed in place; fails
    // the test (and returns a scratch row) when there is none.
    QVariantMap& Row(const QString& table, const QVariantList& key);
    bool HasRow(const QString& table, const QVariantList& key) const;
    void Add(const QString& table, const QVariantMap& row);
    void Remove(const QString& table, const QVariantList& key);
    void Clear(const QString& table);
    void Drop(const QString& table);
    // Gives a field another type (a file whose answers are numbers, or portions beyond a Long).
    void Retype(const QString& table, const QString& field, dao::FieldType type);
    // Takes a field away, with its values.
    void DropField(const QString& table, const QString& field);
    void SetProperty(const QString& key, const QVariant& value);
    void RemoveProperty(const QString& key);

    // Writes the file; fails when it exists.
    void Write(const QString& path) const;

private:
    struct Table
    {
        QString name;
        std::vector<dao::FieldDef> fields;
        QStringList key;
        std::vector<QVariantMap> rows;
    };
    Table& Find(const QString& table);
    const Table* FindTable(const QString& table) const;
    void Define(const QString& name, std::vector<dao::FieldDef> fields, const QStringList& key);

    std::vector<Table> m_tables;
};

} // namespace legacyfixture
