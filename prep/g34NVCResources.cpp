/*
 * Keeps the resource names in memory with one change mark each. Reading or setting a name loads
 * the table first if needed; setting only marks, and the save writes the marked names in one
 * transaction. The reset drops the loaded state, so the next access reads again.
 */
#include "prep/g34NVCResources.h"

#include "frame/u11Datafile.h"
#include "frame/u19RowData.h"
#include "model/FileBound.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "prep/PrepDatatables.h"
#include "prep/PrepRows.h"

#include <array>
#include <stdexcept>

namespace vure::g34NVCResources {

namespace {

constexpr int Count = PrepRows::ResourceCount;

std::array<QString, Count> g_names;
std::array<model::FileBound<bool>, Count> g_changed;
bool g_loaded = false;

// Turns a resource number into an array position: 1 gives 0 and 14 gives 13, while 0 or 15 throws
// before any array is touched.
size_t Index(qint32 resource)
{
    if (resource < 1 || resource > Count)
        throw std::out_of_range("g34NVCResources: no resource " + std::to_string(resource));
    return size_t(resource - 1);
}

// The key column of NVCResources is the file's own: the table is reached through its index.
QStringList KeyFields()
{
    // The index name is matched without regard to case; a table with no such index yields an empty
    // list.
    for (const dao::IndexDef& index :
         u11Datafile::DatafileDB()->Indexes(QStringLiteral("NVCResources")))
        if (index.name.compare(QStringLiteral("PrimaryKey"), Qt::CaseInsensitive) == 0)
            return index.fields;
    return {};
}

} // namespace

QString GetResourceName(qint32 resource)
{
    const size_t i = Index(resource);
    if (!g_loaded)
        LoadResourceNames();
    return g_names[i];
}

void SetResourceName(qint32 resource, const QString& name)
{
    const size_t i = Index(resource);
    // Loading must come before the store, or the first later read would load the table over the
    // new name.
    if (!g_loaded)
        LoadResourceNames();
    g_names[i] = name;
    g_changed[i] = true;
}

void LoadResourceNames()
{
    dao::Recordset& rs = PrepDatatables::NVCResourcesRS();
    for (qint32 resource = 1; resource <= Count; ++resource) {
        rs.Seek(QStringLiteral("="), resource);
        g_names[Index(resource)] =
            rs.NoMatch() ? QString() : u19RowData::FieldString(rs, QStringLiteral("ResourceName"));
    }
    // Set last, so that a load broken off by an exception is repeated on the next access.
    g_loaded = true;
}

void SaveResourceNames()
{
    bool any = false;
    for (const model::FileBound<bool>& changed : g_changed)
        any = any || changed;
    // With nothing marked, neither the table nor a transaction is opened.
    if (!any)
        return;
    dao::Recordset& rs = PrepDatatables::NVCResourcesRS();
    const QStringList keys = KeyFields();
    dao::Transaction transaction(*u11Datafile::DatafileDB());
    for (qint32 resource = 1; resource <= Count; ++resource) {
        const size_t i = Index(resource);
        if (!g_changed[i])
            continue;
        PrepRows::WriteRow(rs, keys, {resource},
                           [&] { rs.SetField(QStringLiteral("ResourceName"), g_names[i]); });
        g_changed[i].SetWithWrite(false);
    }
    transaction.Commit();
}

void ResetResourceNames()
{
    // The old texts may stay in g_names: Get and Set reload before using them, and the save looks
    // only at marked ones.
    g_loaded = false;
    for (model::FileBound<bool>& changed : g_changed)
        changed = false;
}

} // namespace vure::g34NVCResources
