#include "PlanningFixture.h"

#include "tests/support/DataFileValues.h"

#include "apps/ProgramWiring.h"
#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include "platform/grid/FlexGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextStream>
#include <QtTest/QTest>

using namespace tovala;

using datafilevalues::FirstValue;
using datafilevalues::TemplatePath;

bool ShowActive(QWidget* form, const QSize& size)
{
    form->resize(size);
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form);
}

QString TipOver(QWidget* widget, const QPoint& at)
{
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void Type(QWidget* widget, const QString& text)
{
    QTest::keyClicks(widget, text);
}

void Press(QWidget* widget, int qtKey)
{
    QTest::keyClick(widget, Qt::Key(qtKey));
}

namespace {

// Whether an option or check box shows its caption whole beside its indicator: on one line, or
// wrapped in the height it has.
bool CaptionFits(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle* style = button->style();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    const int indicator =
        style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                           &option, button) +
        style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                 : QStyle::PM_CheckBoxLabelSpacing,
                           &option, button);
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    const QRect room(0, 0, button->width() - indicator, button->height());
    const QFontMetrics metrics = button->fontMetrics();
    if (metrics.horizontalAdvance(text) <= room.width())
        return metrics.height() <= room.height();
    return metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text)
               .height() <= room.height();
}

bool InFormattingBar(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (w->objectName() == QLatin1String("TXButtonBar1"))
            return true;
    return false;
}

} // namespace

void ExpectCaptionsFit(const QWidget* form)
{
    // Option and check boxes.
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<const QRadioButton*>(button) && !qobject_cast<const QCheckBox*>(button))
            continue;
        EXPECT_TRUE(CaptionFits(button))
            << button->objectName().toStdString() << ": " << button->text().toStdString();
    }
    // Group box titles.
    for (const QGroupBox* box : form->findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()), label.width())
            << box->objectName().toStdString() << ": " << box->title().toStdString();
        EXPECT_LE(label.right(), box->rect().right()) << box->objectName().toStdString();
    }
    // Grid headings, each merged block once.
    for (const grid::FlexGrid* grid : form->findChildren<grid::FlexGrid*>()) {
        for (int row = 0; row < grid->FixedRows() && row < grid->Rows(); ++row)
            for (int col = 0; col < grid->Cols(); ++col)
                if (!grid->ColHidden(col) && grid->MergedRange(row, col).col1 == col)
                    EXPECT_FALSE(grid->IsTextCut(row, col))
                        << grid->objectName().toStdString() << " heading "
                        << grid->TextMatrix(row, col).toStdString();
    }
    // The font box of a rich-text bar: the name, the line edit's margins and its caret.
    for (const QComboBox* box : form->findChildren<QComboBox*>(QStringLiteral("cboFont"))) {
        const QLineEdit* field = box->lineEdit();
        if (!field || !box->isVisibleTo(form))
            continue;
        EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()) + 2 * 2 + 1,
                  field->contentsRect().width())
            << "font box: " << field->text().toStdString();
    }

    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        if (label->wordWrap())
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << label->objectName().toStdString() << ": " << label->text().toStdString();
        else
            EXPECT_LE(label->sizeHint().width(), label->width())
                << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        // The buttons of the formatting bar show symbols of their own.
        if (button->text().isEmpty() || !button->objectName().startsWith(QLatin1String("cmd")) ||
            InFormattingBar(button))
            continue;
        EXPECT_LE(button->sizeHint().width(), button->width())
            << button->objectName().toStdString() << ": " << button->text().toStdString();
    }
}

void PlanningFixture::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    ProgramFolder::SetPath(folder.path());
    ProgramWiring::Unwire();
    ProgramWiring::WireTovala(Edition::Standard);
    QFile::copy(TemplatePath(), ProgramFolder::FilePath(QStringLiteral("TVL.new")));
    path = folder.filePath(QStringLiteral("Fire.tvl"));
    ASSERT_TRUE(QFile::copy(TemplatePath(), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void PlanningFixture::TearDown()
{
    if (window) {
        fake.SetDefaultAnswer(ui::Answer::Yes);
        window->close();
        window.reset();
    }
    if (u11Datafile::DatabaseLoaded())
        u11Datafile::CloseDatafile();
    a1Tovala::ClearCollections();
    a3Tovalaforms::CurrentWorksheet.clear();
    ProgramWiring::Unwire();
    ProgramFolder::SetPath(QString());
}

void PlanningFixture::OpenFile()
{
    ASSERT_TRUE(u11Datafile::OpenDatafile(path));
    a1Tovala::ClearCollections();
}

void PlanningFixture::StartWindow()
{
    window = std::make_unique<tovala::frm0_Tovala>();
    window->Start(path);
    window->show();
    ASSERT_TRUE(u11Datafile::DatabaseLoaded());
}

void PlanningFixture::ShowWorksheet(int section, int tab)
{
    window->mnuSection_Click(section);
    window->mnuWorksheet_Click(tab);
}

void PlanningFixture::ExitProgram()
{
    window->close();
    window.reset();
}

void PlanningFixture::Exec(const QString& sql, const QVariantList& params)
{
    u11Datafile::DatafileDB()->Execute(sql, params);
}

QVariant PlanningFixture::Value(const QString& sql, const QVariantList& params)
{
    return FirstValue(*u11Datafile::DatafileDB(), sql, params);
}

QVariant PlanningFixture::ClosedFileValue(const QString& sql, const QVariantList& params)
{
    std::unique_ptr<dao::Database> db = dao::Database::Open(path, dao::OpenMode::ReadOnly);
    const QVariant value = FirstValue(*db, sql, params);
    db->Close();
    return value;
}

QStringList PlanningFixture::TraceLines(const QString& containing) const
{
    QStringList lines;
    QFile log(ProgramFolder::FilePath(QStringLiteral("Tovala.LOG")));
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&log);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.contains(containing))
            continue;
        // Without the time and the blanks after it; blanks that end the text are kept.
        QString text = line.mid(line.indexOf(QLatin1Char(' ')));
        int start = 0;
        while (start < text.size() && text.at(start) == QLatin1Char(' '))
            ++start;
        lines << text.mid(start);
    }
    return lines;
}
