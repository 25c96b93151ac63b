/*
 * Shows a centred notice naming the worksheet, composed once in the constructor; Setup only traces
 * the call and sets up the frame.
 */
#include "frame/ui/PlaceholderWorksheet.h"

#include "frame/u91Trace.h"
#include "frame/ui/WorksheetDispatch.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderWorksheet::PlaceholderWorksheet(const QString& id, QWidget* parent)
    : Worksheet(id, parent)
{
    const WorksheetRow* row = WorksheetDispatch::Table().FindID(id);
    // An id with no row in the table stands in for the caption, so the notice still names
    // something.
    const QString caption = row ? row->caption : id;
    setAutoFillBackground(true);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblNotBuilt"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setText(QStringLiteral("The worksheet \"%1\" is not built yet.\n"
                                    "Nothing can be entered or saved here.")
                         .arg(caption));
    // Constructed on the page, the layout installs itself and resizes the label with it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
}

void PlaceholderWorksheet::Setup()
{
    u91Trace::TraceLine(objectName() + QStringLiteral(".Setup"));
    SetupFrame();
}

QString PlaceholderWorksheet::Text() const
{
    return m_label->text();
}
