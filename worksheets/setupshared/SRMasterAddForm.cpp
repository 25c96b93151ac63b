/*
 * Builds the add-resource dialog and polices what is typed into it. The constructor places each
 * widget by fixed twips coordinates and connects the signals once all of them exist. From then on
 * a text change in a required box runs EnableOK, and key and focus events of the boxes go through
 * eventFilter before the box gets them. Cancel, Esc and the close box all run cmdCancel_Click and
 * then done, which writes the unload trace. A derived class supplies cmdOK_Click.
 */
#include "worksheets/setupshared/SRMasterAddForm.h"

#include "frame/u91Trace.h"
#include "platform/widgets/Twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using widgets::RectFromTwips;

namespace {

// The dialog's size and the left edge of its boxes, in twips.
constexpr int DialogWidth = 7080;
constexpr int DialogHeight = 4260;
constexpr int BoxLeft = 1800;
constexpr int RowHeight = 315;

} // namespace

// CustomizeWindowHint turns off the default title bar hints, so the window gets just the title and
// the close button named beside it.
SRMasterAddForm::SRMasterAddForm(const QString& formName, bool timeSelected, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_formName(formName)
{
    // Form_Load
    u91Trace::TraceFormLoad(formName);
    setObjectName(formName);
    setWindowTitle(QStringLiteral("Add Suppression Resource"));
    setModal(true);
    // The dialog must be created with new, and a pointer kept to it is no longer valid once it has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(widgets::SizeFromTwips(DialogWidth, DialogHeight));

    MakeLabel(QStringLiteral("lblResourceName"), QStringLiteral("Resource Name"), 120, 180, 1620);
    // The width leaves the same 120 twips free on the right as the labels have on the left: 7080 -
    // 1800 - 120 = 5160.
    m_txtResourceName =
        MakeBox(QStringLiteral("txtResourceName"), 50, BoxLeft, 120, DialogWidth - BoxLeft - 120);
    MakeLabel(QStringLiteral("lblShortName"), QStringLiteral("Short Name"), 120, 600, 1620);
    m_txtShortName = MakeBox(QStringLiteral("txtShortName"), 20, BoxLeft, 540, 2100);

    // The two options share this parent, which makes them exclude each other. Positions of its
    // children count from the group's corner, not the dialog's.
    auto* group = new QGroupBox(QStringLiteral("How is cost measured?"), this);
    group->setObjectName(QStringLiteral("fraUnitType"));
    group->setGeometry(RectFromTwips(120, 960, DialogWidth - 240, 1140));
    m_optTime = new QRadioButton(QStringLiteral("Per time unit"), group);
    m_optTime->setObjectName(QStringLiteral("optTime"));
    m_optTime->setGeometry(RectFromTwips(120, 360, 1800, RowHeight));
    MakeLabel(QStringLiteral("lblTimeExample"), QStringLiteral("Example: Engine cost per day"),
              2040, 390, 3780, group);
    m_optItem = new QRadioButton(QStringLiteral("Per item"), group);
    m_optItem->setObjectName(QStringLiteral("optItem"));
    m_optItem->setGeometry(RectFromTwips(120, 720, 1800, RowHeight));
    MakeLabel(QStringLiteral("lblItemExample"), QStringLiteral("Example: Retardant cost per load"),
              2040, 750, 3780, group);
    // With timeSelected false neither option is checked at first; UnitType then gives "item",
    // since it looks at optTime alone.
    m_optTime->setChecked(timeSelected);

    MakeLabel(QStringLiteral("lblUnits"), QStringLiteral("Units"), 120, 2280, 1620);
    m_txtUnits = MakeBox(QStringLiteral("txtUnits"), 20, BoxLeft, 2220, 2100);
    MakeLabel(QStringLiteral("lblUnitsHint"), QStringLiteral("(hours, shifts, days, loads, etc.)"),
              3990, 2280, 2970);
    MakeLabel(QStringLiteral("lblCost"), QStringLiteral("Cost  $"), 120, 2700, 1620);
    m_txtCost = MakeBox(QStringLiteral("txtCost"), 5, BoxLeft, 2640, 900);
    MakeLabel(QStringLiteral("lblPosition"), QStringLiteral("Position in List"), 120, 3120, 1620);
    m_txtPosition = MakeBox(QStringLiteral("txtPosition"), 3, BoxLeft, 3060, 600);

    m_cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(RectFromTwips(BoxLeft, 3660, 1215, 375));
    // The required boxes start empty, so OK starts disabled; EnableOK next runs when one of them
    // changes.
    m_cmdOK->setEnabled(false);
    m_cmdOK->setDefault(true);
    m_cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setGeometry(RectFromTwips(BoxLeft + 1440, 3660, 1215, 375));
    // Without this, Cancel would take over as default button when focused; Enter stays with OK.
    m_cmdCancel->setAutoDefault(false);

    // The position box is left out, so OK does not depend on it. textChanged also fires for text
    // set by code, which keeps OK right when boxes are filled that way.
    for (QLineEdit* box : {m_txtResourceName, m_txtShortName, m_txtUnits, m_txtCost})
        connect(box, &QLineEdit::textChanged, this, &SRMasterAddForm::EnableOK);
    connect(m_optTime, &QRadioButton::clicked, this,
            [] { u91Trace::TraceLine(QStringLiteral("optTime_Click")); });
    connect(m_optItem, &QRadioButton::clicked, this,
            [] { u91Trace::TraceLine(QStringLiteral("optItem_Click")); });
    // The call is virtual and made at click time, so it reaches the derived class's handler.
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, &SRMasterAddForm::cmdCancel_Click);
}

QLineEdit* SRMasterAddForm::MakeBox(const QString& name, int maxLength, int left, int top,
                                    int width)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setGeometry(RectFromTwips(left, top, width, RowHeight));
    // Events can arrive here before the caller has stored the box; the members are null until
    // then, so eventFilter's comparisons simply do not match.
    box->installEventFilter(this);
    return box;
}

QLabel* SRMasterAddForm::MakeLabel(const QString& name, const QString& caption, int left, int top,
                                   int width, QWidget* parent)
{
    auto* label = new QLabel(caption, parent ? parent : this);
    label->setObjectName(name);
    label->setGeometry(RectFromTwips(left, top, width, 255));
    return label;
}

void SRMasterAddForm::EnableOK()
{
    // Only emptiness counts: a single space or a cost of "0" is enough.
    m_cmdOK->setEnabled(!m_txtResourceName->text().isEmpty() && !m_txtShortName->text().isEmpty() &&
                        !m_txtUnits->text().isEmpty() && !m_txtCost->text().isEmpty());
}

void SRMasterAddForm::cmdCancel_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdCancel_Click"));
    // The qualified call matters: plain reject() is the override below, which calls this method
    // again without end.
    QDialog::reject();
}

void SRMasterAddForm::reject()
{
    cmdCancel_Click();
}

QString SRMasterAddForm::UnitType() const
{
    return m_optTime->isChecked() ? QStringLiteral("time") : QStringLiteral("item");
}

bool SRMasterAddForm::IsRefusedByDigitFilter(int keyAscii)
{
    // Control codes must pass, or Backspace (8) would stop working in these boxes. For example '5'
    // (53) passes, while '.' (46) and '-' (45) are refused.
    return keyAscii >= 32 && keyAscii <= 126 && (keyAscii < '0' || keyAscii > '9');
}

void SRMasterAddForm::done(int result)
{
    // The flag is never reset, so the unload trace is written once even if done runs again.
    if (!m_unloaded) {
        m_unloaded = true;
        u91Trace::TraceFormUnload(m_formName);
    }
    QDialog::done(result);
}

bool SRMasterAddForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    const bool digitsOnly = box == m_txtCost || box == m_txtPosition;
    if (event->type() == QEvent::FocusIn) {
        u91Trace::TraceLine(box->objectName() + QStringLiteral("_GotFocus"));
        // The whole entry, so that typing replaces it; after the click that brought the focus
        // has placed the caret.
        if (digitsOnly)
            QTimer::singleShot(0, box, [box] {
                // Focus may have moved on before the timer fires. Five characters cover the
                // longest of the two boxes, cost with 5 and position with 3; a shorter entry is
                // selected to its end.
                if (box->hasFocus())
                    box->setSelection(0, 5);
            });
    } else if (event->type() == QEvent::KeyPress && digitsOnly) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys without text, such as the arrows, go through. Returning true swallows a refused
        // key, so the box never sees it.
        if (text.size() == 1 && IsRefusedByDigitFilter(text.at(0).unicode()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
