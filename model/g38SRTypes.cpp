#include "model/g38SRTypes.h"

#include "frame/u14Properties.h"
#include "frame/u19RowData.h"
#include "model/FileBound.h"
#include "model/LoadedDatafile.h"
#include "model/c38SRType.h"

#include <optional>

namespace g38SRTypes {

namespace {

struct State
{
    std::optional<SRTypeCollection> types;
    QString dataSource;
    bool dataSourceChanged = false;
};

State& S()
{
    static State state;
    return state;
}

SRTypeCollection& Types()
{
    if (!S().types)
        LoadSRTypes();
    return *S().types;
}

} // namespace

std::shared_ptr<c38SRType> GetSRType(qint32 itemKey)
{
    return Types().Item(itemKey);
}

SRTypeCollection TakeSRTypes()
{
    LoadSRTypes();
    SRTypeCollection list = std::move(*S().types);
    S().types.reset();
    return list;
}

// A text set to empty is what the user left; reading the stored text over it would undo the
// edit and let the save write the old text back.
QString GetSRDataSource()
{
    if (S().dataSource.isEmpty() && !S().dataSourceChanged)
        S().dataSource = u14Properties::Property_Get(QStringLiteral("SRDataSource"));
    return S().dataSource;
}

void SetSRDataSource(const QString& text)
{
    S().dataSource = text;
    S().dataSourceChanged = true;
}

void FillSRTypeList(ListTarget& list)
{
    list.Clear();
    for (const auto& type : Types()) {
        list.AddItem(type->LongName());
        list.SetNewestItemData(type->ItemKey());
    }
}

void DeleteSRType(qint32 itemKey)
{
    auto rs = model::OpenKeyedTable(QStringLiteral("SRTypes"));
    rs->Seek(QStringLiteral("="), itemKey);
    if (!rs->NoMatch())
        rs->Delete();
    rs->Close();
}

void SaveSRDataSource()
{
    if (!S().dataSourceChanged)
        return;
    u14Properties::Property_Set(QStringLiteral("SRDataSource"), S().dataSource);
    S().dataSourceChanged = false;
    // A commit that rolls back keeps the text to be written again.
    model::OnRollback([text = S().dataSource] {
        if (S().dataSource == text)
            S().dataSourceChanged = true;
    });
}

void ReleaseSRTypes()
{
    S().types.reset();
    S().dataSource.clear();
    S().dataSourceChanged = false;
}

void LoadSRTypes()
{
    auto rs = model::LoadedDatafile().OpenRecordset(
        QStringLiteral("SELECT * FROM SRTypes ORDER BY ChildIndex"));
    SRTypeCollection types;
    while (!rs->IsEOF()) {
        const qint32 key = u19RowData::FieldLong(*rs, QStringLiteral("ItemKey"));
        auto type = std::make_shared<c38SRType>();
        type->Initialize(key, u19RowData::FieldLong(*rs, QStringLiteral("ChildIndex")),
                         u19RowData::FieldString(*rs, QStringLiteral("LongName")),
                         u19RowData::FieldString(*rs, QStringLiteral("ShortName")),
                         u19RowData::FieldString(*rs, QStringLiteral("UnitType")),
                         u19RowData::FieldString(*rs, QStringLiteral("UnitName")),
                         u19RowData::FieldSingle(*rs, QStringLiteral("UnitCost")));
        types.Add(key, type);
        rs->MoveNext();
    }
    rs->Close();
    S().types = std::move(types);
}

} // namespace g38SRTypes
