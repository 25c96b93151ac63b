#include "prep/PrepProperties.h"

#include "model/FileBound.h"
#include "prep/u14libProperties.h"

namespace PrepProperties {

namespace {

QString g_value;
// Back to their values before a write whose transaction rolls back, so that the note is not
// taken for written when the file does not hold it.
model::FileBound<bool> g_changed = false;
model::FileBound<bool> g_pending = false;

} // namespace

QString GetSRDataSource()
{
    if (g_value.isEmpty())
        g_value = u14libProperties::Property_Get(QStringLiteral("SRDataSource"));
    return g_value;
}

void SetSRDataSource(const QString& text)
{
    g_value = text;
    g_changed = true;
    g_pending = true;
}

void SaveSRDataSource()
{
    if (!g_pending)
        return;
    if (g_changed) {
        u14libProperties::Property_Set(QStringLiteral("SRDataSource"), g_value);
        g_changed.SetWithWrite(false);
    }
    g_pending.SetWithWrite(false);
}

void ResetSRDataSource()
{
    g_value.clear();
    g_changed = false;
    g_pending = false;
}

} // namespace PrepProperties
