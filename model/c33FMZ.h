#pragma once

#include <QString>
#include <memory>

class c34NVCTable;
class c35AACTable;

// One fire management zone (a row of FMZList). The zone owns its net value change table and
// its cost table, made on first use; every holder of a table shares the zone's one object.
class c33FMZ
{
public:
    c33FMZ() = default;
    c33FMZ(const c33FMZ&) = delete;
    c33FMZ& operator=(const c33FMZ&) = delete;

    qint32 ItemKey() const { return m_key; }
    QString ItemName() const { return m_name; }
    // The zone's NVC table, read from the data file on first use.
    std::shared_ptr<c34NVCTable> NVCTable();
    // The zone's cost table, read from the data file on first use.
    std::shared_ptr<c35AACTable> AACTable();

    // Stores the three values; reads nothing.
    void Initialize(qint32 key, const QString& code, const QString& name);
    // Removes the zone's row, then its OutcomeFMZs, NVCPerAcre and SuppressionPerAcreCost rows.
    // Its tables, where made, write nothing afterwards.
    void Delete();

private:
    qint32 m_key = 0;
    QString m_code;
    QString m_name;
    std::shared_ptr<c34NVCTable> m_nvcTable;
    std::shared_ptr<c35AACTable> m_aacTable;
};
