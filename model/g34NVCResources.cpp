/*
 * Holds the names in a fixed array with a change mark beside each, filled by one pass over the
 * table at the first lookup. Setting a name touches memory only; saving writes just the marked
 * entries and clears their marks. Resetting does not empty the array but makes the next lookup
 * fill it again.
 */
#include "model/g34NVCResources.h"

#include "frame/u19RowData.h"
#include "model/FileBound.h"
#include "model/LoadedDatafile.h"
#include "model/ModelEdition.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace g34NVCResources {

namespace {

constexpr int ResourceCount = 14;

struct State
{
    std::array<QString, ResourceCount> names;
    std::array<bool, ResourceCount> changed{};
    bool loaded = false;
};

State& S()
{
    static State state;
    return state;
}

// Turns a resource number into an array index: 1 gives 0 and 14 gives 13, while 0 and 15 throw
// before the array is touched.
size_t Index(qint32 resource)
{
    if (resource < 1 || resource > ResourceCount)
        throw std::out_of_range("Subscript out of range: net value change resource");
    return static_cast<size_t>(resource - 1);
}

} // namespace

QString GetResourceName(qint32 resource)
{
    const size_t i = Index(resource);
    if (!S().loaded)
        LoadResourceNames();
    return S().names[i];
}

void SetResourceName(qint32 resource, const QString& name)
{
    model::RequireFeature(model::Feature::ResourceNames,
                          QStringLiteral("g34NVCResources.SetResourceName"));
    const size_t i = Index(resource);
    S().names[i] = name;
    S().changed[i] = true;
}

// The change marks go too: a name set for the file before must never reach the next one.
void ResetResourceNames()
{
    S().loaded = false;
    S().changed.fill(false);
}

void LoadResourceNames()
{
    auto rs = model::OpenKeyedTable(QStringLiteral("NVCResources"));
    for (qint32 i = 1; i <= ResourceCount; ++i) {
        rs->Seek(QStringLiteral("="), i);
        S().names[Index(i)] = u19RowData::FieldString(*rs, QStringLiteral("ResourceName"));
        S().changed[Index(i)] = false;
    }
    rs->Close();
    // Set last, so a first read that fails midway does not count as loaded and the next lookup
    // starts over.
    S().loaded = true;
}

// The changed names are written as one change; should it roll back, they stay marked changed.
void SaveResourceNames()
{
    model::RequireFeature(model::Feature::ResourceNames,
                          QStringLiteral("g34NVCResources.SaveResourceNames"));
    // With no mark set, neither a transaction nor the table is opened.
    if (std::none_of(S().changed.begin(), S().changed.end(), [](bool changed) { return changed; }))
        return;
    dao::Transaction change(model::LoadedDatafile());
    // Copied before the loop clears the marks. If 3 and 7 were marked, a rollback marks both again
    // and the next save writes them.
    model::OnRollback([before = S().changed] { S().changed = before; });
    auto rs = model::OpenKeyedTable(QStringLiteral("NVCResources"));
    for (qint32 i = 1; i <= ResourceCount; ++i) {
        const size_t k = Index(i);
        if (!S().changed[k])
            continue;
        rs->Seek(QStringLiteral("="), i);
        // A resource without a row gets one carrying its number, so later Seeks find it.
        if (rs->NoMatch()) {
            rs->AddNew();
            rs->SetField(QStringLiteral("ResourceNumber"), i);
        } else {
            rs->Edit();
        }
        rs->SetField(QStringLiteral("ResourceName"), S().names[k]);
        rs->Update();
        S().changed[k] = false;
    }
    rs->Close();
    change.Commit();
}

} // namespace g34NVCResources
