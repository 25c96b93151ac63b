#include "model/g8Summary.h"

#include "model/FileBound.h"
#include "model/ListTargets.h"
#include "model/LoadedDatafile.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/rtf/Rtf.h"

namespace g8Summary {

void GetSummaryItems(g0Items::ItemArray& items)
{
    g0Items::GetChildItems(28, items);
}

std::shared_ptr<c0Item> GetSummaryItem(qint32 itemKey)
{
    return g0Items::GetItem(itemKey);
}

void FillSummaryList(ListTarget& list)
{
    list.Clear();
    g0Items::ItemArray items;
    g0Items::GetChildItems(28, items);
    for (const auto& item : items) {
        list.AddItem(item->Heading());
        list.SetNewestItemData(item->ItemKey());
    }
}

void SaveSummaryItems()
{
    g0Items::SaveCachedItems();
}

QString AlternativeDescription(c51Alternative& alternative)
{
    // A description without text adds no empty paragraph.
    QList<QByteArray> bodies;
    for (const QString& body : {alternative.Body(), alternative.Outcome(1)->Description()})
        if (!rtf::PlainText(body.toLatin1()).trimmed().isEmpty())
            bodies << body.toLatin1();
    return QString::fromLatin1(rtf::JoinRtf(bodies));
}

bool SelectedDescriptionEdited()
{
    const QString body = GetSummaryItem(SelectedAlternativeTopic)->Body();
    if (rtf::PlainText(body.toLatin1()).trimmed().isEmpty())
        return false;
    const auto selected = g51Alternatives::GetSelectedAlternative();
    if (!selected)
        return true;
    // Files of the older program hold the two stored texts joined by a line end.
    const QString older =
        selected->Body() + QStringLiteral("\r\n") + selected->Outcome(1)->Description();
    return body != AlternativeDescription(*selected) && body != older;
}

void ChooseAlternative(c51Alternative& alternative)
{
    // The choice and its description reach the file together or not at all; when they do not,
    // the topic shows again what the file holds.
    dao::Transaction change(model::LoadedDatafile());
    const auto topic = GetSummaryItem(SelectedAlternativeTopic);
    model::OnRollback([topic, before = topic->Body()] { topic->SetBody(before); });
    g51Alternatives::SetSelectedAlternative(alternative);
    topic->SetBody(AlternativeDescription(alternative));
    SaveSummaryItems();
    change.Commit();
}

qint32 NewSummaryItem()
{
    // The last position in use: after deletions it can lie above the number of topics, which is
    // the position a new item of a group takes.
    qint32 last = 0;
    {
        auto rs = model::LoadedDatafile().OpenRecordset(
            QStringLiteral("SELECT MAX(ChildIndex) AS LastIndex FROM Items WHERE ParentKey = 28"));
        if (rs->RecordCount() > 0) {
            rs->MoveFirst();
            last = rs->Field(QStringLiteral("LastIndex")).toInt();
        }
        rs->Close();
    }
    dao::Transaction change(model::LoadedDatafile());
    const qint32 key = g0Items::NewItem(QString(), 28);
    model::LoadedDatafile().Execute(
        QStringLiteral("UPDATE Items SET ChildIndex = ?1 WHERE ItemKey = ?2"), {last + 1, key});
    change.Commit();
    return key;
}

} // namespace g8Summary
