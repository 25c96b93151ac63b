/*
 * Supplies what worksheet forms share: trace lines for loading, setup and unloading, the opening
 * steps of Setup, builders for labels and frames placed in twips, and a barrier that turns
 * exceptions in handlers into a logged message. A form is traced when constructed, calls
 * BeginSetup at the start of its Setup, and wraps its data handlers in Handle.
 */
#include "worksheets/common/WorksheetForm.h"

#include "frame/u91Trace.h"
#include "frame/ui/Shell.h"
#include "platform/dao/ErrorText.h"
#include "platform/draw/ColorRef.h"
#include "platform/ui/Services.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/StretchLayout.h"

#include <QGroupBox>
#include <QLabel>

WorksheetForm::WorksheetForm(const QString& id, QWidget* parent) : Worksheet(id, parent)
{
    // Read while this constructor runs, so a name that a derived constructor sets comes too late
    // for this line.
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
    BeginSetup(objectName());
}

void WorksheetForm::BeginSetup(const QString& traceName)
{
    u91Trace::TraceLine(traceName + QStringLiteral(".Setup"));
    SetupFrame();
    // Follows SetupFrame because the stretching depends on the room the frame has given the form.
    StretchLayout::ApplyTo(this);
}

void WorksheetForm::SetTitleBar(const QString& text)
{
    if (Shell* shell = Shell::Instance())
        shell->SetTitleBar(text);
}

QLabel* WorksheetForm::MakeLabel(const QString& name, const QString& caption, int left, int top,
                                 int width, int height)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    // QLabel's default guesses the format and would render a caption that looks like HTML.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(widgets::RectFromTwips(left, top, width, height));
    return label;
}

QGroupBox* WorksheetForm::MakeFrame(QWidget* parent, const QString& name, const QString& caption,
                                    int left, int top, int width, int height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(widgets::RectFromTwips(left, top, width, height));
    return frame;
}

// Catches what derives from std::exception; anything else passes through. What the action did
// before the error is not undone here.
void WorksheetForm::Handle(const QString& handler, const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        const QString text = dao::ErrorText(error);
        // Logged first, so the entry is there before the message box opens.
        u91Trace::TraceError(handler + QStringLiteral(": ") + text);
        ui::MsgBox(text, ui::Buttons::OK, {}, ui::Icon::Critical);
    }
}

namespace FormColors {

void SetBackColor(QWidget* widget, long colour)
{
    QPalette palette = widget->palette();
    // Window is the background of labels and plain widgets, Base that of text entry fields, so
    // both are set. In 0xC0FFFF blue is C0 and green and red are FF, which gives the light yellow.
    palette.setColor(QPalette::Window, draw::ColorFromRef(colour));
    palette.setColor(QPalette::Base, draw::ColorFromRef(colour));
    widget->setPalette(palette);
    // Without this a label would not paint its background colour.
    widget->setAutoFillBackground(true);
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
}

} // namespace FormColors
