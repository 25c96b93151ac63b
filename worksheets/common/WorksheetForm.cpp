#include "worksheets/common/WorksheetForm.h"

#include "frame/u91Trace.h"
#include "frame/ui/frm0_Tovala.h"
#include "platform/dao/DaoError.h"
#include "platform/draw/ColorRef.h"
#include "platform/ui/Services.h"
#include "platform/widgets/Twips.h"

#include <QLabel>

WorksheetForm::WorksheetForm(const QString& id, QWidget* parent) : Worksheet(id, parent)
{
    u91Trace::TraceFormLoad(objectName());
}

WorksheetForm::WorksheetForm(const QString& id, QWidget* parent, const QString& loadTraceName)
    : Worksheet(id, parent)
{
    u91Trace::TraceFormLoad(loadTraceName);
}

void WorksheetForm::Form_Unload()
{
    u91Trace::TraceFormUnload(objectName());
}

void WorksheetForm::BeginSetup()
{
    u91Trace::TraceLine(objectName() + QStringLiteral(".Setup"));
    SetupFrame();
}

void WorksheetForm::SetTitleBar(const QString& text)
{
    if (frm0_Tovala* main = frm0_Tovala::Instance())
        main->SetTitleBar(text);
}

QLabel* WorksheetForm::MakeLabel(const QString& name, const QString& caption, int left, int top,
                                 int width, int height)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setGeometry(widgets::RectFromTwips(left, top, width, height));
    return label;
}

void WorksheetForm::Handle(const QString& handler, const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        QString text;
        if (const auto* dao = dynamic_cast<const dao::DaoError*>(&error))
            text = dao->Description();
        else
            text = QString::fromLocal8Bit(error.what());
        u91Trace::TraceError(handler + QStringLiteral(": ") + text);
        ui::MsgBox(text, ui::Buttons::OK, {}, ui::Icon::Critical);
    }
}

namespace FormColors {

void SetBackColor(QWidget* widget, long colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, draw::ColorFromRef(colour));
    palette.setColor(QPalette::Base, draw::ColorFromRef(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
}

} // namespace FormColors
