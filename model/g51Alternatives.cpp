#include "model/g51Alternatives.h"

#include "model/FileBound.h"
#include "model/LoadedDatafile.h"
#include "model/ListTargets.h"
#include "model/g0Items.h"
#include "model/g53Outcomes.h"

#include "frame/u14Properties.h"
#include "frame/u19RowData.h"
#include "platform/text/NumberText.h"

#include <algorithm>

using u19RowData::FieldLong;
using u19RowData::FieldString;

namespace g51Alternatives {

namespace {

// The loaded alternatives in display order; absent until first needed.
std::shared_ptr<AlternativeList> alternatives;

const QString SelectedKey = QStringLiteral("SelectedAlternativeKey");

// The list as it stands, back again should the open change roll back.
void KeepForRollback(const std::shared_ptr<AlternativeList>& list)
{
    if (!model::InOpenChange())
        return;
    model::OnRollback([list, before = *list] { *list = before; });
}

} // namespace

void LoadAlternatives()
{
    auto list = std::make_shared<AlternativeList>();
    auto rs = model::LoadedDatafile().OpenRecordset(
        QStringLiteral("SELECT * FROM Items WHERE ParentKey = 26 ORDER BY ChildIndex, ItemKey"));
    if (rs->RecordCount() > 0) {
        rs->MoveFirst();
        while (!rs->IsEOF()) {
            auto alternative = std::make_shared<c51Alternative>();
            const qint32 key = FieldLong(*rs, QStringLiteral("ItemKey"));
            alternative->Initialize(key, FieldString(*rs, QStringLiteral("ItemName")),
                                    FieldString(*rs, QStringLiteral("Heading")),
                                    FieldString(*rs, QStringLiteral("Body")));
            list->Add(key, alternative);
            rs->MoveNext();
        }
    }
    rs->Close();
    alternatives = std::move(list);
}

std::shared_ptr<AlternativeList> GetAlternatives()
{
    if (!alternatives)
        LoadAlternatives();
    return alternatives;
}

std::shared_ptr<c51Alternative> GetAlternative(qint32 itemKey)
{
    return GetAlternatives()->Item(itemKey);
}

std::shared_ptr<c51Alternative> GetSelectedAlternative()
{
    const QString value = u14Properties::Property_Get(SelectedKey);
    const double number = numtext::LeadingNumber(value);
    if (!(number >= 0.5 && number < 2147483647.5))
        return nullptr;
    const qint32 key = numtext::RoundToLong(number);
    if (key <= 0)
        return nullptr;
    return GetAlternatives()->Find(key);
}

void SetSelectedAlternative(const c51Alternative& alternative)
{
    u14Properties::Property_Set(SelectedKey, QString::number(alternative.ItemKey()));
}

qint32 GetSelectedAlternativeKey()
{
    const auto selected = GetSelectedAlternative();
    return selected ? selected->ItemKey() : 0;
}

void FillAlternativeList(ListTarget& list)
{
    const auto loaded = GetAlternatives();
    list.Clear();
    for (const auto& alternative : *loaded) {
        list.AddItem(alternative->Label());
        list.SetNewestItemData(alternative->ItemKey());
    }
}

// All the changed alternatives are written, or none.
void SaveAlternatives()
{
    if (!alternatives)
        return;
    const bool anyChanged =
        std::any_of(alternatives->begin(), alternatives->end(),
                    [](const auto& alternative) { return alternative->IsDirty(); });
    if (!anyChanged)
        return;
    dao::Transaction change(model::LoadedDatafile());
    for (const auto& alternative : *alternatives)
        alternative->SaveChanges();
    change.Commit();
}

void ReleaseAlternatives()
{
    alternatives.reset();
    g53Outcomes::ReleaseWorstCaseOutcome();
}

// The Items row and the three outcomes with their burn areas are one change: a failure leaves
// neither rows nor an object of the alternative.
std::shared_ptr<c51Alternative> NewAlternative(const QString& letter)
{
    // Loaded before the row is added, so that a load during the adding (the new outcomes' burn
    // areas look at the first alternative) cannot list the new one twice.
    const auto loaded = GetAlternatives();
    dao::Transaction change(model::LoadedDatafile());
    const qint32 key = g0Items::NewItem(letter, 26);
    g53Outcomes::AddOutcomes(key);
    auto alternative = std::make_shared<c51Alternative>();
    alternative->Initialize(key, letter, QString(), g0Items::EmptyRtf());
    const auto current = GetAlternatives();
    if (const auto listed = current->Find(key)) {
        change.Commit();
        return listed;
    }
    KeepForRollback(current);
    current->Add(key, alternative);
    change.Commit();
    return alternative;
}

void DeleteAlternative(qint32 itemKey)
{
    const auto loaded = GetAlternatives();
    const auto alternative = loaded->Item(itemKey); // a key not listed fails before any write
    alternative->OutcomeList(); // outcomes a damaged file lost come back in a change of their own
    dao::Transaction change(model::LoadedDatafile());
    alternative->Delete();
    KeepForRollback(loaded);
    loaded->Remove(itemKey);
    change.Commit();
}

} // namespace g51Alternatives
